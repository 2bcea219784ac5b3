#pragma once
// A duration in whole seconds; may be negative (the difference of two times).
#include <compare>
#include <cstddef>
#include <cstdint>

#include "libs/hwabstraction/HwZorvatApi.h"

class HW_ZORVAT_API CNavTimeSpan {
public:
    CNavTimeSpan() = default;
    explicit CNavTimeSpan(unsigned seconds) : seconds_(seconds) {}
    CNavTimeSpan(long days, int hours, int minutes, int seconds);
    static CNavTimeSpan FromSeconds(int64_t seconds);

    int64_t GetTotalSeconds() const { return seconds_; }
    // Whole days, and the whole hours within the last day (both with the span's sign).
    int64_t GetDays() const { return seconds_ / 86400; }
    int GetHours() const { return static_cast<int>(seconds_ / 3600 % 24); }
    int GetMinutes() const { return static_cast<int>(seconds_ / 60 % 60); }

    // "%d" days, "%H" hours in the day (two digits), "%h" the same unpadded, "%M" minutes
    // (two digits), "%%"; anything else is copied. A negative span is "-" and its
    // absolute value. False when the buffer is null, empty or too short (the text is cut).
    bool Format(wchar_t* buffer, size_t length, const wchar_t* pattern) const;

    auto operator<=>(const CNavTimeSpan&) const = default;

private:
    int64_t seconds_ = 0;
};
