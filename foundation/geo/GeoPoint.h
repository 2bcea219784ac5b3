#pragma once
// A geographic point in degrees: x is the longitude, y the latitude.

struct GeoPoint {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const GeoPoint&) const = default;
};
