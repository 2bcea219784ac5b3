/*
 * Works out the device's time on each call: the platform clock plus the stored offset, and for
 * local time also the zone offset at that moment. Setters write only the registry, so the next
 * read sees the change. The parsed rule is the only state held in memory.
 */
#include "platform/time/DeviceTime.h"

#include <mutex>

#include "platform/registry/Registry.h"
#include "platform/time/CivilTime.h"
#include "platform/time/Clock.h"
#include "platform/time/TimeZoneRule.h"

namespace platform {

namespace {

constexpr int64_t kMsPerSecond = 1000;

int64_t ClockUtcMs() {
    uint64_t fileTime = 0;
    if (!SystemTimeToFileTime(GetSystemTime(), fileTime)) return 0;
    return static_cast<int64_t>(fileTime / kFileTimePerMs) - kMsFrom1601To1970;
}

// The parsed rule of the stored text, parsed again only when the text changes.
TimeZoneRule CurrentRule() {
    static std::mutex mutex;
    static TimeZoneRule cached;
    const std::wstring text = GetDeviceTimeZone();
    std::lock_guard lock(mutex);
    if (text.empty()) return TimeZoneRule();
    // A failed Parse leaves the cached rule untouched, so bad text yields an invalid rule (offset
    // 0), not the previous zone.
    if (cached.Text() != text && !cached.Parse(text)) return TimeZoneRule();
    return cached;
}

}  // namespace

int64_t DeviceUtcMs() {
    const auto offset = RegistryGetNumber(kDeviceTimeKey, kDeviceClockOffsetValue);
    return ClockUtcMs() + static_cast<int64_t>(offset.value_or(0));
}

int32_t DeviceZoneOffsetAt(int64_t utcSeconds) { return CurrentRule().UtcOffsetAt(utcSeconds); }

int64_t DeviceLocalMs() {
    const int64_t utc = DeviceUtcMs();
    // Rounds down before 1970 too: -1 ms gives (-1 - 999) / 1000 = -1, where plain division gives
    // 0.
    const int64_t seconds = utc >= 0 ? utc / kMsPerSecond : (utc - (kMsPerSecond - 1)) / kMsPerSecond;
    return utc + static_cast<int64_t>(DeviceZoneOffsetAt(seconds)) * kMsPerSecond;
}

bool SetDeviceTimeZone(const std::wstring& rule) {
    TimeZoneRule parsed;
    if (!parsed.Parse(rule)) return false;
    return RegistrySetString(kDeviceTimeKey, kDeviceTimeZoneValue, rule);
}

std::wstring GetDeviceTimeZone() {
    return RegistryGetString(kDeviceTimeKey, kDeviceTimeZoneValue).value_or(std::wstring());
}

bool SetDeviceUtcMs(int64_t utcMs) {
    // Negative when the device runs behind the platform clock; DeviceUtcMs casts the stored value
    // back to signed.
    const int64_t offset = utcMs - ClockUtcMs();
    return RegistrySetQword(kDeviceTimeKey, kDeviceClockOffsetValue, static_cast<uint64_t>(offset));
}

}  // namespace platform
