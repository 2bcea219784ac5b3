/*
 * Decides from the percentage and the elapsed time alone and keeps no state between calls.
 */
#include "engine/routing/server/CalculationWatchdog.h"

namespace {
constexpr uint32_t kPlainLimitMs = 15000;
constexpr int kPlainPercent = 80;
constexpr uint32_t kTrafficLimitMs = 30000;
constexpr int kTrafficPercent = 98;
}  // namespace

bool ShouldCancelBackgroundCalculation(int percent, uint32_t elapsedMs, bool trafficRecalculation) {
    const int threshold = trafficRecalculation ? kTrafficPercent : kPlainPercent;
    const uint32_t limit = trafficRecalculation ? kTrafficLimitMs : kPlainLimitMs;
    // Both limits are strict: a plain run at 79 percent is cancelled after 15001 ms, but not at
    // 15000 ms or at 80 percent.
    return percent < threshold && elapsedMs > limit;
}
