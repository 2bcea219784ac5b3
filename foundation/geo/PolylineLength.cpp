/*
 * Measures how much of a polyline lies before and after the point nearest to p. The split point is
 * found in the plane, in degrees, and the lengths are summed as great-circle metres. Both length
 * functions split through NearestOn, so for the same p their results add up to the whole line,
 * apart from rounding.
 */
#include "foundation/geo/PolylineLength.h"

#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

double Distance(GeoPoint a, GeoPoint b) { return GeoDistance(a.x, a.y, b.x, b.y); }

// The nearest segment (at least 1) and the nearest point on it.
size_t NearestOn(GeoPoint p, const GeoPoint* begin, const GeoPoint* end, GeoPoint& q) {
    size_t i = PolylineNearestSegment(p, begin, end);
    // Index 0 would make begin[i - 1] reach before the array.
    if (i == 0) i = 1;
    q = ClosestPointOnSegment(p, begin[i - 1], begin[i]);
    return i;
}

}  // namespace

size_t PolylineNearestSegment(GeoPoint p, const GeoPoint* begin, const GeoPoint* end) {
    return NearestSegmentEnd(p, begin, end);
}

// A polyline of fewer than two points has no length on either side.
double PolylineLengthToEnd(GeoPoint p, const GeoPoint* begin, const GeoPoint* end) {
    if (begin == nullptr || end - begin < 2) return 0.0;
    GeoPoint q;
    const size_t i = NearestOn(p, begin, end, q);
    const size_t n = static_cast<size_t>(end - begin);
    double length = Distance(q, begin[i]);
    // With four vertices and i = 2 this adds only the segment from vertex 2 to vertex 3.
    for (size_t j = i + 1; j < n; ++j) length += Distance(begin[j - 1], begin[j]);
    return length;
}

double PolylineLengthFromStart(GeoPoint p, const GeoPoint* begin, const GeoPoint* end) {
    if (begin == nullptr || end - begin < 2) return 0.0;
    GeoPoint q;
    const size_t i = NearestOn(p, begin, end, q);
    double length = Distance(q, begin[i - 1]);
    // Stops before the unsigned j could wrap below 0; for i = 1 it does not run.
    for (size_t j = i - 1; j >= 1; --j) length += Distance(begin[j - 1], begin[j]);
    return length;
}
