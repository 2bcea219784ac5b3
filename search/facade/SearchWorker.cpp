/*
 * Runs one search at a time on its own thread, driven by events. RunAsync cancels the old search,
 * stores a clone in pending_ and wakes Loop, which lets RunSteps take it over into running_ and
 * step it until it ends. Clearing running_ is what cancels a search, so RunSteps tests it again
 * whenever it has been without runningLock_. Where both locks are held, pendingLock_ is taken
 * before runningLock_; keep that order, or two threads could block each other.
 */
#include "search/facade/SearchWorker.h"

#include <memory>

#include "engine/routing/nearby/GeoResult.h"
#include "search/facade/AddressSearchEvents.h"

SearchWorker::SearchWorker(AddressSearchEvents& owner) : owner_(owner) { (void)Start(&SearchWorker::ThreadMain, this); }

SearchWorker::~SearchWorker() {
    // With continue reset, a paused or stepping worker wakes through the cancel event, and an idle
    // one through the new-search event. The stop signal is set before both, so the woken thread
    // finds it.
    continueEvent_.Reset();
    GetEvent().Set();
    cancelEvent_.Set();
    newSearchEvent_.Set();
    (void)Join();
}

bool SearchWorker::RunAsync(SearchBase& search) {
    Cancel(true);
    std::unique_ptr<SearchBase> clone = search.Clone();
    if (!clone) return false;
    SearchBasePtr handed(clone.release());
    if (!handed) return false;
    RecursiveLockGuard guard(pendingLock_);
    pending_ = std::move(handed);
    // Undoes an earlier pause, which would otherwise hold the new search before its first step.
    continueEvent_.Set();
    newSearchEvent_.Set();
    return true;
}

void SearchWorker::Cancel(bool wait) {
    {
        // Steps run under this lock, so a cancel waits for the step in progress even without wait.
        RecursiveLockGuard guard(runningLock_);
        running_ = nullptr;
    }
    cancelEvent_.Set();
    if (wait) (void)platform::WaitForSingleObject(&idleEvent_, kCancelWaitMs);
}

uint32_t SearchWorker::ThreadMain(void* self) {
    static_cast<SearchWorker*>(self)->Loop();
    return 0;
}

// Polls without waiting; a true answer uses the signal up.
bool SearchWorker::StopRequested() { return platform::WaitForSingleObject(&GetEvent(), 0) == platform::kWaitObject0; }

void SearchWorker::Loop() {
    for (;;) {
        (void)platform::WaitForSingleObject(&newSearchEvent_, platform::kInfinite);
        if (StopRequested()) return;
        idleEvent_.Reset();
        RunSteps();
        // Raised before the worker counts as idle, so a cancel that waits returns after the
        // finished listeners have run, unless it times out.
        owner_.finishedListeners.Raise();
        idleEvent_.Set();
        if (StopRequested()) return;
        RecursiveLockGuard guard(runningLock_);
        running_ = nullptr;
    }
}

bool SearchWorker::TakePending() {
    RecursiveLockGuard guard(pendingLock_);
    if (!pending_) return false;
    RecursiveLockGuard running(runningLock_);
    running_ = std::move(pending_);
    pending_ = nullptr;
    return true;
}

void SearchWorker::RunSteps() {
    // Continue comes first: a cancel left over from before this search started must not end
    // it, so a cancel counts only while the worker is paused or by dropping the search.
    platform::Waitable* const wakers[] = {&continueEvent_, &cancelEvent_};
    bool started = false;
    GeoResultPtr result;
    for (;;) {
        const uint32_t woken = platform::WaitForMultipleObjects(2, wakers, false, platform::kInfinite);
        // Clears a leftover cancel at the first wake, so that a later pause is not mistaken for a
        // cancel.
        cancelEvent_.Reset();
        if (woken != platform::kWaitObject0) return;
        if (StopRequested()) {
            // Auto-reset: the outer loop tests it once more.
            GetEvent().Set();
            return;
        }
        // A search handed over after this one started waits for the next round, so this
        // one still ends with its finished event.
        bool isNew = false;
        {
            RecursiveLockGuard guard(pendingLock_);
            if (pending_ && !started) isNew = TakePending();
        }
        SearchBase::MatchInfo positions{};
        {
            RecursiveLockGuard guard(runningLock_);
            if (!running_) return;
            if (isNew) {
                started = true;
                // Listeners run without the lock so that other threads can cancel meanwhile. It
                // must be entered again before any return, because the guard leaves it at the end
                // of the scope.
                runningLock_.Leave();
                owner_.startedListeners.Raise();
                runningLock_.Enter();
                if (!running_) return;
                running_->First(result);
                if (running_->Options().reportQueryStatus) {
                    const SearchBase::MatchInfo status = result ? running_->QueryStatus() : SearchBase::MatchInfo{};
                    runningLock_.Leave();
                    owner_.queryStatusListeners.Raise(&status);
                    runningLock_.Enter();
                    if (!running_) return;
                }
            } else {
                running_->Next(result);
            }
            positions = running_->ResultPosition();
        }
        if (!result) return;
        // A cancel may have come after the step released the lock; its result is then not
        // announced.
        bool stillRunning;
        {
            RecursiveLockGuard guard(runningLock_);
            stillRunning = static_cast<bool>(running_);
        }
        if (stillRunning) owner_.resultListeners.Raise(SearchResultEvent{result, &positions});
    }
}
