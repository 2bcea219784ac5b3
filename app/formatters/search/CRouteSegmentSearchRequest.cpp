/*
 * Searches a route segment by segment, with the boundaries and the current index held by the
 * search manager and the rest held here under the base's lock. StartSegment reads the range,
 * settles the search position and hands the search to the facade. At the end of a segment,
 * OfferSearchFurther or ContinueIntoNextSegment only sets the continue flag and queues commands.
 * The move itself happens in Resume, which advances the index and calls Start.
 */
#include "app/formatters/search/CRouteSegmentSearchRequest.h"

#include "app/formatters/search/SearchRowTexts.h"
#include <algorithm>

#include "app/formatters/search/PoiSearchCreators.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/formatters/search/SearchServices.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/IGPSPosition.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "gui/framework/CGUICommandHandler.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/SearchManager.h"

namespace {

std::wstring SegmentMessageText(int32_t id) {
    const CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance();
    return texts != nullptr && texts->HasTexts() ? GUIStringToWString(texts->GetText(id)) : std::wstring();
}

// Null is accepted, so the result of a creator can be passed straight in.
void QueueSegmentCommand(CGUICommand* command) {
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

}  // namespace

GeoResultPtr SelectedSearchResult() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? manager->GetSelectedGeoResult() : nullptr;
}

CRouteSegmentSearchRequest::CRouteSegmentSearchRequest(const CGUIString& text, uint32_t batchSize)
    : CSearchRequest(text, batchSize) {
    // The index lives in the shared manager, so creating a request resets it for whoever reads it
    // there.
    if (const SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetSegmentIndex(0);
}

bool CRouteSegmentSearchRequest::AddFiller(CBaseFillerCmd* filler) {
    RecursiveLockGuard guard(Lock());
    // The base refuses null and duplicates, so this list holds neither and OfferSearchFurther can
    // use its entries unchecked. The base takes the same lock again, which works because it is
    // recursive.
    if (!CSearchRequest::AddFiller(filler)) return false;
    fillers_.push_back(filler);
    return true;
}

bool CRouteSegmentSearchRequest::RemoveFiller(CBaseFillerCmd* filler) {
    RecursiveLockGuard guard(Lock());
    if (!CSearchRequest::RemoveFiller(filler)) return false;
    const auto found = std::find(fillers_.begin(), fillers_.end(), filler);
    if (found != fillers_.end()) fillers_.erase(found);
    return true;
}

bool CRouteSegmentSearchRequest::Resume() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    // Both conditions are needed: without the flag this is the resume after a pause inside the
    // segment, and without a next segment the index would run past the last boundary.
    if (manager && IsContinueRequested() && HasNextSegment()) {
        {
            RecursiveLockGuard guard(Lock());
            // Spent on this segment: a later resume (after a batch pause) goes on in it.
            continueRequested_ = false;
        }
        // The index must move before Start, because CurrentSegment takes the range from it. The
        // lock is already released here, so the manager is not called while holding it.
        manager->SetSegmentIndex(manager->GetSegmentIndex() + 1);
        static_cast<void>(Start());
        return true;
    }
    return ResumeEngineSearch();
}

bool CRouteSegmentSearchRequest::IsContinueRequested() {
    RecursiveLockGuard guard(Lock());
    return continueRequested_;
}

bool CRouteSegmentSearchRequest::IsCancelled() {
    RecursiveLockGuard guard(Lock());
    return cancelled_;
}

void CRouteSegmentSearchRequest::SetCancelled() {
    RecursiveLockGuard guard(Lock());
    // Nothing in this class clears the flag again, so a cancelled request stays cancelled.
    cancelled_ = true;
}

GeoPoint CRouteSegmentSearchRequest::GetSearchPosition() {
    RecursiveLockGuard guard(Lock());
    return searchPosition_;
}

bool CRouteSegmentSearchRequest::CurrentSegment(uint32_t& from, uint32_t& to) {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (!manager) return false;
    const std::vector<uint32_t> boundaries = manager->GetSegmentBoundaries();
    const int32_t index = manager->GetSegmentIndex();
    // Also covers an empty boundary list, where index 0 is already out of range.
    if (index < 0 || static_cast<size_t>(index) >= boundaries.size()) return false;
    to = boundaries[static_cast<size_t>(index)];
    // A boundary is the end of its segment. With boundaries 100, 250, 400, index 0 gives 0 to 100,
    // index 1 gives 100 to 250 and index 2 gives 250 to 400.
    from = index >= 1 ? boundaries[static_cast<size_t>(index - 1)] : 0;
    RecursiveLockGuard guard(Lock());
    // With three boundaries, index 1 gives 2 < 3, so a segment follows; index 2 gives 3 < 3, so it
    // is the last.
    nextSegment_ = static_cast<size_t>(index) + 1 < boundaries.size();
    return true;
}

bool CRouteSegmentSearchRequest::HasNextSegment() {
    RecursiveLockGuard guard(Lock());
    return nextSegment_;
}

bool CRouteSegmentSearchRequest::FindSearchPosition() {
    // (0, 0) stands for "not found yet". Once a position is stored, later segments reuse it, even
    // if the vehicle has moved on; while it is (0, 0), the next call looks again.
    if (GetSearchPosition() != GeoPoint{}) return true;
    GeoPoint position;
    const SearchManagerPtr manager = SearchManager::GetInstance();
    ISearchServices& services = CurrentSearchServices();
    if (manager && manager->GetUseSearchCentre() != 0) {
        position = manager->GetSearchCentre();
    } else {
        const quor::IntfPtr<IGPSPosition> current = services.GetCurrentPosition();
        const GPSPositionData* fix =
            current && current->GetFixKind() == search_rows::kGpsFix ? current->GetData() : nullptr;
        // GeoPoint takes the longitude first.
        position = fix != nullptr ? GeoPoint{fix->longitude, fix->latitude} : services.GetLastGpsPosition();
    }
    // Taken only for the store, so the manager and the position services are asked without holding
    // it.
    RecursiveLockGuard guard(Lock());
    searchPosition_ = position;
    return position != GeoPoint{};
}

bool CRouteSegmentSearchRequest::StartSegment(const GeoResultPtr& category, const std::wstring& text) {
    uint32_t from = 0;
    uint32_t to = 0;
    // The range comes first: without a boundary no position is looked up. CurrentSegment also
    // records whether another segment follows, which the end of this search relies on.
    if (!CurrentSegment(from, to) || !FindSearchPosition()) return false;
    return StartEngineSearch(CreateAlongRoutePoiSearch(category, text, GetSearchPosition(), from, to, kPoiLevel));
}

void CRouteSegmentSearchRequest::OfferSearchFurther() {
    RecursiveLockGuard guard(Lock());
    continueRequested_ = true;
    // The row is pushed before the filler is queued, so it is waiting when the filler runs. The
    // false marks it as not the first row, which keeps it behind the results already pushed.
    for (CBaseFillerCmd* filler : fillers_) {
        if (CFormatter* formatter = filler->GetFormatter()) {
            static_cast<void>(formatter->PushRequest(false, CPoiResultFormatter::kSearchFurtherId));
        }
        QueueSegmentCommand(filler);
    }
}

void CRouteSegmentSearchRequest::ContinueIntoNextSegment() {
    {
        RecursiveLockGuard guard(Lock());
        // Set before the command is queued, as Resume would otherwise take the batch-pause path
        // and stay in the finished segment.
        continueRequested_ = true;
    }
    // Queued instead of calling Resume here, because Resume goes through the search manager, whose
    // lock must not be taken on the facade's worker.
    QueueSegmentCommand(new NavigationManagement::CResumeCurSearchCmd());
}

void CRouteSegmentSearchRequest::ShowNoResultMessage() {
    // Without a registered creator there is no message box to build, so the texts are not looked
    // up.
    if (!upper::messageBoxRequest.IsFilled()) return;
    upper::MessageBoxRequest request;
    request.text = SegmentMessageText(kNoResultText);
    request.button = SegmentMessageText(kNoResultButton);
    QueueSegmentCommand(upper::messageBoxRequest.Create(request));
}
