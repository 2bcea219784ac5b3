/*
 * Checks the cancel decision on both sides of its percent and time limits, with and without
 * traffic.
 */
#include "engine/routing/server/CalculationWatchdog.h"

#include <gtest/gtest.h>

namespace {

TEST(CalculationWatchdogTest, CancelsBelowThePercentOnlyAfterTheTime) {
    struct Case {
        int percent;
        uint32_t elapsedMs;
        bool traffic;
        bool cancel;
    };
    // Both limits are strict: 79% is cancelled at 15001 ms but not at 15000. With traffic they
    // move to 98% and 30000 ms.
    const Case cases[] = {
        {79, 15001, false, true},  {80, 15001, false, false}, {79, 15000, false, false},
        {0, 60000, false, true},   {97, 30001, true, true},   {98, 30001, true, false},
        {97, 30000, true, false},  {79, 20000, true, false},  {100, 0xFFFFFFFFu, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShouldCancelBackgroundCalculation(c.percent, c.elapsedMs, c.traffic), c.cancel)
            << c.percent << "% after " << c.elapsedMs << " ms, traffic " << c.traffic;
    }
}

}  // namespace
