/*
 * Turns the selected result into an area and searches the POIs in it by text. The dialog mode
 * decides which ancestor becomes the area, and CanSearchAreaForPois decides which kind of engine
 * search covers it. The base request is started only after an area has been found.
 */
#include "app/formatters/search/CPlacePoiSearchRequest.h"

#include "app/formatters/search/SearchRowTexts.h"
#include "app/formatters/search/CRouteSegmentSearchRequest.h"
#include "app/formatters/search/PoiSearchCreators.h"
#include "app/formatters/search/SearchServices.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "app/search/SearchManager.h"

CPlacePoiSearchRequest::CPlacePoiSearchRequest(const CGUIString& text, uint32_t pageSize, uint8_t flag)
    : CSearchRequest(text, pageSize), flag_(flag) {}

bool CPlacePoiSearchRequest::Start() {
    const GeoResultPtr selected = SelectedSearchResult();
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (!selected || !manager) return false;
    GeoResultPtr area;
    if (manager->GetSearchDialogMode() == kStateSearchMode) {
        // The country context takes precedence over the selection, which serves only when there is
        // no context.
        GeoResultPtr context = CurrentSearchServices().GetCountryContext();
        area = GeoResult::FindAncestor(context ? context : selected, GeoResult::kFederalState);
    } else {
        area = GeoResult::FindAncestor(selected, search_rows::kPlaceLevel);
        // A selection without a place above it falls back to its street level.
        if (!area) area = GeoResult::FindAncestor(selected, search_rows::kStreetLevel);
    }
    if (!area || !CSearchRequest::Start()) return false;
    // Both creators get the same area, text, level and flag, so the choice changes only the way of
    // searching.
    const SearchBasePtr search = CanSearchAreaForPois() ? CreateAreaPoiSearch(area, GetText(), kPoiLevel, flag_)
                                                        : CreatePoiInPlaceSearch(area, GetText(), kPoiLevel, flag_);
    return StartEngineSearch(search);
}
