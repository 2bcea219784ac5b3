#pragma once
// Lengths along a polyline (its points from begin to end) before and after the point
// of it nearest to P, in metres on the sphere.
#include <cstddef>

#include "foundation/geo/GeoPoint.h"

// Index i (1 .. n - 1) of the segment from vertex i - 1 to vertex i nearest to P in the
// plane; 0 for fewer than two vertices; ties go to the later segment.
size_t PolylineNearestSegment(GeoPoint p, const GeoPoint* begin, const GeoPoint* end);

double PolylineLengthToEnd(GeoPoint p, const GeoPoint* begin, const GeoPoint* end);
double PolylineLengthFromStart(GeoPoint p, const GeoPoint* begin, const GeoPoint* end);
