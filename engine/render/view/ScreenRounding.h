#pragma once
// Rounding between the projections' hundredths of a pixel, doubles and whole pixels. Every
// conversion to int32 saturates (as the device's float conversions did) instead of leaving
// the range undefined, so far-away or untiltable points stay well defined.
#include <cstdint>

// Hundredths to pixels, halves away from zero: 149 -> 1, 150 -> 2, -150 -> -2. The +-50
// saturates, so (2147483647, 2147483647), the mark of an untiltable point, rounds safely.
[[nodiscard]] int32_t RoundHundredths(int32_t value);

// Halves away from zero: trunc(v - 0.5) below 0, else trunc(v + 0.5).
[[nodiscard]] int32_t RoundToInt(double value);

// Truncates toward zero; beyond the int32 range the nearest end, NaN gives 0.
[[nodiscard]] int32_t TruncToInt32(double value);

// value * factor in int64, clamped to the int32 range.
[[nodiscard]] int32_t SaturatingMultiply(int32_t value, int32_t factor);
