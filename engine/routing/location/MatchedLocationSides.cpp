/*
 * Tells on which side of a shape a location's original point lies. The route operations fetch an
 * item's shape through an iterator and, like the first and last variants, end in GetSideOfShape.
 * That method lets a side stored with the address decide first, and otherwise SideOfSegment
 * compares the input point with the segment at the matched point. Left and right follow the order
 * of the shape's points, so the same shape reversed swaps them.
 */
#include <cmath>
#include <limits>

#include "engine/routing/location/LocationRoute.h"
#include "engine/routing/location/MatchedLocation.h"
#include "foundation/geo/GeoDistance.h"

namespace {

// 2^-23: a matched point this close (in degrees, |dx| + |dy|) to an end vertex lies on it.
constexpr double kAtVertex = 1.1920928955078125e-07;

double ManhattanDegrees(GeoPoint a, GeoPoint b) {
    return std::fabs(static_cast<double>(a.x) - b.x) + std::fabs(static_cast<double>(a.y) - b.y);
}

// The segment (its first vertex) against which the side of a matched point is taken.
size_t ChooseSegment(const std::vector<GeoPoint>& shape, GeoPoint matched) {
    // Needs at least two points, which GetSideOfShape checks. The last vertex is tested first, so
    // on a closed shape a match at the shared vertex takes the last segment.
    const size_t n = shape.size();
    if (ManhattanDegrees(matched, shape[n - 1]) < kAtVertex) return n - 2;
    if (ManhattanDegrees(matched, shape[0]) < kAtVertex) return 0;
    size_t nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (size_t i = 0; i < n; ++i) {
        const double d = ManhattanDegrees(matched, shape[i]);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest == 0) return 0;
    if (nearest == n - 1) return n - 2;
    // Of the two segments at the nearest vertex the longer one is taken. With nearest 2, a segment
    // before it of 0.003 and one after it of 0.001, the answer is 1; equal lengths give the
    // segment after.
    const double after = ManhattanDegrees(shape[nearest], shape[nearest + 1]);
    const double before = ManhattanDegrees(shape[nearest - 1], shape[nearest]);
    return after < before ? nearest - 1 : nearest;
}

}  // namespace

RoadSide MatchedLocation::SideOfSegment(const std::vector<GeoPoint>& shape, GeoPoint input, GeoPoint matched) {
    if (GeoDistanceFlat(input, matched.x, matched.y) < kOnRoadMetres) return RoadSide::OnRoad;
    const size_t s = ChooseSegment(shape, matched);
    const GeoPoint a = shape[s];
    const GeoPoint b = shape[s + 1];
    // The original point is used because the matched one lies on the line and has no side. For a =
    // (0, 0), b = (1, 0) and input (0.5, 0.1) the product is 0.1 * 1 - 0.5 * 0 = 0.1, which is
    // Left: north of an eastward segment.
    const float cross = (input.y - a.y) * (b.x - a.x) - (input.x - a.x) * (b.y - a.y);
    if (cross < 0.0f) return RoadSide::Right;
    if (cross > 0.0f) return RoadSide::Left;
    return RoadSide::OnRoad;
}

RoadSide MatchedLocation::GetSideOfShape(size_t index, const std::vector<GeoPoint>& points) const {
    // A stored address side answers for any index and any shape, even an empty one.
    if (address_) {
        if (address_->side == AddressPosition::kRight) return RoadSide::Right;
        if (address_->side == AddressPosition::kLeft) return RoadSide::Left;
    }
    // inputs_ can be shorter than positions_, as vehicle positions store no input, so both are
    // checked.
    if (index >= GetPositionCount() || points.size() < 2 || index >= inputs_.size()) return RoadSide::Unknown;
    return SideOfSegment(points, inputs_[index], positions_[index].matched);
}

RoadSide MatchedLocation::RouteItemSide(size_t index, LocationRouteIterator* it) const {
    if (it == nullptr || !it->IsValid()) return RoadSide::Unknown;
    std::vector<GeoPoint> shape;
    if (!it->GetItemShape(shape)) return RoadSide::Unknown;
    return GetSideOfShape(index, shape);
}

RoadSide MatchedLocation::GetSideAlongRoute(size_t index, const LocationRoute& route) const {
    // The temporary iterator lives until the call returns. The side is taken against the item a
    // new iterator stands on, whatever the index.
    return RouteItemSide(index, route.CreateIterator().get());
}

RoadSide MatchedLocation::GetFirstSideAlongRoute(const LocationRoute& route) const {
    return RouteItemSide(0, route.CreateIterator().get());
}

RoadSide MatchedLocation::GetFirstSideOfShape(const std::vector<GeoPoint>& points) const {
    return GetSideOfShape(0, points);
}

RoadSide MatchedLocation::GetLastSideAlongRoute(const LocationRoute& route) const {
    std::unique_ptr<LocationRouteIterator> it = route.CreateIterator();
    if (!it) return RoadSide::Unknown;
    while (it->IsValid()) it->Next();
    // The loop stops past the last item, so one step back is needed to stand on it.
    it->Previous();
    return RouteItemSide(GetPositionCount() - 1, it.get());
}

RoadSide MatchedLocation::GetLastSideOfShape(const std::vector<GeoPoint>& points) const {
    // With no position the index wraps to the largest value and answers no side.
    return GetSideOfShape(GetPositionCount() - 1, points);
}
