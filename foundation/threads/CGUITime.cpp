/*
 * Reads the performance counter, converts readings to milliseconds and waits either by sleeping or
 * by polling that conversion.
 */
#include "foundation/threads/CGUITime.h"

#include "platform/time/Clock.h"

namespace {

constexpr double kCounterScale = 65536.0;

float ScaledFrequency() {
    // Queried on first use and kept. Both sides of the division in CounterToMs are scaled by
    // 65536, so the scale cancels out.
    static const float frequency =
        static_cast<float>(static_cast<double>(platform::QueryPerformanceFrequency()) / kCounterScale);
    return frequency;
}

}  // namespace

CGUITime::Counter CGUITime::GetCounter() {
    const auto value = static_cast<uint64_t>(platform::QueryPerformanceCounter());
    return Counter{static_cast<uint32_t>(value >> 32), static_cast<uint32_t>(value)};
}

int32_t CGUITime::CounterToMs(const Counter& counter) {
    const double value = static_cast<double>((static_cast<uint64_t>(counter.high) << 32) | counter.low);
    const double ms = value / kCounterScale / static_cast<double>(ScaledFrequency()) * 1000.0;
    // Through 64 bits: a direct conversion of a value beyond 32 bits is undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(ms)));
}

bool CGUITime::Wait(int ms, bool busyWait) {
    if (ms < 0) return true;  // not a wait for ever
    if (!busyWait) {
        platform::Sleep(static_cast<uint32_t>(ms));
        return true;
    }
    const auto start = static_cast<uint32_t>(CounterToMs(GetCounter()));
    // Unsigned subtraction survives the wrap: from 4294967290 to 4 is 10 ms. With ms 0 the loop
    // ends at once.
    while (static_cast<uint32_t>(CounterToMs(GetCounter())) - start < static_cast<uint32_t>(ms)) {
    }
    return true;
}
