/*
 * Projects a point onto each segment of a polyline and keeps the nearest projection.
 * ClosestPointOnSegment finds the candidates in plain degrees, while GeoDistanceFlat compares them
 * in metres.
 */
#include "foundation/geo/NearestPolylinePoint.h"

#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

// The middle of the segment from a to b.
GeoPoint Middle(GeoPoint a, GeoPoint b) { return AddPoints(a, GeoPoint{(b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f}); }

}  // namespace

GeoPoint NearestPolylinePoint(GeoPoint p, std::span<const GeoPoint> polyline) {
    if (polyline.empty()) return p;
    if (polyline.size() == 1) return polyline.front();
    GeoPoint best = polyline.front();
    double bestDistance = GeoDistanceFlat(best, p.x, p.y);
    for (size_t i = 1; i < polyline.size(); ++i) {
        const GeoPoint c = ClosestPointOnSegment(p, polyline[i], polyline[i - 1]);
        const double distance = GeoDistanceFlat(c, p.x, p.y);
        // Strictly nearer only: ties keep the earlier point.
        if (distance < bestDistance) {
            best = c;
            bestDistance = distance;
        }
    }
    const size_t last = polyline.size() - 1;
    // Ends are recognised by exact comparison, which works because a projection clamped to an end
    // returns that vertex unchanged. With two points both lines give the same middle.
    if (best == polyline.front()) best = Middle(polyline[0], polyline[1]);
    if (best == polyline[last]) best = Middle(polyline[last - 1], polyline[last]);
    return best;
}
