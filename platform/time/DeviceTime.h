#pragma once
// The device's own clock: the platform clock (UTC) plus the device offset that setting
// the time leaves, and its time zone rule. Both are kept in the registry (key
// kDeviceTimeKey), never applied to the host's clock.
#include <cstdint>
#include <string>

namespace platform {

inline constexpr wchar_t kDeviceTimeKey[] = L"Time";
inline constexpr wchar_t kDeviceTimeZoneValue[] = L"ZoneRule";
inline constexpr wchar_t kDeviceClockOffsetValue[] = L"ClockOffsetMs";

// Milliseconds since 1970-01-01 UTC on the device's clock.
int64_t DeviceUtcMs();
// The zone offset (east positive, seconds) in force at that UTC moment; 0 without a zone.
int32_t DeviceZoneOffsetAt(int64_t utcSeconds);
int64_t DeviceLocalMs();

// False, nothing stored, for an invalid rule or when the registry cannot save it.
[[nodiscard]] bool SetDeviceTimeZone(const std::wstring& rule);
// The stored rule; empty when none is set (the device then runs on UTC).
std::wstring GetDeviceTimeZone();

// Moves the device clock so that it reads `utcMs` now; false when it cannot be stored.
[[nodiscard]] bool SetDeviceUtcMs(int64_t utcMs);

}  // namespace platform
