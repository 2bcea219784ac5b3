/*
 * Converts between the platform's millisecond clocks and CNavTime, which is built from whole
 * seconds. Reading goes through FromMs; setting turns local time into UTC with the stored zone
 * rule.
 */
#include "libs/hwabstraction/NavClock.h"

#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeZone.h"
#include "platform/time/CivilTime.h"
#include "platform/time/DeviceTime.h"
#include "platform/time/TimeZoneRule.h"

namespace {

constexpr int64_t kMsPerSecond = 1000;

bool FromMs(int64_t ms, CNavTime& time) {
    // Rounded down, not towards zero: -1 ms belongs to second -1, not 0. An invalid result leaves
    // the caller's time untouched.
    const CNavTime now(platform::FloorDiv(ms, kMsPerSecond));
    if (!now.IsValid()) return false;
    time = now;
    return true;
}

}  // namespace

inline namespace hwzorvat {

bool GetLocalNavTime(CNavTime& time) { return FromMs(platform::DeviceLocalMs(), time); }

bool GetGMTNavTime(CNavTime& time) { return FromMs(platform::DeviceUtcMs(), time); }

bool SetTimezone(const CNavTimeZone& zone) { return zone.IsValid() && platform::SetDeviceTimeZone(zone.GetRule()); }

bool SetLocalNavTime(const CNavTime& local) {
    if (!local.IsValid()) return false;
    platform::TimeZoneRule rule;
    const std::wstring text = platform::GetDeviceTimeZone();
    // With no zone stored the default rule applies; a text that cannot be parsed fails before the
    // clock is set.
    if (!text.empty() && !rule.Parse(text)) return false;
    return platform::SetDeviceUtcMs(rule.LocalToUtc(local.GetTime()) * kMsPerSecond);
}

}  // namespace hwzorvat
