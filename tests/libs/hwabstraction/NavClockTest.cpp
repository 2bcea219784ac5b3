/*
 * Checks how local time, GMT and the zone rule fit together on a simulated clock that starts at
 * noon on 1 July 2024. Setting the local time leaves the system clock alone: the adjustment and
 * the zone rule are kept in the registry and survive FreeDLL and a reload.
 */
#include "libs/hwabstraction/NavClock.h"

#include <gtest/gtest.h>

#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeZone.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "tests/support/DeviceFixture.h"

namespace {

class NavClockTest : public DeviceFixture {};

// A POSIX zone rule: -1 means one hour ahead of UTC, and summer time runs from the last Sunday in
// March at 2:00 to the last Sunday in October at 3:00.
const wchar_t kCet[] = L"CET-1CEST,M3.5.0,M10.5.0/3";

CNavTime Local() {
    CNavTime time;
    EXPECT_TRUE(GetLocalNavTime(time));
    return time;
}

CNavTime Gmt() {
    CNavTime time;
    EXPECT_TRUE(GetGMTNavTime(time));
    return time;
}

TEST_F(NavClockTest, WithoutZoneTheDeviceRunsOnUtc) {
    EXPECT_EQ(Local(), CNavTime(2024, 7, 1, 12, 0, 0, 0));
    EXPECT_EQ(Gmt(), CNavTime(2024, 7, 1, 12, 0, 0, 0));
    // 61.5 seconds; the half second does not appear in the result.
    Clock().Advance(61500);
    EXPECT_EQ(Gmt(), CNavTime(2024, 7, 1, 12, 1, 1, 0));
}

TEST_F(NavClockTest, ZoneAndLocalTimeAreKeptInTheRegistryNotTheHostClock) {
    ASSERT_TRUE(SetTimezone(CNavTimeZone(kCet)));
    EXPECT_EQ(Local(), CNavTime(2024, 7, 1, 14, 0, 0, 0));
    EXPECT_EQ(Gmt(), CNavTime(2024, 7, 1, 12, 0, 0, 0));
    // The platform's local time is the device's.
    const platform::SystemTime local = platform::GetLocalTime();
    EXPECT_EQ(local.hour, 14);

    ASSERT_TRUE(SetLocalNavTime(CNavTime(2024, 7, 1, 15, 30, 0, 0)));
    // July is two hours ahead, so 15:30 local is 13:30 GMT, 90 minutes ahead of the untouched
    // system clock.
    EXPECT_EQ(Gmt(), CNavTime(2024, 7, 1, 13, 30, 0, 0));
    EXPECT_EQ(Local(), CNavTime(2024, 7, 1, 15, 30, 0, 0));
    EXPECT_EQ(platform::GetSystemTime().hour, 12);  // the clock itself is untouched

    FreeDLL();
    ASSERT_TRUE(platform::ReloadRegistry());  // as after a restart
    EXPECT_EQ(Local(), CNavTime(2024, 7, 1, 15, 30, 0, 0));
    EXPECT_EQ(Gmt(), CNavTime(2024, 7, 1, 13, 30, 0, 0));
    Clock().Advance(3600 * 1000);
    // Time runs on from the setting, so what is kept is a difference and not a fixed time.
    EXPECT_EQ(Local(), CNavTime(2024, 7, 1, 16, 30, 0, 0));
}

TEST_F(NavClockTest, SettingLocalTimeAcrossAChangeOfZoneOffset) {
    ASSERT_TRUE(SetTimezone(CNavTimeZone(kCet)));
    // Winter: one hour east.
    ASSERT_TRUE(SetLocalNavTime(CNavTime(2024, 1, 15, 10, 0, 0, 0)));
    EXPECT_EQ(Gmt(), CNavTime(2024, 1, 15, 9, 0, 0, 0));
    // A time the spring change skips is read as standard time.
    ASSERT_TRUE(SetLocalNavTime(CNavTime(2024, 3, 31, 2, 30, 0, 0)));
    // 2:30 less the standard hour is 1:30 GMT. Summer time began at 1:00 GMT, so reading it back
    // adds two hours and gives 3:30.
    EXPECT_EQ(Gmt(), CNavTime(2024, 3, 31, 1, 30, 0, 0));
    EXPECT_EQ(Local(), CNavTime(2024, 3, 31, 3, 30, 0, 0));
}

TEST_F(NavClockTest, RefusedSettingsChangeNothing) {
    // Among the texts are one without an offset, one without an end of summer time and one with
    // month 13.
    const std::wstring bad[] = {L"", L"CET", L"CET-1CEST,M3.5.0", L"CET-1CEST,M13.5.0,M10.5.0/3", L"X-25",
                                std::wstring(10000, L'A')};
    for (const auto& text : bad) EXPECT_FALSE(SetTimezone(CNavTimeZone(text)));
    EXPECT_FALSE(platform::RegistryGetString(L"Time", L"ZoneRule").has_value());

    EXPECT_FALSE(SetLocalNavTime(CNavTime()));
    EXPECT_FALSE(SetLocalNavTime(CNavTime(2024, 13, 1, 0, 0, 0, 0)));
    EXPECT_FALSE(SetLocalNavTime(CNavTime(2024, 2, 30, 25, 0, 0, 0)));
    EXPECT_EQ(Gmt(), CNavTime(2024, 7, 1, 12, 0, 0, 0));
}

}  // namespace
