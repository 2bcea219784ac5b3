/*
 * Projects points onto link shapes and measures along them. SnapOntoShape takes the nearest point
 * over all segments and fills a whole LinkPosition, using OffsetAlongShape and ShapeLength for its
 * two lengths. DistanceToShape makes the same walk but gives only the distance, which suits
 * comparing many links.
 */
#include "engine/routing/location/ShapeMatching.h"

#include <algorithm>

#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/PlanarGeometry.h"
#include "foundation/geo/PolylineLength.h"

namespace {

GeoPoint Midpoint(GeoPoint a, GeoPoint b) { return GeoPoint{a.x + (b.x - a.x) * 0.5f, a.y + (b.y - a.y) * 0.5f}; }

}  // namespace

LinkPosition SnapOntoShape(GeoPoint p, const std::vector<GeoPoint>& shape, int32_t linkId, bool avoidEnds) {
    // Starting from the first vertex makes a one-point shape work without a segment. Later points
    // must be strictly nearer, so on a tie the earliest stays.
    GeoPoint c = shape.front();
    double best = GeoDistanceFlat(c, p.x, p.y);
    for (size_t i = 1; i < shape.size(); ++i) {
        const GeoPoint q = ClosestPointOnSegment(p, shape[i - 1], shape[i]);
        const double d = GeoDistanceFlat(q, p.x, p.y);
        if (d < best) {
            best = d;
            c = q;
        }
    }
    const size_t n = shape.size();
    if (n >= 2 && avoidEnds) {
        // A link's own position at an end vertex would be ambiguous with its neighbour's. A
        // point picked at the vertex stays there: its link is already chosen.
        if (c == shape.front()) c = Midpoint(shape[0], shape[1]);
        if (c == shape.back()) c = Midpoint(shape[n - 2], shape[n - 1]);
    }
    LinkPosition entry;
    entry.matched = c;
    entry.reference = shape.front();
    entry.linkId = linkId;
    // Measured after any move off an end vertex, so that offset and matched point agree. The
    // middle of a straight 100 m link gives offset 50 and shapeLength 100, leaving 50 m beyond the
    // position.
    entry.offset = static_cast<float>(OffsetAlongShape(c, shape));
    entry.tag = 0;
    entry.shapeLength = static_cast<float>(ShapeLength(shape));
    return entry;
}

double OffsetAlongShape(GeoPoint c, const std::vector<GeoPoint>& shape) {
    if (shape.size() < 2) return 0.0;
    return PolylineLengthFromStart(c, shape.data(), shape.data() + shape.size());
}

// An empty or one-point shape has length 0.
double ShapeLength(const std::vector<GeoPoint>& shape) {
    double sum = 0.0;
    for (size_t i = 1; i < shape.size(); ++i) sum += GeoDistance(shape[i - 1].x, shape[i - 1].y, shape[i].x, shape[i].y);
    return sum;
}

double DistanceToShape(GeoPoint p, const std::vector<GeoPoint>& shape) {
    double best = GeoDistance(p.x, p.y, shape[0].x, shape[0].y);
    for (size_t i = 1; i < shape.size(); ++i) {
        const GeoPoint q = ClosestPointOnSegment(p, shape[i - 1], shape[i]);
        best = std::min(best, GeoDistance(p.x, p.y, q.x, q.y));
    }
    return best;
}
