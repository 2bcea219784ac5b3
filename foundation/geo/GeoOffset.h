#pragma once
// Moving a point by metres east (dx) and north (dy) on the sphere.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

// The latitude takes a round trip through radians in float arithmetic.
void GeoOffsetPoint(float lon, float lat, int32_t dx, int32_t dy, float& outLon, float& outLat);
// These two add the latitude offset to the latitude directly.
void GeoOffsetPointOf(GeoPoint p, int32_t dx, int32_t dy, float& outLon, float& outLat);
GeoPoint GeoOffsetPointF(GeoPoint p, float dx, float dy);

// From the centre moved by (-m, -m) to the centre moved by (m, m).
GeoRect GeoRectAround(GeoPoint centre, int32_t halfSize);
