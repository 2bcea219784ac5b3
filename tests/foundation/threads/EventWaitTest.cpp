#include "foundation/threads/EventWait.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/threads/Sync.h"
#include "platform/time/Clock.h"
#include "tests/platform/threads/LambdaThread.h"

// Named, so that its helpers do not meet a neighbour's of the same name in a unity batch.
namespace event_wait_test {
namespace {

using platform::test::LambdaThread;

constexpr uint32_t kLongWait = 300000;  // five minutes, only ever passed virtually

}  // namespace

TEST(EventWaitTest, LongWaitEndsAtItsTimeOutOrEarlyOnTheSignal) {
    platform::VirtualClock clock;
    platform::Event event(false, false);
    EventHandle record{&event};

    LambdaThread timesOut([&] { return WaitForEvent(&record, kLongWait); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(kLongWait);
    EXPECT_EQ(timesOut.Join(), platform::kWaitTimeout);

    LambdaThread signalled([&] { return WaitForEvent(&record, kLongWait); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    event.Set();
    EXPECT_EQ(signalled.Join(), platform::kWaitObject0);
    EXPECT_EQ(clock.Now(), kLongWait);
}

TEST(EventWaitTest, AnyEventGivesTheIndexOfTheSignalledOne) {
    platform::Event a(true, false), b(true, false), c(true, false);
    EventHandle ra{&a}, rb{&b}, rc{&c};
    EventHandle* const records[] = {&ra, &rb, &rc};

    struct Case {
        bool setA, setB, setC;
        uint32_t expected;
    };
    const Case cases[] = {
        {false, false, false, platform::kWaitTimeout},
        {false, true, false, 1},
        {true, false, true, 0},
        {false, false, true, 2},
    };
    for (const Case& k : cases) {
        k.setA ? a.Set() : a.Reset();
        k.setB ? b.Set() : b.Reset();
        k.setC ? c.Set() : c.Reset();
        EXPECT_EQ(WaitForAnyEvent(3, records, 0), k.expected) << k.setA << k.setB << k.setC;
    }

    // More handles than the platform can wait for at once.
    std::vector<EventHandle*> tooMany(platform::kMaximumWaitObjects + 1, &rc);
    EXPECT_EQ(WaitForAnyEvent(static_cast<uint32_t>(tooMany.size()), tooMany.data(), 0), platform::kWaitFailed);
}

TEST(EventWaitTest, AnyEventWaitsUntilOneIsSet) {
    platform::VirtualClock clock;
    platform::Event a(false, false), b(false, false);
    EventHandle ra{&a}, rb{&b};
    EventHandle* const records[] = {&ra, &rb};
    LambdaThread waiter([&] { return WaitForAnyEvent(2, records, kLongWait); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    b.Set();
    EXPECT_EQ(waiter.Join(), platform::kWaitObject0 + 1);
    EXPECT_EQ(WaitForAnyEvent(2, records, 0), platform::kWaitTimeout) << "auto-reset event consumed";
}

}  // namespace event_wait_test
