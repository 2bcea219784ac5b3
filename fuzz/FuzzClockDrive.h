#pragma once
// Shared by the entries whose readers run on threads that wait on the platform clock: the
// entry installs a virtual clock and moves it on whenever the reader's threads wait on it,
// so that no input waits in real time. Every wait here has a real bound; an input that
// passes it is reported as a hang (abort), as libFuzzer would report it a little later.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/time/Clock.h"

namespace fuzzinput {

constexpr auto kClockDriveBound = std::chrono::seconds(8);

[[noreturn]] inline void ReportHang(const char* what) {
    std::fprintf(stderr, "fuzz entry: %s did not finish within the bound\n", what);
    std::abort();
}

// Advances the clock by stepMs each time at least `waiters` threads wait on it, `steps`
// times, or fewer once done() holds.
template <typename Done>
void DriveClock(platform::VirtualClock& clock, int waiters, uint64_t stepMs, size_t steps, Done done) {
    const auto end = std::chrono::steady_clock::now() + kClockDriveBound;
    for (size_t step = 0; step < steps && !done();) {
        if (std::chrono::steady_clock::now() > end) ReportHang("a clock-driven reader");
        if (clock.WaitForWaiters(waiters, 20)) {
            clock.Advance(stepMs);
            ++step;
        }
    }
}

// Yields until done() holds, for state that a reader's thread changes without telling.
template <typename Done>
void WaitUntilReally(const char* what, Done done) {
    const auto end = std::chrono::steady_clock::now() + kClockDriveBound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) ReportHang(what);
        std::this_thread::yield();
    }
}

}  // namespace fuzzinput
