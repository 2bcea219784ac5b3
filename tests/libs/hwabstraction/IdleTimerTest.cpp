/*
 * Checks that the library keeps the system idle timer from expiring between a start and a stop. A
 * start resets the timer at once, and a library thread then resets it after each interval of a
 * simulated clock that the tests advance by hand. The thread must be waiting on the clock before
 * each advance, or it would miss the step.
 */
#include <gtest/gtest.h>

#include "libs/hwabstraction/LibraryLifetime.h"
#include "libs/hwabstraction/PowerManagement.h"
#include "platform/power/SystemIdleTimer.h"
#include "tests/support/DeviceFixture.h"

namespace {

constexpr uint32_t kIntervalMs = 10000;

class IdleTimerTest : public DeviceFixture {
protected:
    // One period of the resetter thread: advance once it waits, then see its reset.
    void StepOnePeriod(uint32_t expectedResets) {
        ASSERT_TRUE(Clock().WaitForWaiters(1));
        Clock().Advance(kIntervalMs);
        ASSERT_TRUE(platform::WaitForSystemIdleTimerResets(expectedResets));
    }
};

TEST_F(IdleTimerTest, ResettingKeepsTheDeviceAwakeUntilStopped) {
    StartResetIdleTimer();
    ASSERT_EQ(platform::GetSystemIdleTimerState().resets, 1u);  // reset at once
    // The start made reset 1, so period 1 expects 2 resets and period 60 expects 61.
    for (uint32_t period = 1; period <= 60; ++period) StepOnePeriod(1 + period);
    auto state = platform::GetSystemIdleTimerState();
    EXPECT_GE(state.resets, 60u);
    EXPECT_FALSE(state.expired);
    EXPECT_EQ(state.expiries, 0u);

    StopResetIdleTimer();
    const uint64_t lastReset = state.lastResetMs;
    // The thread still waits on the clock after the stop, but it resets nothing more.
    ASSERT_TRUE(Clock().WaitForWaiters(1));
    // Moves to one millisecond before the timeout, counted from the last reset, so the single
    // millisecond below reaches it exactly.
    Clock().Advance(lastReset + platform::kSystemIdleTimeoutMs - 1 - Clock().Now());
    state = platform::GetSystemIdleTimerState();
    EXPECT_FALSE(state.expired);
    Clock().Advance(1);
    state = platform::GetSystemIdleTimerState();
    EXPECT_TRUE(state.expired);
    EXPECT_EQ(state.lastResetMs, lastReset);
    EXPECT_EQ(state.resets, 61u);
}

TEST_F(IdleTimerTest, ASecondStartStartsNoSecondThread) {
    StartResetIdleTimer();
    ASSERT_TRUE(Clock().WaitForWaiters(1));
    StartResetIdleTimer();  // resets now, nothing more
    EXPECT_EQ(platform::GetSystemIdleTimerState().resets, 2u);
    // Two starts made two resets, and one period adds the third. A second thread would add a
    // fourth and show up as another waiter.
    StepOnePeriod(3);
    ASSERT_TRUE(Clock().WaitForWaiters(1));
    EXPECT_EQ(Clock().Waiters(), 1);
    EXPECT_EQ(platform::GetSystemIdleTimerState().resets, 3u);
}

TEST_F(IdleTimerTest, StopMakesNoLibrary) {
    // The driver is opened once for each library, so this count tells whether a call created one.
    const int opens = DeviceInfo().OpenCount();
    StopResetIdleTimer();
    StartResetIdleTimer();
    EXPECT_EQ(DeviceInfo().OpenCount(), opens + 1);  // a library read the device
    FreeDLL();
    StopResetIdleTimer();
    EXPECT_EQ(DeviceInfo().OpenCount(), opens + 1);
    EXPECT_EQ(Clock().Waiters(), 0);
    Clock().Advance(platform::kSystemIdleTimeoutMs);
    EXPECT_TRUE(platform::GetSystemIdleTimerState().expired);
}

}  // namespace
