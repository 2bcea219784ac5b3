#pragma once
// A geographic rectangle in millionths of a degree: west, south, east, north.
#include <cstdint>

#include "foundation/geo/GeoPointMicro.h"

struct GeoRect;

struct GeoRectMicro {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;

    bool operator==(const GeoRectMicro&) const = default;

    // ((x0 + x1) / 2, (y0 + y1) / 2), each division truncating toward zero.
    GeoPointMicro Center() const;
    // Each value times 0.000001 in double precision, narrowed to float.
    GeoRect ToGeoRect() const;
};
