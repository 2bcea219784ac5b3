/*
 * Converts between calendar dates and day counts by pure integer arithmetic. DaysFromCivil and
 * CivilFromDays are inverses that share 400-year eras of 146097 days and a year starting in March.
 * Neither checks its input, so callers validate month and day first, for instance with
 * DaysInMonth.
 */
#pragma once
// Calendar arithmetic on the proleptic Gregorian calendar, in whole days since
// 1970-01-01. Pure functions.
#include <cstdint>

namespace platform {

// File times count 100 ns steps since 1601-01-01 UTC.
constexpr uint64_t kFileTimePerMs = 10000;
constexpr int64_t kMsFrom1601To1970 = 11644473600000LL;

struct CivilDate {
    int64_t year;
    unsigned month;  // 1..12
    unsigned day;    // 1..31
};

constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, so the result is
    // 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

constexpr CivilDate CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

constexpr bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// 0 for a month outside 1..12.
constexpr unsigned DaysInMonth(int64_t y, unsigned m) {
    constexpr unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// 0 = Sunday; 1970-01-01 was a Thursday.
constexpr unsigned WeekdayFromDays(int64_t days) {
    // The remainder takes the sign of the dividend, so day -5 gives -1, which becomes 6, a
    // Saturday.
    const int64_t w = (days + 4) % 7;
    return static_cast<unsigned>(w < 0 ? w + 7 : w);
}

// Division rounding toward negative infinity.
constexpr int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t q = value / divisor;
    // Truncation is one too high only for an inexact quotient with differing signs: -7 / 2 gives
    // -3, corrected to -4.
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? q - 1 : q;
}

}  // namespace platform
