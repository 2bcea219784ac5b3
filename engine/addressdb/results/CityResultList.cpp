/*
 * Makes the city entry for a search result; a failed allocation yields an empty pointer.
 */
#include "engine/addressdb/results/CityResultList.h"

#include <new>

#include "engine/addressdb/results/CityEntry.h"

AddressEntryPtr CityResultList::MakeEntry(const NameSearchResult& result) const {
    return AddressEntryPtr(new (std::nothrow) CityEntry(result));
}
