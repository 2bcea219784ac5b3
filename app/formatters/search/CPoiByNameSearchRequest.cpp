/*
 * Searches POIs by name in a scope that depends on the mode, over data sets gathered from the
 * active overmaps. Start settles the scope first, then starts the base request, collects the
 * overmaps and passes everything to PoiCategoryNameSearch. MakePoiNameSelection turns the mode and
 * the overmaps into the selection that search needs.
 */
#include "app/formatters/search/CPoiByNameSearchRequest.h"

#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchSelection.h"
#include "app/formatters/status/CoreComponents.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/categorysearch/PoiCategoryNameSearch.h"

namespace {
constexpr int32_t kCountryMode = 0;
constexpr int32_t kAroundMode = 2;
// Overmaps of this type bring no POIs to search by name.
constexpr int32_t kLeftOutOvermapType = 1;
}  // namespace

MapSelection MakePoiNameSelection(int32_t mode, const std::vector<PoiOvermapEntryPtr>& overmaps) {
    MapSelection selection;
    // Mode 0 sets only countryCategories, mode 2 only needsArea, and mode 1 leaves both false.
    selection.needsArea = mode == kAroundMode;
    selection.countryCategories = mode == kCountryMode;
    selection.allCategoriesFirst = false;
    for (const PoiOvermapEntryPtr& entry : overmaps) {
        if (!entry || entry->GetOvermapType() == kLeftOutOvermapType) continue;
        // The selection gets its own copy of each entry, so the caller's list stays as it was.
        // Null entries have been skipped before this dereference.
        selection.dataSets.emplace_back(new PoiOvermapEntry(*entry));
    }
    return selection;
}

CPoiByNameSearchRequest::CPoiByNameSearchRequest(const CGUIString& text, int32_t mode, uint32_t pageSize)
    : CEngineSearchRequest(text, pageSize), mode_(mode) {}

bool CPoiByNameSearchRequest::Start() {
    using namespace request_kinds;
    // This check relies on the country mode being the lowest value and the around mode the
    // highest; a new mode must keep to that or change the check.
    if (mode_ < kCountryMode || mode_ > kAroundMode) return false;
    const GeoResultPtr selected = SelectedGeoResult();
    if (!selected && mode_ == kAroundMode) return false;
    GeoResultPtr scope;
    // Only mode 2 insists on a scope. Mode 1 keeps it null, and in mode 0 a country that is not
    // found does not stop the search.
    if (mode_ == kCountryMode) {
        scope = GeoResult::FindAncestor(CurrentCountryContext(), kCountry);
    } else if (mode_ == kAroundMode) {
        scope = GeoResult::FindAncestor(selected, kPlace);
        // The city stands in when the selection has no place above it.
        if (!scope) scope = GeoResult::FindAncestor(selected, kCity);
        if (!scope) return false;
    }
    static_cast<void>(CSearchRequest::Start());
    std::vector<PoiOvermapEntryPtr> overmaps;
    // Without map functionality the list stays empty, and the search is still created, with no
    // data sets.
    if (MapFunctionality* maps = CurrentMapFunctionality()) static_cast<void>(maps->GetActivePoiOvermaps(overmaps));
    static_cast<void>(StartEngineSearch(PoiCategoryNameSearch::Create(scope, GetText().c_str(), kSearchLevel,
                                                                      MakePoiNameSelection(mode_, overmaps))));
    return true;
}
