#pragma once
// The address search facade's worker thread. It runs its own clone of each search handed
// to it and produces results until it is paused, cancelled or the search runs out; every
// event is announced on the worker thread through the owner's event lists.
#include <cstdint>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/SearchBase.h"
#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"
#include "search/facade/Forward.h"

class SearchWorker final : public CThread {
public:
    // How long a cancel with waiting waits for the worker to become idle.
    static constexpr uint32_t kCancelWaitMs = 30000;

    // Starts the thread, which waits for work.
    explicit SearchWorker(AddressSearchEvents& owner);
    // Stops the thread and joins it; a running search ends with its finished event.
    ~SearchWorker() override;

    // Cancels (with waiting) what runs and hands over a clone of the search. False when no
    // clone could be made.
    bool RunAsync(SearchBase& search);
    // Drops the running search; with wait, returns once the worker is idle or after
    // kCancelWaitMs.
    void Cancel(bool wait);
    void Pause() { continueEvent_.Reset(); }
    void Continue() { continueEvent_.Set(); }

private:
    static uint32_t ThreadMain(void* self);
    void Loop();
    // One search from the first step to the finished event.
    void RunSteps();
    bool StopRequested();
    // The running search taken over from the pending one, when there is one.
    bool TakePending();

    SearchBasePtr running_;
    RecursiveLock runningLock_;
    SearchBasePtr pending_;
    RecursiveLock pendingLock_;
    platform::Event newSearchEvent_{false, false};
    platform::Event continueEvent_{true, true};
    platform::Event idleEvent_{true, true};
    platform::Event cancelEvent_{false, false};
    AddressSearchEvents& owner_;
};
