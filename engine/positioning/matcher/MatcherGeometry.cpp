/*
 * Provides the heading, null position and polyline arithmetic, without any state of its own.
 */
#include "engine/positioning/matcher/MatcherGeometry.h"

#include <cmath>
#include <cstdlib>

#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/PlanarGeometry.h"

// Example: 350 and 10 differ by 340, which folds to 20. The inputs must not be more than 360
// apart, or the result turns negative.
int HeadingDifference(int a, int b) {
    const int d = std::abs(a - b);
    return d <= 180 ? d : 360 - d;
}

bool IsNullPosition(GeoPoint p) {
    // fmod instead of an integer cast: a wild coordinate must not overflow the cast.
    return std::fmod(std::trunc(p.x), 360.0f) == 0.0f && std::fmod(std::trunc(p.y), 90.0f) == 0.0f;
}

size_t NearestPiece(GeoPoint p, const std::vector<GeoPoint>& polyline) {
    return NearestSegmentEnd(p, polyline.data(), polyline.data() + polyline.size());
}

double RemainingLength(GeoPoint p, const std::vector<GeoPoint>& polyline) {
    if (polyline.size() < 2) return 0.0;
    size_t k = NearestPiece(p, polyline);
    // Index 0 names no piece, so the first piece is measured when the first point is nearest.
    if (k == 0) k = 1;
    GeoPoint from = ClosestPointOnSegment(p, polyline[k - 1], polyline[k]);
    double length = 0.0;
    for (size_t i = k; i < polyline.size(); ++i) {
        length += GeoDistance(from.x, from.y, polyline[i].x, polyline[i].y);
        from = polyline[i];
    }
    return length;
}
