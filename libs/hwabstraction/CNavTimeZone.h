#pragma once
// A time zone from its rule text ("CET-1CEST,M3.5.0,M10.5.0/3"); see platform's
// TimeZoneRule for the form. An invalid text gives an invalid zone, which shifts nothing.
#include <cstdint>
#include <string>

#include "libs/hwabstraction/HwZorvatApi.h"
#include "platform/time/TimeZoneRule.h"

class HW_ZORVAT_API CNavTimeZone {
public:
    explicit CNavTimeZone(const std::wstring& rule);

    bool IsValid() const { return rule_.IsValid(); }
    const std::wstring& GetRule() const { return text_; }
    // Seconds east of UTC at that UTC moment; 0 for an invalid zone.
    int32_t GetOffsetAt(int64_t utcSeconds) const { return rule_.UtcOffsetAt(utcSeconds); }

private:
    std::wstring text_;
    platform::TimeZoneRule rule_;
};
