/*
 * Makes the street entry for a search result; a failed allocation yields an empty pointer.
 */
#include "engine/addressdb/results/StreetResultList.h"

#include <new>

#include "engine/addressdb/results/StreetEntry.h"

AddressEntryPtr StreetResultList::MakeEntry(const NameSearchResult& result) const {
    return AddressEntryPtr(new (std::nothrow) StreetEntry(result));
}
