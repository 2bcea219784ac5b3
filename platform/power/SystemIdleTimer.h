#pragma once
// The system's idle timer: without a reset for kSystemIdleTimeoutMs of platform-clock
// time the device counts as idle (on the device it would suspend). Key and touch input
// reset it, and so may programs. Tests read what happened.
#include <cstdint>

namespace platform {

constexpr uint32_t kSystemIdleTimeoutMs = 60000;

void SystemIdleTimerReset();

struct SystemIdleTimerState {
    uint32_t resets = 0;     // since the last ResetSystemIdleTimerSimulator
    uint32_t expiries = 0;   // times the timeout ran out, the current one included
    bool expired = false;    // idle now
    uint64_t lastResetMs = 0;  // platform-clock time (MonotonicMs) of the last reset
};
SystemIdleTimerState GetSystemIdleTimerState();

// Waits (really, bounded) until at least `resets` resets were counted; lets a test step
// the virtual clock in time with a thread that resets the timer.
bool WaitForSystemIdleTimerResets(uint32_t resets, uint32_t realTimeoutMs = 10000);

// Counts from zero and starts the timeout now (test set-up).
void ResetSystemIdleTimerSimulator();

}  // namespace platform
