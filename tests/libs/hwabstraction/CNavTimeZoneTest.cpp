/*
 * Checks the shift from GMT to local time by a zone written as a POSIX rule text. A table covers
 * both sides of the daylight saving changes, zones with odd minutes and the southern summer,
 * through both + and +=. An invalid zone shifts nothing, and an invalid time stays invalid.
 */
#include "libs/hwabstraction/CNavTimeZone.h"

#include <gtest/gtest.h>

#include <string>

#include "libs/hwabstraction/CNavTime.h"

namespace c_nav_time_zone_test {

namespace {

std::wstring Serialized(const CNavTime& time) {
    wchar_t buffer[64];
    EXPECT_TRUE(time.serialize(buffer, 64));
    return buffer;
}

// The POSIX sign is reversed: -1 means one hour ahead of GMT. Summer time runs from the last
// Sunday in March at 2:00 to the last Sunday in October at 3:00 local time, both at 01:00 GMT.
const wchar_t kCet[] = L"CET-1CEST,M3.5.0,M10.5.0/3";

TEST(CNavTimeZone, GmtIntoTheZone) {
    struct Case {
        const wchar_t* zone;
        CNavTime gmt;
        CNavTime local;
    } const cases[] = {
        {kCet, CNavTime(2024, 7, 1, 12, 0, 0, 0), CNavTime(2024, 7, 1, 14, 0, 0, 0)},
        {kCet, CNavTime(2024, 3, 31, 0, 59, 59, 0), CNavTime(2024, 3, 31, 1, 59, 59, 0)},
        {kCet, CNavTime(2024, 3, 31, 1, 0, 0, 0), CNavTime(2024, 3, 31, 3, 0, 0, 0)},
        {kCet, CNavTime(2024, 10, 27, 0, 59, 59, 0), CNavTime(2024, 10, 27, 2, 59, 59, 0)},
        {kCet, CNavTime(2024, 10, 27, 1, 0, 0, 0), CNavTime(2024, 10, 27, 2, 0, 0, 0)},
        // The last second of the day, and over midnight into a new month and a new year.
        {kCet, CNavTime(2024, 6, 30, 21, 59, 59, 0), CNavTime(2024, 6, 30, 23, 59, 59, 0)},
        {kCet, CNavTime(2024, 6, 30, 22, 0, 0, 0), CNavTime(2024, 7, 1, 0, 0, 0, 0)},
        {kCet, CNavTime(2024, 12, 31, 23, 30, 0, 0), CNavTime(2025, 1, 1, 0, 30, 0, 0)},
        {L"IST-5:30", CNavTime(2024, 1, 1, 0, 0, 0, 0), CNavTime(2024, 1, 1, 5, 30, 0, 0)},
        {L"<+0545>-5:45", CNavTime(2024, 1, 1, 0, 0, 0, 0), CNavTime(2024, 1, 1, 5, 45, 0, 0)},
        {L"AEST-10AEDT,M10.1.0,M4.1.0/3", CNavTime(2024, 1, 1, 0, 0, 0, 0), CNavTime(2024, 1, 1, 11, 0, 0, 0)},
        {L"AEST-10AEDT,M10.1.0,M4.1.0/3", CNavTime(2024, 7, 1, 12, 0, 0, 0), CNavTime(2024, 7, 1, 22, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        const CNavTimeZone zone(c.zone);
        ASSERT_TRUE(zone.IsValid()) << c.zone;
        // Comparing the texts also checks weekday and day of the year, which must match the
        // shifted date.
        EXPECT_EQ(Serialized(c.gmt + zone), Serialized(c.local)) << c.zone;
        CNavTime shifted = c.gmt;
        shifted += zone;
        EXPECT_EQ(shifted, c.local) << c.zone;
    }
    // Back over the turn of the year: weekday and day of the year follow.
    EXPECT_EQ(Serialized(CNavTime(2024, 1, 1, 0, 0, 0, 0) + CNavTimeZone(L"EST5EDT,M3.2.0,M11.1.0")),
              L"0|0|19|31|11|123|0|364");
}

TEST(CNavTimeZone, InvalidZonesShiftNothing) {
    // Empty, without an offset, with one of two rules, month 13, 25 hours, and an overlong name;
    // the failure message cuts the text to 40 characters.
    const std::wstring bad[] = {
        L"", L"CET", L"CET-1CEST,M3.5.0", L"CET-1CEST,M13.5.0,M10.5.0/3", L"X-25", std::wstring(10000, L'A'),
    };
    const CNavTime gmt(2024, 7, 1, 12, 0, 0, 0);
    for (const auto& text : bad) {
        const CNavTimeZone zone(text);
        EXPECT_FALSE(zone.IsValid()) << text.substr(0, 40);
        CNavTime time = gmt;
        time += zone;
        EXPECT_EQ(time, gmt);
        EXPECT_EQ(gmt + zone, gmt);
    }
    CNavTime empty;
    empty += CNavTimeZone(kCet);
    EXPECT_FALSE(empty.IsValid());
}

}  // namespace

}  // namespace c_nav_time_zone_test
