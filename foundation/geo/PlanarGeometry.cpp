/*
 * Handles float points as plane coordinates: projection onto a segment, and on top of it the
 * search for the nearest segment of a polyline.
 */
#include "foundation/geo/PlanarGeometry.h"

GeoPoint ClosestPointOnSegment(GeoPoint p, GeoPoint a, GeoPoint b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = dx * dx + dy * dy;
    // t is the projection times the squared length, so the end tests need no division. For a = (0,
    // 0), b = (4, 0), p = (1, 3): t = 4, length = 16, f = 0.25, result (1, 0).
    const float t = (p.x - a.x) * dx + (p.y - a.y) * dy;
    if (length == 0.0f || t < 0.0f) return a;
    if (t > length) return b;
    const float f = t / length;
    return GeoPoint{a.x + dx * f, a.y + dy * f};
}

GeoPoint AddPoints(GeoPoint a, GeoPoint b) { return GeoPoint{a.x + b.x, a.y + b.y}; }

float SquaredDistance(GeoPoint p, GeoPoint q) {
    const float dx = p.x - q.x;
    const float dy = p.y - q.y;
    return dx * dx + dy * dy;
}

size_t NearestSegmentEnd(GeoPoint p, const GeoPoint* begin, const GeoPoint* end) {
    if (begin == nullptr || end - begin < 2) return 0;
    double best = SquaredDistance(p, *begin);
    size_t bestIndex = 0;
    const size_t count = static_cast<size_t>(end - begin);
    for (size_t i = 1; i < count; ++i) {
        const double d = SquaredDistance(p, ClosestPointOnSegment(p, begin[i - 1], begin[i]));
        // With <= a tie at the first vertex still moves the index from 0 to segment 1.
        if (d <= best) {
            best = d;
            bestIndex = i;
        }
    }
    return bestIndex;
}
