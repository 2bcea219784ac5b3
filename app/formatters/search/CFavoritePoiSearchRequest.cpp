/*
 * Runs a favourite category's search one route segment at a time. Start checks the favourite and
 * the position before it changes anything, then searches the first segment. After each segment
 * OnFinished decides whether to go on by itself, to offer the next segment to the user, or to end
 * the request.
 */
#include "app/formatters/search/CFavoritePoiSearchRequest.h"

#include <vector>

#include "app/formatters/search/SearchServices.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/strings/CGUIString.h"
#include "app/search/SearchManager.h"

CFavoritePoiSearchRequest::CFavoritePoiSearchRequest(int32_t favoriteIndex, uint32_t pageSize)
    : CRouteSegmentSearchRequest(CGUIString(), pageSize), favoriteIndex_(favoriteIndex) {}

bool CFavoritePoiSearchRequest::Start() {
    ISearchServices& services = CurrentSearchServices();
    std::vector<GeoResultPtr> favourites;
    if (!services.GetFavoritePois(favourites) || favoriteIndex_ < 0 ||
        static_cast<size_t>(favoriteIndex_) >= favourites.size()) {
        return false;
    }
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (!manager) return false;
    // One source is enough: a current fix, the search centre in use, or a last GPS position other
    // than the default point.
    if (!services.GpsHasFix() && manager->GetUseSearchCentre() == 0 && services.GetLastGpsPosition() == GeoPoint{}) {
        return false;
    }
    const GeoResultPtr favourite = favourites[static_cast<size_t>(favoriteIndex_)];
    // Done after the checks above, so a start they refuse leaves the earlier selection in place.
    manager->SetSelectedResult(favourite);
    if (!CSearchRequest::Start()) return false;
    return StartSegment(favourite, L"");
}

bool CFavoritePoiSearchRequest::Stop() {
    // Marked before the engine is stopped, so that an OnFinished caused by the stop already sees
    // the cancellation.
    SetCancelled();
    return StopEngineSearch();
}

void CFavoritePoiSearchRequest::OnFinished() {
    const bool found = GetResultCount() > 0;
    const bool cancelled = IsCancelled();
    if (HasNextSegment()) {
        // An empty segment leads straight into the next one; results or a cancellation leave the
        // choice to the user.
        if (found || cancelled) {
            OfferSearchFurther();
        } else {
            ContinueIntoNextSegment();
        }
        return;
    }
    if (!found && !cancelled) ShowNoResultMessage();
    CSearchRequest::OnFinished();
}
