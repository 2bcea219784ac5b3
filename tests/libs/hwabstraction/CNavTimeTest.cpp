/*
 * Checks a calendar time that converts between date fields, seconds since 1970 and a text of eight
 * numbers. Serializing and reading back have to agree field by field, and refused text must leave
 * the time as it was. A time outside the years 1900 to 9999, or with an impossible field, counts
 * as invalid, and adding a span to an invalid time keeps it so. Spans come from subtracting two
 * times and carry over days, months and years when added.
 */
#include "libs/hwabstraction/CNavTime.h"

#include <gtest/gtest.h>

#include <string>

#include "libs/hwabstraction/CNavTimeSpan.h"

namespace {

std::wstring Serialized(const CNavTime& time) {
    wchar_t buffer[64];
    EXPECT_TRUE(time.serialize(buffer, 64));
    return buffer;
}

TEST(CNavTime, SerializeAndReadBack) {
    // The text holds second, minute, hour, day, month from 0, year minus 1900, weekday from Sunday
    // as 0, and day of the year from 0. 1 July 2024 gives 6, 124, 1 and 182, as 182 days precede
    // it. The constructor's last argument does not show in the text.
    struct Case {
        CNavTime time;
        const wchar_t* text;
    } const cases[] = {
        {CNavTime(2024, 1, 1, 0, 0, 0, 0), L"0|0|0|1|0|124|1|0"},
        {CNavTime(2024, 7, 1, 12, 0, 0, 0), L"0|0|12|1|6|124|1|182"},
        {CNavTime(2024, 2, 29, 13, 5, 9, 0), L"9|5|13|29|1|124|4|59"},
        {CNavTime(2023, 12, 31, 23, 59, 59, 1), L"59|59|23|31|11|123|0|364"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Serialized(c.time), c.text);
        CNavTime back;
        ASSERT_TRUE(back.deserialize(c.text)) << c.text;
        EXPECT_EQ(back, c.time);
        EXPECT_EQ(Serialized(back), c.text);
    }
}

TEST(CNavTime, DeserializeRefusesDamagedText) {
    const wchar_t* bad[] = {
        L"",
        L"1",
        L"1|2|3",
        L"a|b|c|d|e|f|g|h",
        L"0|0|0|32|0|124|1|0",            // day 32
        L"0|0|24|1|0|124|1|0",            // hour 24
        L"99999999999|0|0|1|0|124|1|0",   // overflows
        L"0|0|0|1|12|124|1|0",            // month 12
        L"0|0|0|30|1|124|5|60",           // 30 February
        L"0|0|0|1|0|124|2|0",             // 2024-01-01 was a Monday
        L"0|0|0|1|0|124|1|5",             // day of the year
        L"0|0|0|1|0|124|1|0|9",           // a ninth field
        L"0|0|0|1|0|124|1|0 ",
        L"0|-1|0|1|0|124|1|0",
        L"0|0|0|1|0|8100|1|0",            // year 10000
        L"0||0|1|0|124|1|0",
    };
    const CNavTime original(2024, 7, 1, 12, 0, 0, 0);
    for (const wchar_t* text : bad) {
        // Starts from a valid time, so a field written before the damage is noticed would show as
        // a difference.
        CNavTime time = original;
        EXPECT_FALSE(time.deserialize(text)) << text;
        EXPECT_EQ(time, original) << text;
    }
    CNavTime time = original;
    EXPECT_FALSE(time.deserialize(nullptr));
}

TEST(CNavTime, SerializeNeedsRoomAndAValidTime) {
    // The "x" shows that a failed call empties the buffer rather than leaving old or partial text.
    wchar_t buffer[8] = L"x";
    EXPECT_FALSE(CNavTime(2024, 7, 1, 12, 0, 0, 0).serialize(buffer, 8));
    EXPECT_STREQ(buffer, L"");
    EXPECT_FALSE(CNavTime().serialize(buffer, 8));
    EXPECT_FALSE(CNavTime(2024, 7, 1, 12, 0, 0, 0).serialize(nullptr, 8));
}

TEST(CNavTime, ConstructionAndValidity) {
    EXPECT_FALSE(CNavTime().IsValid());
    EXPECT_EQ(CNavTime(int64_t{1719835200}), CNavTime(2024, 7, 1, 12, 0, 0, 0));
    EXPECT_EQ(CNavTime(int64_t{0}), CNavTime(1970, 1, 1, 0, 0, 0, 0));
    // One second before 1970 is 23:59:59 on Wednesday, 31 December 1969, so negative seconds count
    // backwards correctly.
    const CNavTime before1970(int64_t{-1});
    EXPECT_EQ(Serialized(before1970), L"59|59|23|31|11|69|3|364");
    // Seconds are 64-bit: past 2038.
    EXPECT_EQ(CNavTime(int64_t{4102444800}), CNavTime(2100, 1, 1, 0, 0, 0, 0));

    const int invalid[][6] = {
        {2024, 0, 1, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {1899, 12, 31, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, -1, 0, 0},
    };
    for (const auto& f : invalid) {
        EXPECT_FALSE(CNavTime(f[0], f[1], f[2], f[3], f[4], f[5], 0).IsValid()) << f[0] << "-" << f[1] << "-" << f[2];
    }
    // The extreme values lie far outside the year range and must be refused without overflowing on
    // the way.
    EXPECT_FALSE(CNavTime(INT64_MAX).IsValid());
    EXPECT_FALSE(CNavTime(INT64_MIN).IsValid());
}

TEST(CNavTime, DifferencesAndSpans) {
    // 366 days of 2024 plus 31 + 28 + 31 days of 2025 make 456.
    const CNavTimeSpan span = CNavTime(2025, 4, 1, 0, 0, 0, 0) - CNavTime(2024, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(span, CNavTimeSpan(456, 0, 0, 0));
    EXPECT_GT(CNavTime(2025, 4, 1, 0, 0, 1, 0) - CNavTime(2024, 1, 1, 0, 0, 0, 0), span);
    EXPECT_LT(CNavTime(2024, 1, 1, 0, 0, 0, 0) - CNavTime(2025, 4, 1, 0, 0, 0, 0), CNavTimeSpan(0u));

    // 93600 seconds are 86400 + 7200, one day and two hours; GetHours gives the remainder, not the
    // total.
    const CNavTimeSpan dayAndTwo(93600u);
    EXPECT_EQ(dayAndTwo.GetDays(), 1);
    EXPECT_EQ(dayAndTwo.GetHours(), 2);
    EXPECT_EQ(CNavTimeSpan(1, 2, 0, 0), dayAndTwo);
}

TEST(CNavTime, AddingASpanCarriesIntoTheNextDay) {
    // 5400 seconds are an hour and a half, so 23:00 becomes 00:30 and the weekday and day of the
    // year have to follow.
    const CNavTime later = CNavTime(2024, 12, 31, 23, 0, 0, 0) + CNavTimeSpan(5400u);
    EXPECT_EQ(later, CNavTime(2025, 1, 1, 0, 30, 0, 0));
    EXPECT_EQ(later.GetDayOfWeek(), 3);  // Wednesday
    EXPECT_EQ(later.GetDayOfYear(), 0);
    const CNavTime leap = CNavTime(2024, 2, 28, 23, 0, 0, 0) + CNavTimeSpan(5400u);
    EXPECT_EQ(Serialized(leap), L"0|30|0|29|1|124|4|59");

    // Three ways to an invalid sum: an invalid start, a step past year 9999, and a span too large
    // to add.
    EXPECT_FALSE((CNavTime() + CNavTimeSpan(1u)).IsValid());
    EXPECT_FALSE((CNavTime(9999, 12, 31, 23, 59, 59, 0) + CNavTimeSpan(1u)).IsValid());
    EXPECT_FALSE((CNavTime(2024, 1, 1, 0, 0, 0, 0) + CNavTimeSpan::FromSeconds(INT64_MAX)).IsValid());
}

TEST(CNavTime, Ordering) {
    const CNavTime a(2024, 7, 1, 12, 0, 0, 0);
    const CNavTime b(2024, 7, 1, 12, 0, 1, 0);
    EXPECT_LT(a, b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, CNavTime(int64_t{1719835200}));
    // An empty time sorts before this valid one and equals another empty one.
    EXPECT_LT(CNavTime(), a);
    EXPECT_EQ(CNavTime(), CNavTime());
}

}  // namespace
