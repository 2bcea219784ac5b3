#pragma once
// Listeners and a clock driver for the receiver tests.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tmc/rds/RdsReceiver.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "foundation/components/ListenerList.h"
#include "platform/time/Clock.h"
#include "tests/support/RealWait.h"

namespace rdstest {

constexpr auto kRealBound = std::chrono::seconds(10);

template <class Arg>
class FunctionDelegate final : public ListenerDelegate<Arg> {
public:
    FunctionDelegate(const void* target, std::function<void(Arg)> call) : target_(target), call_(std::move(call)) {}
    void Detach() override {}
    void Invoke(Arg argument) override { call_(argument); }
    const void* GetTarget() const override { return target_; }

private:
    const void* target_;
    std::function<void(Arg)> call_;
};

template <class Arg>
std::unique_ptr<ListenerDelegate<Arg>> MakeDelegate(const void* target, std::function<void(Arg)> call) {
    return std::make_unique<FunctionDelegate<Arg>>(target, std::move(call));
}

// Spins (yielding) until the condition holds or the real bound passes: for state that the
// worker changes without telling anyone, such as the file position.
inline bool WaitUntil(const std::function<bool()>& done) { return testsupport::WaitReally(done, kRealBound); }

// Advances the clock by ms once the worker waits on it. The worker must have left its
// previous timed wait (the test saw something it did after it), or the count is stale.
inline void Step(platform::VirtualClock& clock, uint64_t ms) {
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(ms);
}

// Advances the clock 100 ms at a time while the worker waits on it, until done().
inline bool Drive(platform::VirtualClock& clock, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kRealBound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (clock.WaitForWaiters(1, 10)) clock.Advance(100);
    }
    return true;
}

// Records what a receiver tells its listeners, with the virtual time of each message.
class Recorder {
public:
    Recorder(RdsReceiver& receiver, platform::VirtualClock* clock) : clock_(clock) {
        receiver.MessageListeners().Add(MakeDelegate<const RdsTmcRecord*>(this, [this](const RdsTmcRecord* m) {
            std::lock_guard lock(mutex_);
            messages_.push_back(*m);
            messageTimes_.push_back(clock_ ? clock_->Now() : 0);
            changed_.notify_all();
        }));
        receiver.StatusListeners().Add(MakeDelegate<int32_t>(this, [this](int32_t code) {
            std::lock_guard lock(mutex_);
            statuses_.push_back(code);
            changed_.notify_all();
        }));
        receiver.ServiceRejectedListeners().Add(MakeDelegate<TmcNoValue>(this, [this](TmcNoValue) {
            std::lock_guard lock(mutex_);
            ++rejections_;
            changed_.notify_all();
        }));
    }

    bool WaitForMessages(size_t n) { return WaitFor([&] { return messages_.size() >= n; }); }
    bool WaitForStatuses(size_t n) { return WaitFor([&] { return statuses_.size() >= n; }); }

    std::vector<RdsTmcRecord> Messages() { std::lock_guard lock(mutex_); return messages_; }
    std::vector<uint64_t> MessageTimes() { std::lock_guard lock(mutex_); return messageTimes_; }
    std::vector<int32_t> Statuses() { std::lock_guard lock(mutex_); return statuses_; }
    int Rejections() { std::lock_guard lock(mutex_); return rejections_; }

private:
    bool WaitFor(const std::function<bool()>& done) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kRealBound, done);
    }

    platform::VirtualClock* clock_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<RdsTmcRecord> messages_;
    std::vector<uint64_t> messageTimes_;
    std::vector<int32_t> statuses_;
    int rejections_ = 0;
};

// Runs a receiver's Run on a thread; stops and joins it at the end of the scope.
class Worker {
public:
    explicit Worker(TmcComponent& component) : component_(component), thread_([this] { component_.Run(); }) {}
    ~Worker() { StopAndJoin(); }
    void StopAndJoin() {
        if (!thread_.joinable()) return;
        component_.Stop();
        thread_.join();
    }
    // For a Run that ends by itself.
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    TmcComponent& component_;
    std::thread thread_;
};

}  // namespace rdstest
