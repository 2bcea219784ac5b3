/*
 * Callbacks on the service's lists store message ids under one mutex and wake a condition
 * variable, on which the test thread waits for a count. Construct the recorder before putting in
 * records, as earlier notifications are not caught up. The callbacks are not taken out again here,
 * so the service must have stopped notifying before the recorder is destroyed.
 */
#pragma once
// Records what a message service tells its four lists, and waits for it with a real bound.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/tmc/service/TmcMessageService.h"
#include "tests/engine/tmc/rds/RdsTestListeners.h"

namespace tmctest {

class ServiceRecorder {
public:
    explicit ServiceRecorder(TmcMessageService& service) {
        using rdstest::MakeDelegate;
        service.AddedListeners().Add(MakeDelegate<TmcMessagePtr>(this, [this](TmcMessagePtr m) { Push(added_, m->GetId()); }));
        service.RemovedListeners().Add(MakeDelegate<TmcMessagePtr>(this, [this](TmcMessagePtr m) { Push(removed_, m->GetId()); }));
        service.EnumerationListeners().Add(
            MakeDelegate<TmcMessagePtr>(this, [this](TmcMessagePtr m) { Push(enumerated_, m->GetId()); }));
        service.ChangedListeners().Add(MakeDelegate<TmcMessageChange>(this, [this](TmcMessageChange c) {
            std::lock_guard lock(mutex_);
            changed_.emplace_back(c.previous->GetId(), c.current->GetId());
            cv_.notify_all();
        }));
    }

    // n is a total since construction, not since the last wait: after one added message, the next
    // one is awaited with 2.
    bool WaitAdded(size_t n) { return WaitFor([&] { return added_.size() >= n; }); }
    bool WaitRemoved(size_t n) { return WaitFor([&] { return removed_.size() >= n; }); }
    bool WaitChanged(size_t n) { return WaitFor([&] { return changed_.size() >= n; }); }

    // The copy is made while the lock is held, so the caller can read it while the worker goes on
    // adding.
    std::vector<int> Added() { std::lock_guard lock(mutex_); return added_; }
    std::vector<int> Removed() { std::lock_guard lock(mutex_); return removed_; }
    std::vector<int> Enumerated() { std::lock_guard lock(mutex_); return enumerated_; }
    std::vector<std::pair<int, int>> Changed() { std::lock_guard lock(mutex_); return changed_; }

private:
    void Push(std::vector<int>& list, int id) {
        std::lock_guard lock(mutex_);
        list.push_back(id);
        cv_.notify_all();
    }
    // Checks the condition before sleeping, so events that came earlier count, and returns false
    // when the bound runs out. done runs with the mutex held and must not call Added() or its
    // siblings, which lock it again.
    bool WaitFor(const std::function<bool()>& done) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, rdstest::kRealBound, done);
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<int> added_, removed_, enumerated_;
    std::vector<std::pair<int, int>> changed_;
};

// Waits until the worker finished with n records in all.
inline bool WaitProcessed(TmcMessageService& service, size_t n) {
    return rdstest::WaitUntil([&] { return service.GetStats().processed >= n; });
}

}  // namespace tmctest
