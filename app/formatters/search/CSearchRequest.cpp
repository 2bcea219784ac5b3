/*
 * Carries results from the search facade to the list fillers. The constructor reserves a result
 * list, Start puts the delegates on the facade, and the events then arrive in OnStarted, OnResult
 * and OnFinished. Results are stored in the list first and then announced by Notify, so a filler
 * attached late can be given the stored ones. The running flag decides whether results and the end
 * are taken or dropped. State is guarded by one recursive lock, which must not be held while
 * delegates are put on or taken off.
 */
#include "app/formatters/search/CSearchRequest.h"

#include <algorithm>

#include "app/formatters/search/MatchRecord.h"
#include "app/formatters/search/SearchEventDelegate.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "search/facade/AddressSearch.h"
#include "search/results/GeoResultProxy.h"

namespace {
// The id a filler is told for a result the proxy refused.
constexpr int32_t kRefusedResultId = -1;
}  // namespace

CSearchRequest::CSearchRequest(const CGUIString& text, uint32_t batchSize)
    : text_(GUIStringToWString(text)), batchSize_(batchSize), resultProxy_(GeoResultProxy::GetInstance()) {
    uint32_t listId = 0;
    // Without a list the id stays 0, and the proxy calls below are skipped for that value.
    if (resultProxy_ && resultProxy_->CreateList(listId)) requestId_ = static_cast<int32_t>(listId);
}

CSearchRequest::~CSearchRequest() {
    // Delegates left on the facade would call a request that is gone.
    DetachDelegates();
    // Taken only after the detaching, which waits for the worker and could not finish if the
    // worker were waiting for this lock.
    RecursiveLockGuard guard(lock_);
    if (resultProxy_ && requestId_ != 0) static_cast<void>(resultProxy_->DeleteList(static_cast<uint32_t>(requestId_)));
    resultProxy_ = nullptr;
}

bool CSearchRequest::AddFiller(CBaseFillerCmd* filler) {
    RecursiveLockGuard guard(lock_);
    if (filler == nullptr || std::find(fillers_.begin(), fillers_.end(), filler) != fillers_.end()) return false;
    fillers_.push_back(filler);
    std::vector<uint32_t> ids;
    if (resultProxy_ && requestId_ != 0)
        static_cast<void>(resultProxy_->GetListIds(static_cast<uint32_t>(requestId_), ids));
    CFormatter* formatter = filler->GetFormatter();
    if (formatter != nullptr) {
        // Replays what was found before the filler came. With stored ids 7 and 8 and a finished
        // search it gets (true, 7), (false, 8) and the end marker (false, 0).
        for (size_t i = 0; i < ids.size(); ++i)
            static_cast<void>(formatter->PushRequest(i == 0, static_cast<int32_t>(ids[i])));
        // Id 0 is the end marker. It counts as the first row only when no result went before it,
        // so an empty finished list gives (true, 0).
        if (finished_) static_cast<void>(formatter->PushRequest(ids.empty(), 0));
    }
    if (!ids.empty()) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(filler);
    }
    return true;
}

bool CSearchRequest::HasFiller(CBaseFillerCmd* filler) {
    RecursiveLockGuard guard(lock_);
    // Null asks whether there is any filler at all.
    if (filler == nullptr) return !fillers_.empty();
    return std::find(fillers_.begin(), fillers_.end(), filler) != fillers_.end();
}

bool CSearchRequest::RemoveFiller(CBaseFillerCmd* filler) {
    RecursiveLockGuard guard(lock_);
    if (filler == nullptr) return false;
    const auto found = std::find(fillers_.begin(), fillers_.end(), filler);
    if (found == fillers_.end()) return false;
    fillers_.erase(found);
    return true;
}

bool CSearchRequest::RemoveAllFillers() {
    std::vector<CBaseFillerCmd*> snapshot;
    {
        RecursiveLockGuard guard(lock_);
        // The loop works on a copy, so the list may change while the lock is free.
        snapshot = fillers_;
    }
    // Outside the lock: unregistering a filler may come back into the search manager.
    const CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance();
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    bool allFound = true;
    for (CBaseFillerCmd* filler : snapshot) {
        // A failure is only noted and the loop goes on, so the remaining fillers are still
        // unregistered and leave the command handler.
        if (!registry || !registry->Unregister(filler)) allFound = false;
        CGUICommand* command = filler;
        if (handler != nullptr) handler->RemoveCommand(command);
    }
    return allFound;
}

bool CSearchRequest::Start() {
    // Start may be called repeatedly, as the along-route requests do for a further segment; the
    // delegates already in place are kept.
    if (IsRegistered()) return true;
    SearchComponentRef component = CurrentSearchComponent();
    // Without a facade there is nothing to listen to; the subclass finds no search to run.
    if (!component) return true;
    // Outside the lock: putting a delegate on waits for a notification on the worker.
    std::vector<std::unique_ptr<SearchEventDelegate>> delegates;
    using Event = SearchEventDelegate::Event;
    // Started goes on last, so the delegates for results and the end have had their turn before an
    // event can set the request running.
    for (Event event : {Event::ResultFound, Event::Finished, Event::Started}) {
        auto delegate = std::make_unique<SearchEventDelegate>(*component.Get(), event, *this);
        if (delegate->Attach()) delegates.push_back(std::move(delegate));
    }
    RecursiveLockGuard guard(lock_);
    delegates_ = std::move(delegates);
    component_ = std::move(component);
    registered_ = true;
    return true;
}

void CSearchRequest::Detach() { DetachDelegates(); }

void CSearchRequest::DetachDelegates() {
    std::vector<std::unique_ptr<SearchEventDelegate>> delegates;
    {
        RecursiveLockGuard guard(lock_);
        if (!registered_) return;
        // Cleared under the lock together with taking the list, so of two callers only one gets
        // the delegates and the other returns early.
        registered_ = false;
        delegates = std::move(delegates_);
        delegates_.clear();
    }
    // Outside the lock: taking a delegate off waits for a notification on the worker,
    // which may be waiting for the lock.
    for (auto& delegate : delegates) {
        delegate->DetachFromTarget();
        delegate->DetachFromSource();
    }
    // The delegates were built on a reference to the facade, so they go before the handle that
    // keeps it alive is released.
    delegates.clear();
    RecursiveLockGuard guard(lock_);
    // Checked again because Start may have registered anew while the lock was free; its facade
    // must then be kept.
    if (!registered_) component_ = SearchComponentRef();
}

bool CSearchRequest::PauseStep() {
    RecursiveLockGuard guard(lock_);
    running_ = false;
    return true;
}

bool CSearchRequest::ResumeStep() {
    RecursiveLockGuard guard(lock_);
    running_ = true;
    return true;
}

bool CSearchRequest::StopStep() {
    // Calls the base step and not the virtual Pause, so a subclass override is not run as part of
    // stopping.
    const bool paused = PauseStep();
    if (paused) DetachDelegates();
    return paused;
}

bool CSearchRequest::Pause() { return PauseStep(); }
bool CSearchRequest::Resume() { return ResumeStep(); }
bool CSearchRequest::Stop() { return StopStep(); }

bool CSearchRequest::IsRunning() {
    RecursiveLockGuard guard(lock_);
    return running_;
}

bool CSearchRequest::IsFinished() {
    RecursiveLockGuard guard(lock_);
    return finished_;
}

bool CSearchRequest::IsRegistered() {
    RecursiveLockGuard guard(lock_);
    return registered_;
}

int CSearchRequest::GetResultCount() {
    RecursiveLockGuard guard(lock_);
    uint32_t count = 0;
    if (!resultProxy_ || requestId_ == 0 || !resultProxy_->GetListSize(static_cast<uint32_t>(requestId_), count))
        return 0;
    return static_cast<int>(count);
}

bool CSearchRequest::AcceptResult(const GeoResultPtr&) { return true; }

void CSearchRequest::Notify(CBaseFillerCmd* filler, bool first, const uint32_t* data, int32_t resultId) {
    if (CFormatter* formatter = filler->GetFormatter()) {
        // The request is pushed before the filler is queued, so the formatter has it when the
        // filler runs. Null data means there is no match information, as for the end marker.
        static_cast<void>(data != nullptr ? formatter->PushRequestWithData(first, data, resultId)
                                          : formatter->PushRequest(first, resultId));
    }
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(filler);
}

void CSearchRequest::OnResult(GeoResultPtr result, const MatchRecord& match) {
    RecursiveLockGuard guard(lock_);
    // Results still under way when the request is paused or stopped end here, before they reach
    // the list or a filler.
    if (!running_ || !AcceptResult(result)) return;
    int32_t resultId = kRefusedResultId;
    uint32_t added = 0;
    if (resultProxy_ && requestId_ != 0 && resultProxy_->AddResult(static_cast<uint32_t>(requestId_), result, added)) {
        resultId = static_cast<int32_t>(added);
    }
    // Counted after the result was added, so a count of 1 means that this result opened the list.
    const bool first = GetResultCount() == 1;
    for (CBaseFillerCmd* filler : fillers_) Notify(filler, first, match.words.data(), resultId);
    if (batchSize_ != 0) {
        // The counter starts at 1 and tells which result of the batch this is. With a batch size
        // of 3, the first two results raise it to 2 and 3; the third finds 3 < 3 false, pauses and
        // sets it back to 1. The fillers were told above, so the result that fills the batch is
        // still shown.
        if (static_cast<uint32_t>(batchCounter_) < batchSize_) {
            ++batchCounter_;
        } else {
            // The virtual Pause, so that a subclass can pause the facade as well. It is called
            // with the lock held, which its override has to allow for.
            Pause();
            batchCounter_ = 1;
        }
    }
}

void CSearchRequest::OnFinished() {
    RecursiveLockGuard guard(lock_);
    if (!running_) return;
    finished_ = true;
    // With no results the end marker is itself the first row; otherwise it follows them.
    const bool first = GetResultCount() == 0;
    for (CBaseFillerCmd* filler : fillers_) Notify(filler, first, nullptr, 0);
}

void CSearchRequest::OnStarted() {
    RecursiveLockGuard guard(lock_);
    // The stored results and the batch counter are left alone, so a further search of the same
    // request adds to its list and continues the current batch.
    running_ = true;
    finished_ = false;
}

SearchComponentRef CSearchRequest::Component() {
    {
        RecursiveLockGuard guard(lock_);
        if (component_) return component_;
    }
    // Asked for without the lock, and only when no delegates are in place.
    return CurrentSearchComponent();
}

bool CSearchRequest::PauseEngineSearch() {
    // The flag goes down before the facade is told, so results that arrive in between are dropped.
    PauseStep();
    const SearchComponentRef component = Component();
    return component && component->PauseSearch();
}

bool CSearchRequest::ResumeEngineSearch() {
    // The flag goes up before the facade continues, as OnResult would otherwise drop the first
    // results.
    ResumeStep();
    const SearchComponentRef component = Component();
    return component && component->ContinueSearch();
}

bool CSearchRequest::StopEngineSearch() {
    {
        RecursiveLockGuard guard(lock_);
        // Silences the events at once. If the cancel then fails, the request stays not running,
        // but its delegates remain on the facade.
        running_ = false;
    }
    const SearchComponentRef component = Component();
    if (!component || !component->CancelCurrentSearch(true)) return false;
    return StopStep();
}

bool CSearchRequest::StartEngineSearch(const SearchBasePtr& search) {
    const SearchComponentRef component = Component();
    // Does not set the running flag; that happens in OnStarted. A null search, as a creator may
    // return, gives false.
    return component && search && component->StartSearch(search, false);
}
