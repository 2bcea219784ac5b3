#pragma once
// One element found along a route: its distance to the polylines, how far along its
// polyline the nearest point lies, which polyline, and the side (1 right, 0 left or on it).
#include <cstdint>

struct AlongRouteHit {
    int32_t elementId = 0;
    double distance = 0.0;
    double along = 0.0;
    int32_t polyline = 0;
    int32_t side = 0;
};
