// Routes on compiled maps between points picked on the map: the direction they leave the
// start in, where a destination at a street's end stays, and the slip roads of the upper
// levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "tests/tools/MapcRouteMeasure.h"
#include "tools/mapc/LevelStage.h"

namespace {
namespace routeends {

using namespace maptoolstest::routemeasure;

class MapcRouteEnds : public RouteEndsFixture {};

// A two-way street of the demo map with a two-way neighbour at its first node: the first
// node is its link's reference end.
struct StreetPair {
    const mapc::Segment* street = nullptr;
    const mapc::Segment* neighbour = nullptr;
};

StreetPair StreetWithNeighbourBehind() {
    const auto& source = maptoolstest::Source();
    auto twoWay = [&](uint32_t id) {
        const osmxml::Tags* t = source.TagsOf(id);
        return t && maptoolstest::Tag(*t, "highway") == "residential" && maptoolstest::Tag(*t, "oneway").empty();
    };
    for (const auto& [id, s] : source.byId) {
        if (!twoWay(id) || PolylineMetres([&] {
                std::vector<GeoPoint> line;
                for (const auto& p : s->points) line.push_back(maptoolstest::ToGeo(p));
                return line;
            }()) < 60.0)
            continue;
        // Not a dead end ahead, where a vehicle would turn.
        bool through = false;
        for (const auto& [other, n] : source.byId)
            through = through || (other != id && (n->firstNode == s->lastNode || n->lastNode == s->lastNode));
        if (!through) continue;
        for (const auto& [other, n] : source.byId)
            if (other != id && twoWay(other) && (n->firstNode == s->firstNode || n->lastNode == s->firstNode) &&
                n->firstNode != s->lastNode && n->lastNode != s->lastNode)
                return {s, n};
    }
    return {};
}

int32_t SegmentId(const mapc::Segment& s) {
    const auto& segments = maptoolstest::Source().collector->segments;
    return static_cast<int32_t>(maptoolstest::Demo().map.segmentIds[static_cast<size_t>(&s - segments.data())]);
}

// A point picked on the map says nothing of a direction of travel: the route leaves it
// towards a destination behind it. A matched vehicle position driving along the street keeps
// to its heading and leaves over the far end.
TEST_F(MapcRouteEnds, APointOnTheMapIsLeftTowardsItsDestinationAVehicleAlongItsHeading) {
    Open(maptoolstest::Demo(), kArchive);
    const StreetPair pair = StreetWithNeighbourBehind();
    ASSERT_NE(pair.street, nullptr);
    const mapc::Segment& s = *pair.street;
    const GeoPoint first = maptoolstest::ToGeo(s.points.front()), last = maptoolstest::ToGeo(s.points.back());
    const GeoPoint from = maptoolstest::Inside(s, false);
    const GeoPoint to = maptoolstest::Inside(*pair.neighbour, pair.neighbour->firstNode == s.firstNode);
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        RouteType(type);
        const DrawnRoute r = Drive(from, to);
        ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
        ASSERT_GE(r.items.size(), 2u);
        EXPECT_LT(MetresBetween(r.items.front().polyline.back(), first), 3.0);
        const double optimum = Optimum(*net_, PositionAt(from), PositionAt(to), Cost(type));
        EXPECT_LE(type == RouteSearchParams::kShortest ? r.length : r.duration, optimum * 1.001 + 1.0);
    }

    std::vector<GeoPoint> shape;
    IMapElementPtr element = db_->GetElement(SegmentId(s));
    ASSERT_TRUE(element && element->GetPoints(shape));
    ASSERT_GE(shape.size(), 2u);
    PositionInfo vehicle;
    vehicle.longitude = from.x;
    vehicle.latitude = from.y;
    vehicle.hdop = 1.0f;
    vehicle.matchedPoint = from;
    vehicle.segmentId = element->GetId();
    vehicle.segmentStart = shape[shape.size() - 2];
    vehicle.segmentEnd = shape.back();
    vehicle.matchFlag = 1;
    ILocationPartPtr destination;
    router_->CreateLocationAtPoint(destination, &to, nullptr);
    RouteResult result;
    router_->CalculateFromPosition(result, &vehicle, destination, 0, nullptr, -1, 0, 0);
    ASSERT_EQ(result.status, RouteResult::kRouteAvailable);
    RouteIteratorPtr it = result.CreateIterator();
    ASSERT_TRUE(it && it->IsValid());
    ASSERT_FALSE(it->Current()->polyline.empty());
    EXPECT_EQ(result.start->GetKind() & 0xFF, static_cast<int32_t>(LocationKind::VehiclePosition));
    EXPECT_LT(MetresBetween(it->Current()->polyline.back(), last), 3.0);
}

// A destination picked at a street's end vertex stays there, on the street it was matched
// to; a location made from the street itself still stands in its middle.
TEST_F(MapcRouteEnds, ADestinationAtALinksEndVertexStaysAtThePointPicked) {
    Open(maptoolstest::Demo(), kArchive);
    const StreetPair pair = StreetWithNeighbourBehind();
    ASSERT_NE(pair.street, nullptr);
    const mapc::Segment& s = *pair.street;
    // The vertices as the map stores them, the points a user taps on a drawn street's end.
    std::vector<GeoPoint> shape;
    IMapElementPtr element = db_->GetElement(SegmentId(s));
    ASSERT_TRUE(element && element->GetPoints(shape));
    for (const GeoPoint end : {shape.front(), shape.back()}) {
        const LinkPosition at = PositionAt(end);
        ASSERT_TRUE(at.HasLink());
        EXPECT_LT(MetresBetween(at.matched, end), 1.0);
        const DrawnRoute r = Drive(maptoolstest::Inside(*pair.neighbour, pair.neighbour->firstNode != s.firstNode), end);
        ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
        const std::vector<GeoPoint>& line = r.items.back().polyline;
        ASSERT_FALSE(line.empty());
        EXPECT_LT(MetresBetween(line.back(), end), 1.0);
    }
}

// A main road, a slip road of the given class, a main road: 100 m links through nodes 0..3.
mapc::RoadGraph ThroughSlipRoad(int mainCode, int mainClass, int slipClass) {
    mapc::RoadGraph g;
    for (int n = 0; n <= 3; ++n) {
        g.nodes.push_back(mapc::MicroPoint{48000000 + n * 1000, 10000000});
        g.osmNodes.push_back(n + 1);
        g.linksAt.emplace_back();
        g.forbidden.emplace_back();
    }
    for (int k = 0; k < 3; ++k) {
        mapc::RoadLink l;
        l.from = k;
        l.to = k + 1;
        l.elementId = static_cast<uint32_t>(300 + k);
        l.code = k == 1 ? 1100 : mainCode;
        l.roadClass = k == 1 ? slipClass : mainClass;
        l.metres = 100;
        g.linksAt[static_cast<size_t>(k)].push_back(k);
        g.linksAt[static_cast<size_t>(k) + 1].push_back(k);
        g.links.push_back(l);
    }
    return g;
}

// Slip roads stay on the levels of the roads they join, so that a level does not fall apart
// at its interchanges: a primary road's slip road on level 1, a motorway's up to level 3.
TEST(MapcRouteLevels, SlipRoadsStayWithTheRoadsTheyJoin) {
    const struct {
        int mainCode, mainClass, slipClass, level;
        bool kept;
    } cases[] = {
        {1030, 2, 2, 1, true}, {1020, 1, 2, 2, false}, {1020, 1, 1, 2, true}, {1010, 0, 0, 3, true}, {1010, 0, 1, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slipClass << " on level " << c.level);
        mapc::RoadLevel level = mapc::PlainLevel(ThroughSlipRoad(c.mainCode, c.mainClass, c.slipClass));
        for (int up = 1; up <= c.level; ++up) level = mapc::BuildUpperLevel(level, up);
        bool slip = false;
        for (const mapc::SegmentChain& chain : level.chains)
            slip = slip || std::find(chain.ids.begin(), chain.ids.end(), 301u) != chain.ids.end();
        EXPECT_EQ(slip, c.kept);
    }
}

}  // namespace routeends
}  // namespace
