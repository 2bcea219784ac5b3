/*
 * Measures distances on the matcher's current area as if it were flat, stretching each axis by its
 * own factor, and builds the squares that serve as such areas. The single instance supplies the
 * scale and rectangle to the free functions, so their results change whenever either is set.
 */
#include "engine/positioning/matcher/AreaMetric.h"

#include <cmath>

#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoOffset.h"
#include "foundation/geo/PlanarGeometry.h"

AreaMetric& AreaMetric::Instance() {
    static AreaMetric metric;
    return metric;
}

void AreaMetric::Reset() {
    scale_ = kInitialScale;
    rect_ = AreaBoundsAround(GeoPoint{}, kInitialScale / 2);
}

float AreaMetric::Distance(GeoPoint p, GeoPoint q) const {
    const float spanX = rect_.x1 - rect_.x0;
    const float spanY = rect_.y1 - rect_.y0;
    // A zero span would divide by zero below.
    const bool usable = spanX != 0.0f && spanY != 0.0f && std::isfinite(spanX) && std::isfinite(spanY);
    if (!usable) return static_cast<float>(GeoDistanceFlat(p, q.x, q.y));
    const float s = static_cast<float>(scale_);
    // At scale 400, a quarter of the rectangle's width counts as 100.
    const float dx = (q.x - p.x) * s / spanX;
    const float dy = (q.y - p.y) * s / spanY;
    return std::sqrt(dx * dx + dy * dy);
}

GeoRect AreaBoundsAround(GeoPoint centre, int32_t halfSize) {
    GeoRect rect;
    GeoOffsetPoint(centre.x, centre.y, -halfSize, -halfSize, rect.x0, rect.y0);
    GeoOffsetPoint(centre.x, centre.y, halfSize, halfSize, rect.x1, rect.y1);
    return rect;
}

float AreaDistanceToSegment(GeoPoint p, const RoadSegment& segment) {
    return AreaDistance(ClosestPointOnSegment(p, segment.start, segment.end), p);
}
