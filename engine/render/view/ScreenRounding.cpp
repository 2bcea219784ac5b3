/*
 * Brings doubles, hundredths of a pixel and 64-bit products into int32, saturating at the ends of
 * the range instead of wrapping.
 */
#include "engine/render/view/ScreenRounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

int32_t Clamp32(int64_t value) { return static_cast<int32_t>(std::clamp(value, kInt32Min, kInt32Max)); }

}  // namespace

int32_t RoundHundredths(int32_t value) {
    const int64_t shifted = value > 0 ? static_cast<int64_t>(value) + 50 : static_cast<int64_t>(value) - 50;
    return Clamp32(shifted) / 100;
}

int32_t RoundToInt(double value) { return TruncToInt32(value < 0 ? value - 0.5 : value + 0.5); }

int32_t TruncToInt32(double value) {
    // NaN fails both comparisons below and would reach the cast, whose result is undefined for it,
    // so it has to be answered first.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(kInt32Min)) return static_cast<int32_t>(kInt32Min);
    if (value >= static_cast<double>(kInt32Max)) return static_cast<int32_t>(kInt32Max);
    return static_cast<int32_t>(value);
}

int32_t SaturatingMultiply(int32_t value, int32_t factor) {
    return Clamp32(static_cast<int64_t>(value) * factor);
}
