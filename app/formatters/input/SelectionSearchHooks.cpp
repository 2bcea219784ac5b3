#include "app/formatters/input/SelectionSearchHooks.h"

#include "app/formatters/search/CCitySearchRequest.h"
#include "app/formatters/search/CPoiByNameSearchRequest.h"
#include "app/formatters/search/CStreetSearchRequest.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "foundation/strings/CGUIString.h"
#include "search/results/GeoResultProxy.h"

namespace {

// A destination request as the selection commands count and list it.
template <class Request>
SelectionSearch DestinationSelectionSearch(const std::wstring& text, uint32_t pageSize) {
    const CountedPtr<Request> request(new Request(WStringToGUIString(text), pageSize));
    SelectionSearch search;
    if (!request) return search;
    search.request = request;
    search.countResults = [request] { return request->CountResults(); };
    search.firstResult = [request] { return request->GetFirstResult(); };
    return search;
}

}  // namespace

SelectionSearchHooks StandingSelectionSearchHooks() {
    SelectionSearchHooks hooks;
    hooks.citySearch = &DestinationSelectionSearch<CCitySearchRequest>;
    hooks.streetSearch = &DestinationSelectionSearch<CStreetSearchRequest>;
    hooks.streetListFormatter = [] { return static_cast<CFormatter*>(new CStreetListFormatter()); };
    hooks.placeEntryListFormatter = [] { return static_cast<CFormatter*>(new CPlaceEntryListFormatter()); };
    hooks.poiByNameSearch = [](const std::wstring& text, int32_t mode, uint32_t pageSize) {
        return SearchRequestPtr(new CPoiByNameSearchRequest(WStringToGUIString(text), mode, pageSize));
    };
    return hooks;
}

SelectionSearchHooks& SearchSelectionHooks() {
    static SelectionSearchHooks hooks = StandingSelectionSearchHooks();
    return hooks;
}
