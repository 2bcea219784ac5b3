#pragma once
// Where a marker sits on a line: the point of a polyline nearest to a given point, by the
// flat distance in metres. A marker never sits on an end of a line of two or more points:
// when the nearest point is the first or the last vertex, the middle of the first or the
// last segment is taken instead.
#include <span>

#include "foundation/geo/GeoPoint.h"

// p for an empty polyline, the vertex of a single-vertex one. Of equally near points the
// earlier one along the line wins.
GeoPoint NearestPolylinePoint(GeoPoint p, std::span<const GeoPoint> polyline);
