#pragma once
// A geographic point in millionths of a degree: x is the longitude, y the latitude.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"

struct GeoPointMicro {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const GeoPointMicro&) const = default;

    // Each value times 0.000001 in double precision, narrowed to float.
    GeoPoint ToGeoPoint() const;
    // Each value times 1,000,000, rounded half away from zero.
    static GeoPointMicro FromGeoPoint(GeoPoint point);
};

// Degrees to millionths, rounded half away from zero.
int32_t DegreesToMicro(float degrees);
