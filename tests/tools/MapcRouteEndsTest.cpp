// Routes on compiled maps between points picked on the map: the direction they leave the
// start in, the lengths of their partial end items, their drawn line, and how far the upper
// levels take them from the level-0 optimum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <queue>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/RoutingOptions.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/tools/MapcRoutingFixture.h"
#include "tools/mapc/LevelStage.h"

namespace {
namespace routeends {

constexpr int kCar = 1;

double Metres(GeoPoint a, GeoPoint b) { return GeoDistanceNear(a.x, a.y, b.x, b.y); }

double PolylineMetres(const std::vector<GeoPoint>& line) {
    double sum = 0.0;
    for (size_t k = 1; k < line.size(); ++k) sum += Metres(line[k - 1], line[k]);
    return sum;
}

// One route item as drawn.
struct DrawnItem {
    int32_t linkId = 0;
    int32_t sourceLinkId = 0;
    int32_t length = 0;
    GeoPoint position;
    std::vector<GeoPoint> polyline;
};

struct DrawnRoute {
    int status = 0;
    int32_t length = 0;
    int32_t duration = 0;
    std::vector<DrawnItem> items;
};

// The ends of a position's link in the level-0 graph: the node at its reference vertex and
// the far node, with the link's index at each.
struct LinkEnds {
    NodeRef near, far;
    int nearIndex = 0, farIndex = 0;
    int length = 0;
    bool ok = false;
};

LinkEnds EndsOf(const RoutingNetwork& net, const LinkPosition& p) {
    LinkEnds out;
    NearestNodeQuery q;
    q.position = p.reference;
    q.radius = 2000.0f;
    q.filter = p.linkId;
    if (!net.FindNearestNode(q)) return out;
    const std::unique_ptr<NodeCursor> node = net.CreateNodeCursor(NodeRef{q.address, -1, 0});
    LinkCursor link;
    for (link.Reset(*node, 0, kCar); link.IsValid(); link.Next()) {
        if (static_cast<int32_t>(link.GetLinkId()) != p.linkId) continue;
        out.near = node->GetNodeRef();
        out.far = link.GetTargetRef();
        out.nearIndex = link.GetIndex();
        out.farIndex = link.GetReverseIndex();
        out.length = link.GetLength();
        out.ok = true;
        return out;
    }
    return out;
}

// Cost of a link: metres, or seconds at the search's class speeds.
using CostOf = std::function<double(const LinkCursor&, double metres)>;

// A plain Dijkstra over level 0 between two link positions, both ways out of the start link
// and into the destination link as the links' directions allow; states are a node and the
// link it was entered by, so turn tables count. Infinity without a route.
double Optimum(const RoutingNetwork& net, const LinkPosition& from, const LinkPosition& to, const CostOf& cost) {
    const LinkEnds a = EndsOf(net, from), b = EndsOf(net, to);
    if (!a.ok || !b.ok) return INFINITY;
    using State = std::pair<GraphAddress, int>;
    std::map<State, double> best;
    std::priority_queue<std::pair<double, State>, std::vector<std::pair<double, State>>, std::greater<>> open;
    auto push = [&](State s, double c) {
        auto [it, added] = best.emplace(s, c);
        if (!added && it->second <= c) return;
        it->second = c;
        open.push({c, s});
    };
    // The start link as a car may leave it: over the end it is allowed to run towards.
    auto startLink = [&](const NodeRef& node, int index) {
        const std::unique_ptr<NodeCursor> cursor = net.CreateNodeCursor(node);
        LinkCursor l;
        l.Reset(*cursor, index, kCar);
        return l;
    };
    // The part beyond a position on the link's shape, as the route's end items measure it.
    auto beyond = [](const LinkPosition& p, const LinkEnds& ends) {
        return (p.shapeLength > 0.0f ? p.shapeLength : static_cast<float>(ends.length)) - p.offset;
    };
    {
        LinkCursor towardsFar = startLink(a.near, a.nearIndex);
        if (towardsFar.GetDirection() == 1 || towardsFar.GetDirection() == 2)
            push({a.far.address, a.farIndex}, cost(towardsFar, beyond(from, a)));
        LinkCursor towardsNear = startLink(a.far, a.farIndex);
        if (towardsNear.GetDirection() == 1 || towardsNear.GetDirection() == 2)
            push({a.near.address, a.nearIndex}, cost(towardsNear, from.offset));
    }
    double result = INFINITY;
    while (!open.empty()) {
        const auto [c, state] = open.top();
        open.pop();
        if (c >= result) break;
        if (best[state] < c) continue;
        const std::unique_ptr<NodeCursor> node = net.CreateNodeCursor(NodeRef{state.first, -1, 0});
        LinkCursor link;
        for (link.ResetRestricted(*node, true, state.second, kCar, nullptr); link.IsValid(); link.Next()) {
            if (static_cast<int32_t>(link.GetLinkId()) == to.linkId) {
                // Into the destination link: only the part up to the position.
                const bool fromNear = state.first == b.near.address;
                result = std::min(result, c + cost(link, fromNear ? to.offset : beyond(to, b)));
                continue;
            }
            push({link.GetTargetRef().address, link.GetReverseIndex()}, c + cost(link, link.GetLength()));
        }
    }
    return result;
}

class MapcRouteEnds : public maptoolstest::RoutingFixture {
protected:
    static constexpr const wchar_t* kLevelsArchive = L"\\Card\\Maps\\DemoLevels.map";

    // The map's archive and folder, a map database over the folder (for the items' shapes)
    // and the router on the archive.
    void Open(const maptoolstest::Compiled& c, const std::wstring& archive) {
        WriteFolder(c.map);
        db_ = MapDatabasePtr(new MapDatabase(FileCache::Create(512)));
        ASSERT_TRUE(db_->Open(LevelPath(c.desc).c_str(), 0));
        OpenRouter(c.map, archive, db_);
        net_ = OpenRoutingDatabase(archive, nullptr);
        ASSERT_NE(net_, nullptr);
    }
    void RouteType(int type) {
        RoutingOptions o = *router_->GetOptions();
        o.routerInt = type;
        router_->SetOptions(&o);
    }
    LinkPosition PositionAt(GeoPoint p) {
        ILocationPartPtr location;
        router_->CreateLocationAtPoint(location, &p, nullptr);
        return location && location->GetPositionCount() > 0 ? *location->PositionsBegin() : LinkPosition();
    }
    DrawnRoute Drive(GeoPoint from, GeoPoint to) {
        const RouteResult result = CalculateResult(from, to);
        DrawnRoute out;
        out.status = result.status;
        out.length = result.length;
        out.duration = result.duration;
        RouteIteratorPtr it = result.CreateIterator();
        for (bool more = it && it->IsValid(); more; more = it->Next()) {
            const RouteElement* e = it->Current();
            out.items.push_back({e->linkId, e->sourceLinkId, e->length, e->position, e->polyline});
        }
        return out;
    }
    CostOf Cost(int type) {
        RouteSearchParams params = RouteSearchParams::FromOptions(*router_->GetOptions());
        params.routeType = type;
        return [params, type](const LinkCursor& l, double metres) {
            if (type == RouteSearchParams::kShortest) return metres;
            // Whole seconds per link, as route items count them.
            const double speed = params.GetLinkSpeed(static_cast<uint16_t>(l.GetClassAndFlags()), true);
            return std::max(1.0, std::trunc(metres * 3.6 / speed));
        };
    }

    MapDatabasePtr db_;
    std::shared_ptr<RoutingNetwork> net_;
};

// Twenty addresses spread over the demo region.
std::vector<GeoPoint> TwentyAddresses() {
    std::vector<GeoPoint> points;
    const auto& all = maptoolstest::Addresses();
    const size_t step = std::max<size_t>(1, all.size() / 20);
    size_t k = 0;
    for (const auto& [key, p] : all)
        if (k++ % step == 0 && points.size() < 20) points.push_back(p);
    return points;
}

struct Figures {
    std::vector<double> ratios;
    double worstEndError = 0.0, worstShapeLoss = 0.0, worstGap = 0.0;
    double worstExcess = 0.0;  // over the optimum, in its unit
    int above = 0;             // routes with items expanded from merged links
    double Median() {
        std::sort(ratios.begin(), ratios.end());
        return ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    }
    double Worst() const { return ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end()); }
};

const maptoolstest::Compiled& DemoTwoLevels() {
    static const std::unique_ptr<maptoolstest::Compiled> demo = maptoolstest::CompileDemo(2);
    return *demo;
}

// Routes between every pair of twenty addresses over one, two and four levels, shortest and
// quickest: against a plain search over level 0 that may leave the start either way, the
// partial end items against what their lines cover and the shape they were cut from, and
// the joined line. Link lengths are stored in 5 m steps, so a part measured from the far end
// of its link is good to 2.5 m, and an item counts whole metres.
class RouteMeasure : public MapcRouteEnds {
protected:
    // Routes between every pair of the points in one mode, measured into f.
    void Measure(const std::vector<GeoPoint>& points, int type, Figures& f) {
        RouteType(type);
        const CostOf cost = Cost(type);
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = 0; j < points.size(); ++j) {
                const LinkPosition a = PositionAt(points[i]), b = PositionAt(points[j]);
                if (i == j || a.linkId == b.linkId) continue;
                SCOPED_TRACE(testing::Message() << i << " to " << j);
                const double optimum = Optimum(*net_, a, b, cost);
                const DrawnRoute r = Drive(points[i], points[j]);
                // An extract's edge cuts some streets off.
                if (!std::isfinite(optimum)) {
                    EXPECT_NE(r.status, RouteResult::kRouteAvailable);
                    continue;
                }
                ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
                ASSERT_GE(r.items.size(), 2u);
                const double found = type == RouteSearchParams::kShortest ? r.length : r.duration;
                f.ratios.push_back(found / std::max(optimum, 1.0));
                f.worstExcess = std::max(f.worstExcess, found - optimum);
                const struct {
                    const DrawnItem& item;
                    const LinkPosition& at;
                    GeoPoint node;  // the end of the item's line at its link's end
                } ends[] = {{r.items.front(), a, r.items.front().polyline.back()},
                            {r.items.back(), b, r.items.back().polyline.front()}};
                for (const auto& end : ends) {
                    ASSERT_EQ(end.item.linkId, end.at.linkId);
                    const double drawn = PolylineMetres(end.item.polyline);
                    f.worstEndError = std::max(f.worstEndError, std::fabs(end.item.length - drawn));
                    // The line keeps every vertex of the shape between the position and the node.
                    std::vector<GeoPoint> shape;
                    IMapElementPtr element = db_->GetElement(end.at.linkId);
                    ASSERT_TRUE(element && element->GetPoints(shape));
                    const bool towardsReference = Metres(end.node, shape.front()) < Metres(end.node, shape.back());
                    const double part = towardsReference ? end.at.offset : PolylineMetres(shape) - end.at.offset;
                    f.worstShapeLoss = std::max(f.worstShapeLoss, part - drawn);
                }
                f.above += std::any_of(r.items.begin(), r.items.end(),
                                       [&](const DrawnItem& e) { return net_->IsMergedLink(e.sourceLinkId); });
                for (size_t k = 1; k < r.items.size(); ++k) {
                    ASSERT_FALSE(r.items[k].polyline.empty());
                    f.worstGap = std::max(f.worstGap, Metres(r.items[k - 1].polyline.back(), r.items[k].polyline.front()));
                }
            }
    }
    // Items count whole metres; the drawn line of an end item is its part of the shape.
    static void ExpectMeasured(Figures& f, const char* map, int levels, int type) {
        std::printf("%s, levels %d, %s: %zu routes, to the optimum median %.4f worst %.4f; end items off by %.2f m at "
                    "most, lines short of their shape by %.2f m, gaps up to %.1f m; at most %.0f over; %d over merged links\n",
                    map, levels, type == RouteSearchParams::kShortest ? "shortest" : "quickest", f.ratios.size(), f.Median(),
                    f.Worst(), f.worstEndError, f.worstShapeLoss, f.worstGap, f.worstExcess, f.above);
        EXPECT_LE(f.worstEndError, 1.0);
        EXPECT_LE(f.worstShapeLoss, 0.5);
        EXPECT_LE(f.worstGap, 5.0);
    }
};

class MapcRouteQuality : public RouteMeasure, public testing::WithParamInterface<int> {};

TEST_P(MapcRouteQuality, RoutesAreOptimalMeasureTheirEndsAndDrawWithoutGaps) {
    const int levels = GetParam();
    const maptoolstest::Compiled& c = levels == 1   ? maptoolstest::Demo()
                                      : levels == 2 ? DemoTwoLevels()
                                                    : maptoolstest::DemoLevels();
    ASSERT_TRUE(c.map.ok);
    Open(c, levels == 1 ? kArchive : kLevelsArchive);
    ASSERT_EQ(net_->GetLevelCount(), levels);
    const std::vector<GeoPoint> points = TwentyAddresses();
    ASSERT_EQ(points.size(), 20u);
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        Figures f;
        Measure(points, type, f);
        ExpectMeasured(f, "demo", levels, type);
        if (type == RouteSearchParams::kShortest) {
            // The search measures the parts of its end links in the graph's 5 m steps.
            EXPECT_LE(f.worstExcess, 10.0);
        } else {
            // The search weighs distance in as well: not the quickest to the second.
            EXPECT_LE(f.Median(), 1.03);
            EXPECT_LE(f.Worst(), 1.15);
        }
    }
}

// The West Oakland extract (secondary and residential streets: one road level): twenty
// streets spread over it, routed between a third of the way into their first segments.
class MapcOaklandRoutes : public RouteMeasure {};

TEST_F(MapcOaklandRoutes, StayNearTheOptimumMeasureTheirEndsAndDrawWithoutGaps) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kOakland);
    std::string error;
    const std::string desc = maptoolstest::DataPath("region/tests/oakland.desc");
    const auto c = maptoolstest::CompileSource(mapc::OpenOsmInput(path, error), path, maptoolstest::ReadAll(desc), desc);
    ASSERT_TRUE(c->map.ok) << error;
    const auto source = maptoolstest::ReadSource(mapc::OpenOsmInput(path, error), c->map);
    Open(*c, kArchive);
    std::vector<const mapc::Segment*> streets;
    for (const auto& [id, s] : source->byId) {
        const osmxml::Tags* t = source->TagsOf(id);
        if (t && maptoolstest::Tag(*t, "highway") == "residential" && !maptoolstest::Tag(*t, "name").empty())
            streets.push_back(s);
    }
    ASSERT_GE(streets.size(), 20u);
    std::vector<GeoPoint> points;
    for (size_t k = 0; k < 20; ++k) points.push_back(maptoolstest::Inside(*streets[k * streets.size() / 20], true));
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        Figures f;
        Measure(points, type, f);
        ExpectMeasured(f, "Oakland", 1, type);
        EXPECT_LE(f.Median(), 1.03);
        EXPECT_LE(f.Worst(), 1.15);
        if (type == RouteSearchParams::kShortest) {
            EXPECT_LE(f.worstExcess, 10.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MapcRouteQuality, testing::Values(1, 2, 4));

// The demo region laid out 4 x 4 times over three road levels: eight streets spread over it,
// routed between a third of the way into their first segments, some of the routes over the
// motorways' merged links, both ways. (Over two levels, main roads only, nearly every search
// here falls back to level 0; the scale test below counts them.)
class MapcScaledRouteQuality : public RouteMeasure {};

TEST_F(MapcScaledRouteQuality, RoutesOverTheUpperLevelsStayNearTheOptimumAndDrawWithoutGaps) {
    const int levels = 3;
    const std::unique_ptr<maptoolstest::Compiled> c = maptoolstest::CompileScaled(4, levels);
    ASSERT_TRUE(c->map.ok);
    Open(*c, kLevelsArchive);
    ASSERT_EQ(net_->GetLevelCount(), levels);
    const mapc::RoadGraph& g = *c->map.roadGraph;
    std::vector<const mapc::RoadLink*> streets;
    for (const mapc::RoadLink& l : g.links)
        if (!l.carsForbidden && l.code > 1030 && l.code != 1100 && l.metres > 60 && l.points.size() >= 2) streets.push_back(&l);
    ASSERT_GE(streets.size(), 8u);
    std::vector<GeoPoint> points;
    for (size_t k = 0; k < 8; ++k) {
        const mapc::RoadLink& l = *streets[(k * 7919) % streets.size()];
        const GeoPoint a = maptoolstest::ToGeo(l.points[0]), b = maptoolstest::ToGeo(l.points[1]);
        points.push_back(GeoPoint{a.x + (b.x - a.x) / 3.0f, a.y + (b.y - a.y) / 3.0f});
    }
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        Figures f;
        Measure(points, type, f);
        ExpectMeasured(f, "demo x 4", levels, type);
        EXPECT_LE(f.Median(), 1.03);
        EXPECT_LE(f.Worst(), 1.15);
    }
}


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
        EXPECT_LT(Metres(r.items.front().polyline.back(), first), 3.0);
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
    EXPECT_LT(Metres(it->Current()->polyline.back(), last), 3.0);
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
        EXPECT_LT(Metres(at.matched, end), 1.0);
        const DrawnRoute r = Drive(maptoolstest::Inside(*pair.neighbour, pair.neighbour->firstNode != s.firstNode), end);
        ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
        const std::vector<GeoPoint>& line = r.items.back().polyline;
        ASSERT_FALSE(line.empty());
        EXPECT_LT(Metres(line.back(), end), 1.0);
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

// The demo region laid out 4 x 4 times with two and with four road levels: routes between
// graph nodes across it, searched over the levels, against the same search over level 0
// alone (the same files under a description of one level), shortest and quickest. Where the
// destination side's top level runs empty before it reaches the start's entry (the level's
// roads in pieces) the search falls back to the level below; the figures say how many
// routes were found above level 0.
class MapcRouteLevelsScale : public maptoolstest::RoutingFixture, public testing::WithParamInterface<int> {};

TEST_P(MapcRouteLevelsScale, RoutesOverTheUpperLevelsStayNearTheLevelZeroOptimum) {
    const int levels = GetParam();
    const std::unique_ptr<maptoolstest::Compiled> c = maptoolstest::CompileScaled(4, levels);
    ASSERT_TRUE(c->map.ok);
    WriteFolder(c->map);
    std::string rd;
    for (const auto& [name, bytes] : c->map.files)
        if (name == c->desc.mapId + ".rd") rd.assign(bytes.begin(), bytes.end());
    root_.WriteFile(std::wstring(kFolder) + L"\\Plain.rd", mapc::LevelZeroDescription(std::vector<uint8_t>(rd.begin(), rd.end())));
    const std::wstring mapId(c->desc.mapId.begin(), c->desc.mapId.end());
    const auto upper = OpenRoutingDatabase(std::wstring(kFolder) + L"\\" + mapId + L".rd", nullptr);
    const auto plain = OpenRoutingDatabase(std::wstring(kFolder) + L"\\Plain.rd", nullptr);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(upper->GetLevelCount(), levels);
    const mapc::RoadGraph& g = *c->map.roadGraph;
    const size_t n = g.nodes.size();
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        std::vector<double> ratios;
        int above = 0;
        for (size_t k = 0; k < 24; ++k) {
            const int a = static_cast<int>((k * 7919) % n), b = static_cast<int>((k * 104729 + n / 2) % n);
            if (GeoDistanceNear(maptoolstest::ToGeo(g.nodes[static_cast<size_t>(a)]).x, maptoolstest::ToGeo(g.nodes[static_cast<size_t>(a)]).y,
                                maptoolstest::ToGeo(g.nodes[static_cast<size_t>(b)]).x, maptoolstest::ToGeo(g.nodes[static_cast<size_t>(b)]).y) < 5000.0)
                continue;
            double found[2] = {};
            for (int side = 0; side < 2; ++side) {
                RouteCalculator calc;
                calc.SetMapDatabase(side == 0 ? plain : upper);
                calc.GetParams()->routeType = type;
                calc.GetParams()->BuildSpeedTable();
                ASSERT_EQ(calc.Calculate(maptoolstest::AtNode(g, a), maptoolstest::AtNode(g, b), RouteCalcRequest{}),
                          searchstatus::kRouteFound);
                found[side] = type == RouteSearchParams::kShortest ? calc.GetLength() : calc.GetTravelTime();
                if (side == 1 && calc.GetSearchLevel() > 0) ++above;
            }
            ratios.push_back(found[1] / found[0]);
        }
        ASSERT_GE(ratios.size(), 10u);
        std::sort(ratios.begin(), ratios.end());
        std::printf("scale 4, levels %d, %s: %zu routes (%d above level 0), to level 0 median %.4f worst %.4f\n", levels,
                    type == RouteSearchParams::kShortest ? "shortest" : "quickest", ratios.size(), above, ratios[ratios.size() / 2],
                    ratios.back());
        EXPECT_LE(ratios[ratios.size() / 2], 1.03);
        EXPECT_LE(ratios.back(), 1.15);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MapcRouteLevelsScale, testing::Values(2, 4));

}  // namespace routeends
}  // namespace
