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
};
