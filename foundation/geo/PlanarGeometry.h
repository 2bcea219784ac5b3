#pragma once
// Plane geometry on float points; geographic points in degrees are taken as plane
// coordinates without any correction for the earth's curvature.
#include <cstddef>

#include "foundation/geo/GeoPoint.h"

// The point of segment AB nearest to P, in float arithmetic; A for a zero-length segment.
GeoPoint ClosestPointOnSegment(GeoPoint p, GeoPoint a, GeoPoint b);

// {a.x + b.x, a.y + b.y}.
GeoPoint AddPoints(GeoPoint a, GeoPoint b);

// (Px - Qx)^2 + (Py - Qy)^2.
float SquaredDistance(GeoPoint p, GeoPoint q);

// Index i (1 .. count - 1) of the segment from point i - 1 to point i nearest to P; 0 for
// fewer than two points. Equal distances go to the later segment.
size_t NearestSegmentEnd(GeoPoint p, const GeoPoint* begin, const GeoPoint* end);
