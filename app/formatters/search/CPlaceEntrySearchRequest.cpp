/*
 * Climbs from the selected result to the place it belongs to and starts an engine search for the
 * entries under that place.
 */
#include "app/formatters/search/CPlaceEntrySearchRequest.h"

#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/formatters/search/SearchSelection.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"

CPlaceEntrySearchRequest::CPlaceEntrySearchRequest(const CGUIString& text, uint32_t pageSize)
    : CEngineSearchRequest(text, pageSize) {}

bool CPlaceEntrySearchRequest::Start() {
    using namespace request_kinds;
    const GeoResultPtr selected = SelectedGeoResult();
    if (!selected) return false;
    // Maps organised in federal states use another ancestor kind for the place, so the kind has to
    // be chosen before climbing.
    const int placeKind = Component().UsesFederalStates() ? kFederalPlaceOfStreets : kPlaceOfStreets;
    const GeoResultPtr place = GeoResult::FindAncestor(selected, placeKind);
    if (!place) return false;
    // The base starts only once a place is found. The outcomes of both calls are dropped, so true
    // tells the caller that there was a place, not that results will follow.
    static_cast<void>(CSearchRequest::Start());
    static_cast<void>(StartEngineSearch(CreatePlaceEntrySearch(place, GetText(), kSearchLevel)));
    return true;
}
