/*
 * Asks the search facade for the number of results or the first result of a search that was built
 * beforehand.
 */
#include "app/formatters/search/PreparedSearch.h"

#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "search/facade/AddressSearch.h"

int CountPrepared(const SearchComponentRef& component, const SearchBasePtr& search) {
    // -1 keeps a search that could not be counted apart from one with 0 results.
    if (!component || !search) return -1;
    return component->CountResults(search, 0);
}

GeoResultPtr FirstPreparedResult(const SearchComponentRef& component, const SearchBasePtr& search) {
    if (!component || !search) return nullptr;
    const CountedPtr<SearchResultIterator> results = component->CreateResultIterator(search);
    return results && results->IsValid() ? results->Current() : nullptr;
}
