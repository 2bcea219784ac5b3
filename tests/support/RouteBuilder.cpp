/*
 * Writes links into a mini map and collects route elements over them; Build then hands a copy of
 * those elements to a fake calculation. The road graph is shared rather than copied, so junctions
 * entered after Build still reach the calculation. Units does the rounding for written links and
 * for Rounded alike, which keeps the two in step.
 */
#include "tests/support/RouteBuilder.h"

#include <cmath>
#include <new>

namespace testsupport {

namespace {

constexpr double kUnitsPerDegree = 100000.0;

std::pair<int32_t, int32_t> Units(GeoPoint p) {
    return {static_cast<int32_t>(std::lround(p.x * kUnitsPerDegree)),
            static_cast<int32_t>(std::lround(p.y * kUnitsPerDegree))};
}

}  // namespace

// The query is recorded before the lists are appended, so LastQuery shows it as it came in. The
// key is directional: (5, 9) does not answer (9, 5). An unknown pair leaves the query's lists
// untouched.
bool FakeRoadGraph::GetJunctionLinks(JunctionQuery& query, int vehicleType) const {
    ++queries_;
    last_ = query;
    lastVehicle_ = vehicleType;
    const auto found = junctions.find({query.entryLinkId, query.exitLinkId});
    if (found == junctions.end()) return false;
    query.allowed.insert(query.allowed.end(), found->second.allowed.begin(), found->second.allowed.end());
    query.forbidden.insert(query.forbidden.end(), found->second.forbidden.begin(), found->second.forbidden.end());
    return true;
}

// For example 8.123456 becomes 812346 units, then 8123460 millionths, and comes back as 8.12346.
GeoPoint RouteBuilder::Rounded(GeoPoint p) {
    const auto [x, y] = Units(p);
    // The store keeps millionths of a degree.
    return GeoPoint{static_cast<float>(x * 10 * 1e-6), static_cast<float>(y * 10 * 1e-6)};
}

int32_t RouteBuilder::AddLink(const std::vector<GeoPoint>& points, uint32_t flags) {
    std::vector<std::pair<int32_t, int32_t>> units;
    for (const GeoPoint& p : points) units.push_back(Units(p));
    ElementDef written = Polyline(units, 3);
    written.flags = flags;
    map.elements.elements.push_back(written);
    // The new link is the last element: at index 3 its id is (1 << 7) | 3 = 131.
    return ElementId(map.elements.elements.size() - 1);
}

int32_t RouteBuilder::AddPointLink(GeoPoint point) {
    const auto [x, y] = Units(point);
    map.elements.elements.push_back(PointElement(x, y, 3));
    return ElementId(map.elements.elements.size() - 1);
}

// The point is stored unrounded; pass Rounded(p) where it must equal the map's point.
RouteBuilder& RouteBuilder::Item(GeoPoint point, int32_t linkId, int32_t length, int32_t duration, uint8_t f0,
                                 uint8_t f1, uint8_t f2) {
    RouteElement e;
    e.position = point;
    e.linkId = linkId;
    e.length = length;
    e.time = duration;
    e.street[0] = f0;
    e.street[1] = f1;
    e.street[2] = f2;
    items.elements.push_back(e);
    return *this;
}

RouteBuilder& RouteBuilder::Destination(GeoPoint point) {
    items.destination = point;
    return *this;
}

RouteBuilder& RouteBuilder::Status(int status) {
    items.status = status;
    return *this;
}

RouteCalculationPtr RouteBuilder::Build() const {
    return RouteCalculationPtr(new (std::nothrow) FakeRouteCalculation(items, graph));
}

}  // namespace testsupport
