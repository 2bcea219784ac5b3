/*
 * Checks the conversion between calendar fields and file times, then the platform's clock readings
 * and waits under a virtual and the real clock. While a VirtualClock object exists, readings and
 * timed waits follow it, and time moves just when a test calls Advance. The tests with sleeping
 * threads share one pattern: start a worker, wait until the clock counts it as a waiter, then
 * advance. Skipping the middle step would let the clock jump before the worker's wait has begun.
 */
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/threads/Sync.h"
#include "tests/platform/threads/LambdaThread.h"

namespace platform {
namespace {

// Leaves dayOfWeek as SystemTime initialises it; the weekday is an output of the reverse
// conversion and is compared separately.
SystemTime Make(uint16_t y, uint16_t mo, uint16_t d, uint16_t h = 0, uint16_t mi = 0, uint16_t s = 0,
                uint16_t ms = 0) {
    SystemTime st;
    st.year = y;
    st.month = mo;
    st.day = d;
    st.hour = h;
    st.minute = mi;
    st.second = s;
    st.milliseconds = ms;
    return st;
}

// A file time counts 100 ns steps from 1601-01-01, so the case one millisecond after that start
// expects 10000. Weekdays count from Sunday as 0: 1601-01-01 was a Monday, hence 1.
struct FileTimeCase {
    SystemTime time;
    uint64_t fileTime;
    uint16_t dayOfWeek;
};

TEST(ClockFileTime, KnownValuesAndRoundTrip) {
    const FileTimeCase cases[] = {
        {Make(1601, 1, 1), 0, 1},
        {Make(1970, 1, 1), 116444736000000000ULL, 4},
        {Make(1601, 1, 1, 0, 0, 0, 1), 10000, 1},
        {Make(2000, 2, 29, 12, 0, 0), 125962992000000000ULL, 2},
        {Make(2026, 1, 1), 134116992000000000ULL, 4},
    };
    for (const auto& c : cases) {
        // Starts at 1 because the first case expects 0, which an untouched zero would pass by
        // accident.
        uint64_t ft = 1;
        ASSERT_TRUE(SystemTimeToFileTime(c.time, ft)) << c.time.year;
        EXPECT_EQ(ft, c.fileTime) << c.time.year;
        SystemTime back;
        ASSERT_TRUE(FileTimeToSystemTime(ft, back));
        EXPECT_EQ(back.year, c.time.year);
        EXPECT_EQ(back.month, c.time.month);
        EXPECT_EQ(back.day, c.time.day);
        EXPECT_EQ(back.hour, c.time.hour);
        EXPECT_EQ(back.milliseconds, c.time.milliseconds);
        EXPECT_EQ(back.dayOfWeek, c.dayOfWeek) << c.time.year;
    }
}

TEST(ClockFileTime, RoundTripKeepsEveryField) {
    // Edges of the calendar: the last millisecond of a leap day, the day after 28 February in 1900
    // (a century year without a leap day), and the end of the last year the conversion accepts.
    const SystemTime edges[] = {Make(2024, 2, 29, 23, 59, 59, 999), Make(1900, 3, 1, 1, 2, 3, 4),
                                Make(30827, 12, 31, 23, 59, 59, 999)};
    for (const auto& st : edges) {
        uint64_t ft = 0;
        ASSERT_TRUE(SystemTimeToFileTime(st, ft));
        SystemTime back;
        ASSERT_TRUE(FileTimeToSystemTime(ft, back));
        EXPECT_EQ(back.year, st.year);
        EXPECT_EQ(back.month, st.month);
        EXPECT_EQ(back.day, st.day);
        EXPECT_EQ(back.hour, st.hour);
        EXPECT_EQ(back.minute, st.minute);
        EXPECT_EQ(back.second, st.second);
        EXPECT_EQ(back.milliseconds, st.milliseconds);
    }
}

TEST(ClockFileTime, RejectsOutOfRangeFields) {
    // Each entry breaks a single limit by one step. 1900-02-29 is the subtle one: 1900 divides by
    // 4 but, as a century not divisible by 400, has no leap day.
    const SystemTime bad[] = {
        Make(1600, 12, 31),  Make(30828, 1, 1),        Make(2023, 0, 1),         Make(2023, 13, 1),
        Make(2023, 1, 0),    Make(2023, 4, 31),        Make(2023, 2, 29),        Make(1900, 2, 29),
        Make(2023, 1, 1, 24), Make(2023, 1, 1, 0, 60), Make(2023, 1, 1, 0, 0, 60), Make(2023, 1, 1, 0, 0, 0, 1000),
    };
    for (const auto& st : bad) {
        uint64_t ft = 77;
        EXPECT_FALSE(SystemTimeToFileTime(st, ft))
            << st.year << "-" << st.month << "-" << st.day << " " << st.hour << ":" << st.minute;
        // A refused conversion must not write to its output, so the marker 77 survives.
        EXPECT_EQ(ft, 77u);
    }
    SystemTime st;
    // File times with the top bit set are refused. The largest accepted value falls in the year
    // 30828, which the opposite conversion rejects, so the two directions have different upper
    // limits.
    EXPECT_FALSE(FileTimeToSystemTime(0x8000000000000000ULL, st));
    EXPECT_TRUE(FileTimeToSystemTime(0x7FFFFFFFFFFFFFFFULL, st));
}

TEST(VirtualClock, ReadingsFollowAdvance) {
    VirtualClock clock;
    EXPECT_EQ(GetTickCount(), 0u);
    EXPECT_EQ(QueryPerformanceCounter(), 0);
    const SystemTime start = GetLocalTime();
    EXPECT_EQ(start.year, 2026);
    EXPECT_EQ(start.month, 1);
    EXPECT_EQ(start.day, 1);
    EXPECT_EQ(start.hour, 0);

    // 86400000 + 3600000 + 60000 + 1000 + 1 = 90061001, so each field below must have grown by
    // exactly one.
    clock.Advance(90061001);  // 1 day, 1 h, 1 min, 1 s, 1 ms
    EXPECT_EQ(clock.Now(), 90061001u);
    EXPECT_EQ(GetTickCount(), 90061001u);
    EXPECT_EQ(MonotonicMs(), 90061001u);
    // The counter runs at QueryPerformanceFrequency steps per second, hence the division of
    // milliseconds by 1000.
    EXPECT_EQ(QueryPerformanceCounter(), int64_t{90061001} * QueryPerformanceFrequency() / 1000);
    const SystemTime later = GetSystemTime();
    EXPECT_EQ(later.day, 2);
    EXPECT_EQ(later.hour, 1);
    EXPECT_EQ(later.minute, 1);
    EXPECT_EQ(later.second, 1);
    EXPECT_EQ(later.milliseconds, 1);
}

TEST(VirtualClock, TickCountWrapsAt32Bits) {
    VirtualClock clock;
    // This is 2^32 + 5 ms: the 32-bit tick count drops the high part and shows 5, while
    // MonotonicMs keeps the full value.
    clock.Advance(0x100000005ULL);
    EXPECT_EQ(GetTickCount(), 5u);
    EXPECT_EQ(MonotonicMs(), 0x100000005ULL);
}

TEST(VirtualClock, SleepEndsOnlyWhenItsTimeHasPassed) {
    VirtualClock clock;
    Event done(true, false);
    test::LambdaThread sleeper([&] {
        Sleep(300000);
        done.Set();
        return 0u;
    });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    EXPECT_EQ(clock.Waiters(), 1);
    // One millisecond short of the deadline, so the event must still be unset; the next Advance(1)
    // reaches it exactly.
    clock.Advance(299999);
    EXPECT_EQ(WaitForSingleObject(&done, 0), kWaitTimeout);
    clock.Advance(1);
    EXPECT_EQ(sleeper.Join(), 0u);
    EXPECT_EQ(WaitForSingleObject(&done, 0), kWaitObject0);
}

// A waiter released by an advance or a signal stops counting at once, not only when it
// next runs: a test that waits for waiters between advances never moves the clock while
// the worker is between its waits.
TEST(VirtualClock, ReleasedWaitersStopCountingAtOnce) {
    VirtualClock clock;
    std::atomic<int> sleeps{0};
    test::LambdaThread sleeper([&] {
        for (int i = 0; i < 3; ++i) {
            Sleep(100);
            ++sleeps;
        }
        return 0u;
    });
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(clock.WaitForWaiters(1));
        // The count is exact because the worker adds to it before entering its next sleep. In
        // round 2, being a waiter again means the first sleep has been counted and the second has
        // begun, so sleeps is 1.
        EXPECT_EQ(sleeps.load(), i - 1);
        clock.Advance(100);
    }
    EXPECT_EQ(clock.Waiters(), 0);  // released by the last advance, it never waits again
    EXPECT_EQ(sleeper.Join(), 0u);
    EXPECT_EQ(clock.Now(), 300u);

    Event event(false, false);
    // The timeout makes this wait count as a waiter on the clock, although the event ends it and
    // no virtual time passes.
    test::LambdaThread waiter([&] { return WaitForSingleObject(&event, 1000); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    event.Set();
    EXPECT_EQ(clock.Waiters(), 0);
    EXPECT_EQ(waiter.Join(), kWaitObject0);
}

TEST(VirtualClock, WaitForWaiterAsksForOneThreadOnly) {
    VirtualClock clock;
    Event go(true, false);
    // Plain std::thread objects, because WaitForWaiter picks its thread by std::thread::id.
    std::thread early([] { Sleep(100); });
    std::thread late([&] {
        (void)WaitForSingleObject(&go, kInfinite);
        Sleep(100);
    });
    ASSERT_TRUE(clock.WaitForWaiter(early.get_id()));
    EXPECT_FALSE(clock.WaitForWaiter(late.get_id(), 50));  // blocked, but not on the clock
    go.Set();
    ASSERT_TRUE(clock.WaitForWaiter(late.get_id()));
    // Both sleeps began at virtual time 0, so a single advance of 100 releases the two threads
    // together.
    clock.Advance(100);
    early.join();
    late.join();
    EXPECT_EQ(clock.Waiters(), 0);
}

TEST(VirtualClock, UninstallHandsWaitersBackToTheRealClock) {
    Event done(true, false);
    // Held by pointer so that the clock can be destroyed, and thereby uninstalled, while the
    // sleeper is still blocked on it.
    auto clock = std::make_unique<VirtualClock>();
    test::LambdaThread sleeper([&] {
        Sleep(1000);
        done.Set();
        return 0u;
    });
    ASSERT_TRUE(clock->WaitForWaiters(1));
    clock->Advance(999);
    clock.reset();
    // One virtual millisecond was left; it now passes on the real clock.
    EXPECT_EQ(WaitForSingleObject(&done, 10000), kWaitObject0);
}

TEST(RealClock, ReadingsMove) {
    const uint64_t before = MonotonicMs();
    const int64_t counterBefore = QueryPerformanceCounter();
    Sleep(2);
    // Just a lower bound, since a real sleep may last longer than asked.
    EXPECT_GE(MonotonicMs(), before + 2);
    EXPECT_GT(QueryPerformanceCounter(), counterBefore);
    EXPECT_GT(QueryPerformanceFrequency(), 0);
    const SystemTime now = GetSystemTime();
    EXPECT_GE(now.year, 2024);
    uint64_t ft = 0;
    EXPECT_TRUE(SystemTimeToFileTime(now, ft));
}

}  // namespace
}  // namespace platform
