#include "foundation/time/TimeConversions.h"

#include <gtest/gtest.h>

#include "platform/time/Clock.h"

namespace {

TEST(TimeConversionsTest, SecondsToCalendar) {
    EXPECT_FALSE(SecondsToCalendar(nullptr).has_value());
    const uint32_t zero = 0;
    const auto epoch = SecondsToCalendar(&zero);
    ASSERT_TRUE(epoch.has_value());
    EXPECT_EQ(epoch->year, 1601);
    EXPECT_EQ(epoch->month, 1);
    EXPECT_EQ(epoch->day, 1);
    EXPECT_EQ(epoch->hour + epoch->minute + epoch->second, 0);
    EXPECT_EQ(epoch->dayOfWeek, 1);  // Monday

    const uint32_t later = 0xFFFFFFFFu;  // 136 years later: 1737-02-07 06:28:15, a Thursday
    const auto last = SecondsToCalendar(&later);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->year, 1737);
    EXPECT_EQ(last->month, 2);
    EXPECT_EQ(last->day, 7);
    EXPECT_EQ(last->hour, 6);
    EXPECT_EQ(last->minute, 28);
    EXPECT_EQ(last->second, 15);
    EXPECT_EQ(last->dayOfWeek, 4);
    // Each call has its own record: the earlier one is not overwritten.
    EXPECT_EQ(epoch->year, 1601);
}

TEST(TimeConversionsTest, UnixTimeFollowsTheLocalClock) {
    platform::VirtualClock clock;  // local time 2026-01-01 00:00:00
    uint32_t low = 0;
    EXPECT_EQ(GetCurrentUnixTime(&low), 1767225600);
    EXPECT_EQ(low, 1767225600u);
    clock.Advance(90000);
    EXPECT_EQ(GetCurrentUnixTime(), 1767225690);
}

TEST(TimeConversionsTest, AbsDifference) {
    EXPECT_EQ(AbsDifference(3, 10), 7.0);
    EXPECT_EQ(AbsDifference(0xFFFFFFFFu, 0), 4294967295.0);
}

}  // namespace
