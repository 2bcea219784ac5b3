#pragma once
// The backlight driver's day and night question: where and when the fix was taken, in the
// driver's units. The record is 24 bytes, little-endian: latitude and longitude (4 each),
// height (2), 2 padding bytes (0), the offset 16 of the time block (4; the device's 32-bit
// address of it cannot hold a pointer here), then month, day, hour and minute (UTC, 2 each).
#include <array>
#include <cstdint>
#include <optional>

#include "platform/drivers/BacklightDriver.h"

struct GPSPositionData;

using DayNightRequest = std::array<uint8_t, platform::kDayNightRequestWithTimeSize>;

// Degrees in 1/2560 arc-second, worked out in single precision with each part truncated
// toward zero; none for an angle that is no position (not finite or beyond 180 degrees).
std::optional<int32_t> DegreesToDriverUnits(float degrees);

// None when the record's angles are no position.
std::optional<DayNightRequest> BuildDayNightRequest(const GPSPositionData& data);
