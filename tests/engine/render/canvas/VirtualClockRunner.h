#pragma once
// Runs a call on a worker thread under a virtual clock, advancing the clock by `stepMs`
// each time the worker waits on it, until the call returns.
#include <atomic>
#include <functional>
#include <thread>

#include "platform/time/Clock.h"

namespace rendertest {

inline void RunAdvancingClock(platform::VirtualClock& clock, uint64_t stepMs, const std::function<void()>& call) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        call();
        done = true;
    });
    // Each wait for a waiter is bounded; the loop ends when the call has returned.
    while (!done) {
        if (clock.WaitForWaiters(1, 20)) clock.Advance(stepMs);
    }
    worker.join();
}

}  // namespace rendertest
