#pragma once
// A date and time over the C library's broken-down fields, without a zone of its own:
// GMT or local is the caller's knowledge. Years 1900 to 9999; anything outside makes an
// empty (invalid) time.
#include <compare>
#include <cstddef>
#include <cstdint>

#include "libs/hwabstraction/HwZorvatApi.h"

class CNavTimeSpan;
class CNavTimeZone;

class HW_ZORVAT_API CNavTime {
public:
    static constexpr int kMinYear = 1900;
    static constexpr int kMaxYear = 9999;

    CNavTime() = default;  // empty
    // Month 1-12, day 1-31; `dst` is accepted for the callers' sake and has no effect.
    CNavTime(int year, int month, int day, int hour, int minute, int second, int dst);
    // Seconds since 1970-01-01 00:00 UTC.
    explicit CNavTime(int64_t secondsSince1970);

    // 24-hour (true, the default) or 12-hour hours in Format, for every thread.
    static void set24Hours(bool twentyFourHours);

    bool IsValid() const { return valid_; }
    int GetYear() const { return year_ + 1900; }
    int GetMonth() const { return month_ + 1; }  // 1-12
    int GetDay() const { return day_; }
    int GetHour() const { return hours_; }
    int GetMinute() const { return minutes_; }
    int GetSecond() const { return seconds_; }
    int GetDayOfWeek() const { return weekday_; }  // 0 = Sunday
    int GetDayOfYear() const { return yearDay_; }  // 0-365
    int64_t GetTime() const;                       // seconds since 1970; 0 when empty

    // "%H" hours (two digits), "%h" hours unpadded, both 24- or 12-hour; "%M", "%S", "%d",
    // "%m" two digits; "%p" "AM"/"PM"; "%%". Anything else is copied. False when the
    // buffer is null, empty or too short (the text is cut), and for an empty time ("").
    bool Format(wchar_t* buffer, size_t length, const wchar_t* pattern) const;
    // The eight fields, seconds first: "%d|%d|%d|%d|%d|%d|%d|%d". False (and "") when empty
    // or when the buffer is too short.
    bool serialize(wchar_t* buffer, size_t size) const;
    // Reads that text back. False, time unchanged, unless it holds exactly eight numbers in
    // range that agree with each other (weekday and day of the year with the date).
    [[nodiscard]] bool deserialize(const wchar_t* text);

    CNavTime operator+(const CNavTimeSpan& span) const;
    // The time taken as GMT, shifted into the zone; an invalid zone changes nothing.
    CNavTime operator+(const CNavTimeZone& zone) const;
    CNavTime& operator+=(const CNavTimeZone& zone);
    CNavTimeSpan operator-(const CNavTime& other) const;

    bool operator==(const CNavTime& other) const;
    std::strong_ordering operator<=>(const CNavTime& other) const;

private:
    // Fills every field from seconds since 1970; empty when outside the years.
    void SetFromSeconds(int64_t secondsSince1970);

    int32_t seconds_ = 0;
    int32_t minutes_ = 0;
    int32_t hours_ = 0;
    int32_t day_ = 0;
    int32_t month_ = 0;  // 0-11
    int32_t year_ = 0;   // since 1900
    int32_t weekday_ = 0;
    int32_t yearDay_ = 0;
    bool valid_ = false;
};
