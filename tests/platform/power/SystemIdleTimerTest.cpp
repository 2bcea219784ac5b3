#include "platform/power/SystemIdleTimer.h"

#include <gtest/gtest.h>

#include "platform/time/Clock.h"

namespace {

using namespace platform;

TEST(SystemIdleTimerTest, ExpiresAMinuteAfterTheLastReset) {
    VirtualClock clock;
    ResetSystemIdleTimerSimulator();
    clock.Advance(kSystemIdleTimeoutMs - 1);
    EXPECT_FALSE(GetSystemIdleTimerState().expired);
    SystemIdleTimerReset();
    clock.Advance(kSystemIdleTimeoutMs - 1);
    EXPECT_FALSE(GetSystemIdleTimerState().expired);
    clock.Advance(1);
    SystemIdleTimerState state = GetSystemIdleTimerState();
    EXPECT_TRUE(state.expired);
    EXPECT_EQ(state.expiries, 1u);
    EXPECT_EQ(state.resets, 1u);

    // Input after the expiry wakes the device; the expiry stays counted.
    clock.Advance(5000);
    SystemIdleTimerReset();
    state = GetSystemIdleTimerState();
    EXPECT_FALSE(state.expired);
    EXPECT_EQ(state.expiries, 1u);
    EXPECT_EQ(state.resets, 2u);
    EXPECT_EQ(state.lastResetMs, clock.Now());
}

}  // namespace
