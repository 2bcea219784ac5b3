/*
 * Checks how the device's local time is built from the clock's UTC time, a stored time zone and a
 * stored offset. The fixture supplies a temporary device root for the stored values and a virtual
 * clock fixed at 2024-01-15 12:00, so expected hours can be worked out by hand.
 */
#include "platform/time/DeviceTime.h"

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "tests/support/TempDeviceRoot.h"

namespace platform {
namespace {

class DeviceTimeTest : public testing::Test {
protected:
    DeviceTimeTest() {
        SystemTime start;
        start.year = 2024;
        start.month = 1;
        start.day = 15;
        start.hour = 12;
        EXPECT_TRUE(clock_.SetDate(start));
        // Runs after root_ exists, so the registry is read from the temporary root.
        EXPECT_TRUE(ReloadRegistry());
    }
    ~DeviceTimeTest() override {
        // The root must go before the reload, or the registry would be loaded from it again.
        root_.reset();
        (void)ReloadRegistry();
    }

    std::unique_ptr<TempDeviceRoot> root_ = std::make_unique<TempDeviceRoot>();
    VirtualClock clock_;
};

TEST_F(DeviceTimeTest, VirtualClockDateCanBeSet) {
    EXPECT_EQ(GetSystemTime().year, 2024);
    EXPECT_EQ(GetSystemTime().hour, 12);
    EXPECT_EQ(GetSystemTime().dayOfWeek, 1);
    clock_.Advance(1000);
    EXPECT_EQ(GetSystemTime().second, 1);
    SystemTime invalid;
    invalid.year = 2024;
    invalid.month = 13;
    invalid.day = 1;
    EXPECT_FALSE(clock_.SetDate(invalid));
    EXPECT_EQ(GetSystemTime().month, 1);
}

TEST_F(DeviceTimeTest, LocalTimeFollowsZoneAndOffset) {
    EXPECT_EQ(GetLocalTime().hour, 12);
    EXPECT_TRUE(GetDeviceTimeZone().empty());
    ASSERT_TRUE(SetDeviceTimeZone(L"EST5EDT,M3.2.0,M11.1.0"));
    // EST5 means five hours behind UTC, and January is outside daylight time: 12 - 5 = 7.
    EXPECT_EQ(GetLocalTime().hour, 7);
    ASSERT_TRUE(SetDeviceUtcMs(DeviceUtcMs() + 90 * 60 * 1000));
    // Setting the device's UTC 90 minutes ahead shifts local time from 7:00 to 8:30, while system
    // time stays at 12.
    EXPECT_EQ(GetLocalTime().hour, 8);
    EXPECT_EQ(GetLocalTime().minute, 30);
    EXPECT_EQ(GetSystemTime().hour, 12);
    // A negative offset is stored as well.
    ASSERT_TRUE(SetDeviceUtcMs(DeviceUtcMs() - 3 * 3600 * 1000));
    // 8:30 less three hours is 5:30; the net offset is now minus 90 minutes.
    EXPECT_EQ(GetLocalTime().hour, 5);

    // The text has a name but no offset, so it is refused and the stored zone survives.
    EXPECT_FALSE(SetDeviceTimeZone(L"EST"));
    EXPECT_EQ(GetDeviceTimeZone(), L"EST5EDT,M3.2.0,M11.1.0");
}

TEST_F(DeviceTimeTest, NothingIsStoredWithoutADeviceRoot) {
    root_.reset();
    (void)ReloadRegistry();
    EXPECT_FALSE(SetDeviceTimeZone(L"CET-1"));
    EXPECT_FALSE(SetDeviceUtcMs(0));
    EXPECT_EQ(GetLocalTime().hour, 12);
}

}  // namespace
}  // namespace platform
