#pragma once
// Rounding between the projections' hundredths of a pixel, doubles and whole pixels. Every
// conversion to int32 saturates (as the device's float conversions did) instead of leaving
// the range undefined, so far-away or untiltable points stay well defined. Inline: the
// projections call them for every point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

[[nodiscard]] inline int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Truncates toward zero; beyond the int32 range the nearest end, NaN gives 0.
[[nodiscard]] inline int32_t TruncToInt32(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int32_t>(value);
    if (value != value) return 0;
    return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

// Halves away from zero: trunc(v - 0.5) below 0, else trunc(v + 0.5). Written without a
// branch on the sign, which screen points make unpredictable; -0.0 gives 0 either way.
[[nodiscard]] inline int32_t RoundToInt(double value) { return TruncToInt32(value + std::copysign(0.5, value)); }

// Hundredths to pixels, halves away from zero: 149 -> 1, 150 -> 2, -150 -> -2. The +-50
// saturates, so (2147483647, 2147483647), the mark of an untiltable point, rounds safely.
[[nodiscard]] inline int32_t RoundHundredths(int32_t value) {
    const int64_t shifted = value > 0 ? static_cast<int64_t>(value) + 50 : static_cast<int64_t>(value) - 50;
    return ClampToInt32(shifted) / 100;
}

// In int64, clamped to the int32 range.
[[nodiscard]] inline int32_t SaturatingMultiply(int32_t value, int32_t factor) {
    return ClampToInt32(static_cast<int64_t>(value) * factor);
}
[[nodiscard]] inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return ClampToInt32(static_cast<int64_t>(a) + b);
}
