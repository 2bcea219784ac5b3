/*
 * Converts points between float degrees and integer millionths of a degree; FromGeoPoint rounds
 * both values through DegreesToMicro.
 */
#include "foundation/geo/GeoPointMicro.h"

#include "foundation/geo/GeoConstants.h"

namespace {

constexpr double kMicrosPerDegree = 1000000.0;

}  // namespace

int32_t DegreesToMicro(float degrees) {
    const double scaled = static_cast<double>(degrees) * kMicrosPerDegree;
    // The cast cuts toward zero, so the half is added first: -2.5 becomes -3.0, then -3.
    return static_cast<int32_t>(degrees < 0.0f ? scaled - 0.5 : scaled + 0.5);
}

GeoPoint GeoPointMicro::ToGeoPoint() const {
    return GeoPoint{static_cast<float>(x * kDegreesPerMicro), static_cast<float>(y * kDegreesPerMicro)};
}

GeoPointMicro GeoPointMicro::FromGeoPoint(GeoPoint point) {
    return GeoPointMicro{DegreesToMicro(point.x), DegreesToMicro(point.y)};
}
