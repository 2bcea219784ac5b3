#pragma once
// A geographic rectangle in degrees: west, south, east, north.
#include "foundation/geo/GeoPoint.h"

struct GeoRectMicro;

struct GeoRect {
    float x0 = 0.0f;  // west
    float y0 = 0.0f;  // south
    float x1 = 0.0f;  // east
    float y1 = 0.0f;  // north

    bool operator==(const GeoRect&) const = default;

    // ((x0 + x1) * 0.5, (y0 + y1) * 0.5) in float arithmetic.
    GeoPoint Center() const;
    // Widens by dx on both sides along x and by dy along y; negative values shrink.
    void Inflate(float dx, float dy);
    // Widens just enough to hold the point.
    void Extend(const GeoPoint& point);
    // Becomes the bounding rectangle of itself and the other.
    void Unite(const GeoRect& other);
    // Each value times 1000000, a half rounded away from zero.
    GeoRectMicro ToMicroDegrees() const;
    // True when all four values are 0.
    bool IsZero() const;
    bool IsNull() const { return IsZero(); }
    // Swaps the corners where needed so that x0 <= x1 and y0 <= y1.
    void Normalize();
    // True when the rectangles share a point; touching edges count.
    bool Intersects(const GeoRect& other) const;
};
