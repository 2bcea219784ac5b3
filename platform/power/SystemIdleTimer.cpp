#include "platform/power/SystemIdleTimer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/time/Clock.h"

namespace platform {

namespace {

// Expiry is worked out when the timer is looked at or reset: nothing runs in between, so
// the simulator needs no thread and follows a virtual clock exactly.
struct IdleTimer {
    std::mutex mutex;
    std::condition_variable resetsChanged;
    uint32_t resets = 0;
    uint32_t pastExpiries = 0;  // timeouts that ran out before the last reset
    uint64_t lastResetMs = MonotonicMs();
};

IdleTimer& Timer() {
    static IdleTimer timer;
    return timer;
}

bool ExpiredAt(const IdleTimer& timer, uint64_t now) { return now - timer.lastResetMs >= kSystemIdleTimeoutMs; }

}  // namespace

void SystemIdleTimerReset() {
    IdleTimer& timer = Timer();
    const uint64_t now = MonotonicMs();
    {
        std::lock_guard lock(timer.mutex);
        if (now >= timer.lastResetMs && ExpiredAt(timer, now)) ++timer.pastExpiries;
        timer.lastResetMs = now;
        ++timer.resets;
    }
    timer.resetsChanged.notify_all();
}

SystemIdleTimerState GetSystemIdleTimerState() {
    IdleTimer& timer = Timer();
    const uint64_t now = MonotonicMs();
    std::lock_guard lock(timer.mutex);
    SystemIdleTimerState state;
    state.resets = timer.resets;
    state.expired = now >= timer.lastResetMs && ExpiredAt(timer, now);
    state.expiries = timer.pastExpiries + (state.expired ? 1 : 0);
    state.lastResetMs = timer.lastResetMs;
    return state;
}

bool WaitForSystemIdleTimerResets(uint32_t resets, uint32_t realTimeoutMs) {
    IdleTimer& timer = Timer();
    std::unique_lock lock(timer.mutex);
    return timer.resetsChanged.wait_for(lock, std::chrono::milliseconds(realTimeoutMs),
                                        [&] { return timer.resets >= resets; });
}

void ResetSystemIdleTimerSimulator() {
    IdleTimer& timer = Timer();
    const uint64_t now = MonotonicMs();
    {
        std::lock_guard lock(timer.mutex);
        timer.resets = 0;
        timer.pastExpiries = 0;
        timer.lastResetMs = now;
    }
    timer.resetsChanged.notify_all();
}

}  // namespace platform
