#pragma once
// Conversions between the device clock, seconds counts and calendar fields.
#include <cstdint>
#include <optional>

// The calendar fields of one instant; the two trailing fields are always 0.
struct CalendarTime {
    int32_t second = 0;
    int32_t minute = 0;
    int32_t hour = 0;
    int32_t day = 0;    // 1-31
    int32_t month = 0;  // 1-12
    int32_t year = 0;
    int32_t dayOfWeek = 0;  // 0 Sunday
    int32_t reserved[2] = {0, 0};
};

// Seconds since 1970-01-01 00:00 on the device's local clock (local time, not UTC); the
// low 32 bits also go to low when it is given.
int64_t GetCurrentUnixTime(uint32_t* low = nullptr);

// The instant that many seconds after 1601-01-01 00:00 (the file-time epoch); empty for
// a null pointer. A value of its own per call.
std::optional<CalendarTime> SecondsToCalendar(const uint32_t* seconds);

double AbsDifference(uint32_t a, uint32_t b);
