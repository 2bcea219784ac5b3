/*
 * Converts float degrees to int32 millionths, rounding halves away from zero, once out-of-range
 * values have been rejected or clamped.
 */
#include "engine/mapdb/network/MicroDegrees.h"

#include <cmath>

namespace {

// 2000 degrees become 2,000,000,000, which still fits below the int32 maximum of 2,147,483,647.
constexpr float kLimit = 2000.0f;

bool IsCoordinate(float v) { return std::fabs(v) <= kLimit; }  // false for NaN

int32_t Micro(float degrees) {
    const double scaled = static_cast<double>(degrees) * 1000000.0;
    return static_cast<int32_t>(degrees < 0.0f ? scaled - 0.5 : scaled + 0.5);
}

float Clamp(float v) {
    // NaN fails both comparisons below and would pass through unclamped.
    if (std::isnan(v)) return 0.0f;
    return v < -kLimit ? -kLimit : (v > kLimit ? kLimit : v);
}

}  // namespace

bool ToMicroChecked(GeoPoint p, GeoPointMicro& out) {
    if (!IsCoordinate(p.x) || !IsCoordinate(p.y)) return false;
    out = GeoPointMicro{Micro(p.x), Micro(p.y)};
    return true;
}

GeoRectMicro ToMicroClamped(const GeoRect& r) {
    return GeoRectMicro{Micro(Clamp(r.x0)), Micro(Clamp(r.y0)), Micro(Clamp(r.x1)), Micro(Clamp(r.y1))};
}
