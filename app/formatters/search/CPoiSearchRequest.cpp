/*
 * Starts one of three engine searches according to the mode and, for the route mode, decides after
 * each segment how to go on. Start and OnFinished share the mode, so only the route mode has
 * segments to continue. The flag for a received result is guarded by the request's lock, because
 * results and queries may come from different threads.
 */
#include "app/formatters/search/CPoiSearchRequest.h"

#include "app/formatters/search/SearchRowTexts.h"
#include "app/formatters/search/PoiSearchCreators.h"
#include "app/formatters/search/SearchServices.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "foundation/strings/CGUIString.h"

CPoiSearchRequest::CPoiSearchRequest(const CGUIString& text, int32_t mode, uint32_t pageSize, uint8_t flag)
    : CRouteSegmentSearchRequest(text, pageSize), mode_(mode), flag_(flag) {}

// The kinds do not follow the order of the modes: mode 1 gives 13 and mode 2 gives 12. Start uses
// the -1 to refuse an unknown mode.
int CPoiSearchRequest::GetRequestKind() {
    switch (mode_) {
        case kBelowSelection:
            return 11;
        case kAlongRoute:
            return 13;
        case kAroundSelection:
            return 12;
        default:
            return -1;
    }
}

bool CPoiSearchRequest::Start() {
    {
        // Cleared before the engine starts, so that a result of the new search cannot be wiped out
        // again.
        RecursiveLockGuard guard(Lock());
        resultReceived_ = false;
    }
    if (GetRequestKind() == -1) return false;
    GeoResultPtr selected = SelectedSearchResult();
    if (mode_ == kAroundSelection && !selected) return false;
    // A POI is searched from where it was found.
    if (selected && selected->GetKind() == GeoResult::kPoi) selected = selected->GetParent();
    if (!CSearchRequest::Start()) return false;
    switch (mode_) {
        case kBelowSelection:
            return StartEngineSearch(CreatePoiInPlaceSearch(selected, GetText(), kPoiLevel, flag_));
        case kAlongRoute: {
            // Only a category or subcategory narrows the route search. With another selection,
            // such as a street, null is passed and the text alone describes what is wanted.
            const bool isCategory = selected && (selected->GetKind() == search_rows::kPoiCategory ||
                                                 selected->GetKind() == search_rows::kPoiSubcategory);
            return StartSegment(isCategory ? selected : nullptr, GetText());
        }
        default:
            return StartEngineSearch(CreatePoiAroundSearch(selected, GetText(), kPoiLevel));
    }
}

bool CPoiSearchRequest::Pause() { return PauseEngineSearch(); }

bool CPoiSearchRequest::Stop() {
    // The cancellation is set before the engine stops, so OnFinished takes the base's path instead
    // of moving on to another segment.
    SetCancelled();
    return StopEngineSearch();
}

void CPoiSearchRequest::OnResult(GeoResultPtr result, const MatchRecord& match) {
    {
        // The inner block releases this guard before the result goes to the base, so the base's
        // handling does not run under it.
        RecursiveLockGuard guard(Lock());
        resultReceived_ = true;
    }
    CSearchRequest::OnResult(std::move(result), match);
}

bool CPoiSearchRequest::HasReceivedResult() {
    RecursiveLockGuard guard(Lock());
    return resultReceived_;
}

void CPoiSearchRequest::OnFinished() {
    // The end of a stopped or paused search is the base's to ignore.
    if (mode_ != kAlongRoute || IsCancelled() || !IsRunning()) {
        CSearchRequest::OnFinished();
        return;
    }
    const bool nextSegment = HasNextSegment();
    const int results = GetResultCount();
    if (nextSegment) {
        // With a limit of 4, a count of 4 still goes on by itself, while 5 results make the user
        // choose.
        if (results > kAutomaticContinueLimit) {
            OfferSearchFurther();
        } else {
            ContinueIntoNextSegment();
        }
        return;
    }
    // OnFinished runs on the search worker; the state type is read atomically.
    if (results == 0 && CurrentSearchServices().GetDialogStateType() != kNoMessageDialogState) ShowNoResultMessage();
    CSearchRequest::OnFinished();
}
