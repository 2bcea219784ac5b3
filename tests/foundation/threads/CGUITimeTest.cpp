#include "foundation/threads/CGUITime.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/threads/Sync.h"
#include "platform/time/Clock.h"
#include "tests/platform/threads/LambdaThread.h"

TEST(CGUITimeTest, CounterToMs) {
    ASSERT_EQ(platform::QueryPerformanceFrequency(), 1000000) << "cases below assume a microsecond counter";
    struct Case {
        CGUITime::Counter counter;
        int32_t ms;
    };
    const Case cases[] = {
        {{0, 0}, 0},
        {{0, 999}, 0},  // truncated
        {{0, 1500}, 1},
        {{0, 1000000}, 1000},
        {{1, 0}, 4294967},    // 2^32 microseconds
        {{16, 0}, 68719476},  // 2^36
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGUITime::CounterToMs(c.counter), c.ms) << c.counter.high << ":" << c.counter.low;
    }
}

TEST(CGUITimeTest, CounterSplitsIntoTwoWords) {
    platform::VirtualClock clock;
    clock.Advance(5000000);  // 5e9 microseconds: beyond 32 bits
    const CGUITime::Counter counter = CGUITime::GetCounter();
    EXPECT_EQ(counter.high, 1u);
    EXPECT_EQ(counter.low, 705032704u);
    EXPECT_EQ(CGUITime::CounterToMs(counter), 5000000);
}

TEST(CGUITimeTest, SleepingWaitFollowsTheClock) {
    platform::VirtualClock clock;
    platform::test::LambdaThread sleeper([] { return CGUITime::Wait(100, false) ? 1u : 0u; });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(99);
    EXPECT_EQ(platform::WaitForSingleObject(sleeper.get(), 0), platform::kWaitTimeout);
    clock.Advance(1);
    EXPECT_EQ(sleeper.Join(), 1u);
}

TEST(CGUITimeTest, BusyWaitReturnsOnlyAfterTheTimeHasPassed) {
    constexpr int kMs = 50;
    constexpr int kMaxSteps = 100000;
    platform::VirtualClock clock;
    platform::Event started(true, false), finished(true, false);
    int32_t before = 0, after = 0;
    platform::test::LambdaThread spinner([&] {
        before = CGUITime::CounterToMs(CGUITime::GetCounter());
        started.Set();
        const bool result = CGUITime::Wait(kMs, true);
        after = CGUITime::CounterToMs(CGUITime::GetCounter());
        finished.Set();
        return result ? 1u : 0u;
    });
    ASSERT_EQ(platform::WaitForSingleObject(&started, platform::kInfinite), platform::kWaitObject0);
    // The spinner is no clock waiter, so the clock moves a millisecond at a time until it is done.
    int steps = 0;
    while (platform::WaitForSingleObject(&finished, 0) != platform::kWaitObject0 && steps < kMaxSteps) {
        clock.Advance(1);
        ++steps;
        std::this_thread::yield();
    }
    ASSERT_LT(steps, kMaxSteps);
    EXPECT_EQ(spinner.Join(), 1u);
    EXPECT_GE(after - before, kMs);
}
