// Routes on the compiled demo map through the router service and the real route calculation,
// checked against the OSM source and a plain search over the compiled links.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <set>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/RoutingOptions.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/tools/MapcRoutingFixture.h"

namespace {

using maptoolstest::Demo;
using maptoolstest::ManifestRows;
using maptoolstest::Route;
using maptoolstest::ToGeo;

constexpr int kRoutingCar = 1;


using maptoolstest::Addresses;
using maptoolstest::Source;

using maptoolstest::Inside;
using maptoolstest::Tag;

class MapcRoutes : public maptoolstest::RoutingFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Demo().map.ok);
        ASSERT_EQ(Demo().diag.errors, 0u);
        OpenRouter(Demo().map);
    }
    void RouteType(int type) {
        RoutingOptions o = *router_->GetOptions();
        o.routerInt = type;
        router_->SetOptions(&o);
    }
};

// The slip-road ends of the motorway junctions, by junction number.
std::map<std::string, std::vector<GeoPoint>> Junctions() {
    std::map<std::string, std::vector<GeoPoint>> out;
    for (const auto& r : ManifestRows(maptoolstest::ReadAll(maptoolstest::DemoManifestPath())))
        if (r.size() >= 9 && r[0] == "motorway-exit") out[r[2]].push_back(GeoPoint{std::stof(r[8]), std::stof(r[7])});
    return out;
}

TEST_F(MapcRoutes, BetweenTheJunctionsTheRouteTakesTheMotorwayInItsDrivingDirection) {
    const auto junctions = Junctions();
    ASSERT_EQ(junctions.size(), 2u);
    // Each junction's second exit lies on the north carriageway (westbound), the first on the
    // south one (eastbound); the carriageways begin at the region's edge, so each way round
    // starts where its carriageway can be reached.
    const auto& [first, second] = std::pair(junctions.begin()->second, junctions.rbegin()->second);
    for (const auto& [from, to] : {std::pair(first.back(), second.front()), std::pair(second.front(), first.back())}) {
        const Route r = Calculate(from, to);
        ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
        EXPECT_TRUE(Uses(r, Source(), [](const osmxml::Tags& t) { return Tag(t, "highway") == "motorway"; }));
        ExpectDirectionsKept(r, Source());
    }
}

TEST_F(MapcRoutes, BetweenTownsTheRouteEntersAndLeavesTheRoundaboutInItsDirection) {
    const auto& a = Addresses();
    const Route r = Calculate(a.at("Lindenau|Lindenstraße|1"), a.at("Birkenfeld|Lärchenring|8"));
    ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
    EXPECT_TRUE(Uses(r, Source(), [](const osmxml::Tags& t) { return Tag(t, "junction") == "roundabout"; }));
    ExpectDirectionsKept(r, Source());
}

TEST_F(MapcRoutes, EveryRouteKeepsOneWaysBetweenManyAddresses) {
    std::vector<GeoPoint> points;
    for (const auto& [key, p] : Addresses()) points.push_back(p);
    ASSERT_GT(points.size(), 40u);
    for (size_t i = 0; i + 37 < points.size(); i += 23) {
        const Route r = Calculate(points[i], points[i + 37]);
        EXPECT_EQ(r.status, RouteResult::kRouteAvailable) << i;
        ExpectDirectionsKept(r, Source());
    }
}

// The restriction relations of the source with their ways' segments at the via node.
struct Restriction {
    std::string value;
    std::vector<const mapc::Segment*> from, to, others;  // segments touching the via node
};

std::vector<Restriction> Restrictions() {
    std::vector<Restriction> out;
    for (const osmxml::Relation& rel : Source().collector->restrictions) {
        Restriction r;
        r.value = Tag(rel.tags, "restriction");
        int64_t from = 0, to = 0, via = 0;
        for (const osmxml::Member& m : rel.members) {
            if (m.role == "from") from = m.ref;
            if (m.role == "to") to = m.ref;
            if (m.role == "via") via = m.ref;
        }
        for (const auto& [id, s] : Source().byId) {
            if (s->firstNode != via && s->lastNode != via) continue;
            if (Source().TagsOf(id) == nullptr) continue;
            // A way passing through the via node is both the way in and the way out.
            if (s->way == from) r.from.push_back(s);
            if (s->way == to) r.to.push_back(s);
            if (s->way != from && s->way != to) r.others.push_back(s);
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<const mapc::Segment*> AtVia(const Restriction& r) {
    std::vector<const mapc::Segment*> all = r.from;
    for (const auto* set : {&r.to, &r.others})
        for (const mapc::Segment* s : *set)
            if (std::find(all.begin(), all.end(), s) == all.end()) all.push_back(s);
    return all;
}

// Whether the route passes from one of these segments straight into one of those.
bool Turns(const Route& r, const std::vector<const mapc::Segment*>& from, const std::vector<const mapc::Segment*>& to) {
    auto in = [](const std::vector<const mapc::Segment*>& set, const mapc::Segment* s) {
        return std::find(set.begin(), set.end(), s) != set.end();
    };
    for (size_t i = 0; i + 1 < r.items.size(); ++i) {
        const mapc::Segment* a = Source().byId.at(static_cast<uint32_t>(r.items[i].linkId));
        const mapc::Segment* b = Source().byId.at(static_cast<uint32_t>(r.items[i + 1].linkId));
        if (in(from, a) && in(to, b)) return true;
    }
    return false;
}

// The point a third into the segment from its end away from the via node.
GeoPoint AwayFromVia(const mapc::Segment& s, const std::vector<const mapc::Segment*>& viaSegments) {
    // The via node is the end the segment shares with the others.
    for (const mapc::Segment* o : viaSegments) {
        if (o == &s) continue;
        if (o->firstNode == s.lastNode || o->lastNode == s.lastNode) return Inside(s, true);
    }
    return Inside(s, false);
}

TEST_F(MapcRoutes, TurnRestrictionsAreKept) {
    const std::vector<Restriction> restrictions = Restrictions();
    ASSERT_EQ(restrictions.size(), 2u);
    for (const Restriction& r : restrictions) {
        SCOPED_TRACE(r.value);
        ASSERT_FALSE(r.from.empty());
        ASSERT_FALSE(r.to.empty());
        const std::vector<const mapc::Segment*> all = AtVia(r);
        if (r.value == "no_left_turn") {
            for (const mapc::Segment* f : r.from)
                for (const mapc::Segment* t : r.to) {
                    if (t == f) continue;
                    const Route route = Calculate(AwayFromVia(*f, all), AwayFromVia(*t, all));
                    ASSERT_EQ(route.status, RouteResult::kRouteAvailable);
                    EXPECT_FALSE(Turns(route, {f}, {t}));
                }
        } else {
            ASSERT_EQ(r.value, "only_straight_on");
            ASSERT_FALSE(r.others.empty());
            for (const mapc::Segment* f : r.from)
                for (const mapc::Segment* o : r.others) {
                    const Route route = Calculate(AwayFromVia(*f, all), AwayFromVia(*o, all));
                    ASSERT_EQ(route.status, RouteResult::kRouteAvailable);
                    EXPECT_FALSE(Turns(route, {f}, {o}));
                }
        }
    }
}

TEST_F(MapcRoutes, WithoutTheRelationTheLeftTurnIsTaken) {
    std::string osm = maptoolstest::ReadAll(maptoolstest::DemoOsmPath());
    const size_t tag = osm.find("v=\"no_left_turn\"");
    ASSERT_NE(tag, std::string::npos);
    const size_t begin = osm.rfind("<relation", tag), end = osm.find("</relation>", tag);
    osm.erase(begin, end + std::string("</relation>").size() - begin);
    const auto plain = maptoolstest::CompileSource(mapc::MemorySource(osm), "plain.osm",
                                                   maptoolstest::ReadAll(maptoolstest::DataPath("region/demo.region")),
                                                   "demo.region");
    ASSERT_TRUE(plain->map.ok);
    const auto source = maptoolstest::ReadSource(mapc::MemorySource(osm), plain->map);
    const Restriction r = Restrictions().front();
    ASSERT_EQ(r.value, "no_left_turn");
    const std::vector<const mapc::Segment*> all = AtVia(r);
    // The same segments by element id in the map without the relation (the ids agree).
    OpenRouter(plain->map, L"\\Card\\Maps\\Plain.map");
    bool taken = false;
    for (const mapc::Segment* f : r.from)
        for (const mapc::Segment* t : r.to) {
            const Route route = Calculate(AwayFromVia(*f, all), AwayFromVia(*t, all));
            ASSERT_EQ(route.status, RouteResult::kRouteAvailable);
            taken = taken || Turns(route, {f}, {t});
        }
    EXPECT_TRUE(taken);
}

// A point on a street other than the zone's that ends at the node.
GeoPoint NextTo(int64_t node) {
    for (const auto& [id, s] : Source().byId) {
        const osmxml::Tags* tags = Source().TagsOf(id);
        if (tags == nullptr || Tag(*tags, "highway") == "pedestrian" || Tag(*tags, "oneway") == "yes") continue;
        if (s->firstNode == node) return Inside(*s, true);
        if (s->lastNode == node) return Inside(*s, false);
    }
    ADD_FAILURE() << "no street at node " << node;
    return GeoPoint{};
}

TEST_F(MapcRoutes, CarsGoAroundThePedestrianZone) {
    RouteType(RouteSearchParams::kShortest);  // through the zone would be shorter
    int zones = 0;
    for (const auto& [id, way] : Source().collector->roadWays) {
        if (Tag(way.tags, "highway") != "pedestrian") continue;
        // The zone's ends: the first and last point of its segments.
        std::vector<const mapc::Segment*> parts;
        for (const auto& [sid, s] : Source().byId)
            if (s->way == id) parts.push_back(s);
        ASSERT_FALSE(parts.empty());
        std::sort(parts.begin(), parts.end(), [](auto a, auto b) { return a->part < b->part; });
        // The zone's outer pieces end at the edge of town: its ends for cars are the first
        // and last crossings, reached on the streets that cross it there.
        ASSERT_GE(parts.size(), 3u);
        const Route r = Calculate(NextTo(parts.front()->lastNode), NextTo(parts.back()->firstNode));
        ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
        EXPECT_FALSE(Uses(r, Source(), [](const osmxml::Tags& t) { return Tag(t, "highway") == "pedestrian"; }));
        EXPECT_GT(r.length, 0);
        ++zones;
    }
    EXPECT_GT(zones, 0);
}

// The compiled graph's nodes as the manifest names them: address and position.
struct GraphNodeRow {
    GraphAddress address;
    GeoPoint position;
};
std::vector<GraphNodeRow> GraphNodes(const std::string& manifest) {
    std::vector<GraphNodeRow> out;
    for (const auto& r : ManifestRows(manifest))
        if (r.size() == 6 && r[0] == "node")
            out.push_back({GraphAddress{static_cast<uint16_t>(std::stoi(r[2])), static_cast<uint16_t>(std::stoi(r[3]))},
                           ToGeo(mapc::MicroPoint{std::stoi(r[4]), std::stoi(r[5])})});
    return out;
}

// What a plain search finds: its cost, the length and travel time of its links (each link's
// time in whole seconds, as route items count it) and the links in driving order.
struct PlainRoute {
    double cost = -1.0;  // -1 without a route
    int64_t length = 0;
    int64_t seconds = 0;
    std::vector<int32_t> links;
};

// A plain Dijkstra over the compiled links as the reader gives them to a car: a state is a
// node and the link it was entered by, so that turn tables count. Costs are doubles.
PlainRoute PlainSearch(const RoutingNetwork& net, GraphAddress from, GraphAddress to,
                       const std::function<double(const LinkCursor&)>& costOf,
                       const std::function<int64_t(const LinkCursor&)>& secondsOf) {
    using State = std::pair<GraphAddress, int>;
    struct Label {
        double cost;
        State previous;
        int32_t link;
        int64_t length, seconds;
    };
    std::map<State, Label> best;
    std::priority_queue<std::pair<double, State>, std::vector<std::pair<double, State>>, std::greater<>> open;
    const State origin{from, LinkCursor::kNoEntry};
    open.push({0.0, origin});
    best[origin] = Label{0.0, origin, -1, 0, 0};
    while (!open.empty()) {
        const auto [cost, state] = open.top();
        open.pop();
        if (best[state].cost < cost) continue;
        if (state.first == to) {
            PlainRoute out;
            out.cost = cost;
            for (State s = state; !(s == origin);) {
                const Label& l = best[s];
                out.length += l.length;
                out.seconds += l.seconds;
                out.links.insert(out.links.begin(), l.link);
                s = l.previous;
            }
            return out;
        }
        const std::unique_ptr<NodeCursor> node = net.CreateNodeCursor(NodeRef{state.first, -1, 0});
        LinkCursor link;
        for (link.ResetRestricted(*node, true, state.second, kRoutingCar, nullptr); link.IsValid(); link.Next()) {
            const State next{link.GetTargetRef().address, link.GetReverseIndex()};
            const double c = cost + costOf(link);
            auto [it, added] = best.emplace(next, Label{c, state, static_cast<int32_t>(link.GetLinkId()),
                                                        link.GetLength(), secondsOf(link)});
            if (!added && it->second.cost <= c) continue;
            it->second = Label{c, state, static_cast<int32_t>(link.GetLinkId()), link.GetLength(), secondsOf(link)};
            open.push({c, next});
        }
    }
    return PlainRoute{};
}

// The same sums along given links from a node, as a car may drive them; cost -1 where the
// links do not join up.
PlainRoute AlongLinks(const RoutingNetwork& net, GraphAddress from, const std::vector<int32_t>& links,
                      const std::function<double(const LinkCursor&)>& costOf,
                      const std::function<int64_t(const LinkCursor&)>& secondsOf) {
    PlainRoute out;
    out.cost = 0.0;
    out.links = links;
    std::pair<GraphAddress, int> at{from, LinkCursor::kNoEntry};
    for (const int32_t id : links) {
        const std::unique_ptr<NodeCursor> node = net.CreateNodeCursor(NodeRef{at.first, -1, 0});
        LinkCursor link;
        link.ResetRestricted(*node, true, at.second, kRoutingCar, nullptr);
        while (link.IsValid() && static_cast<int32_t>(link.GetLinkId()) != id) link.Next();
        if (!link.IsValid()) return PlainRoute{};
        out.cost += costOf(link);
        out.length += link.GetLength();
        out.seconds += secondsOf(link);
        at = {link.GetTargetRef().address, link.GetReverseIndex()};
    }
    return out;
}

// Shortest routes measure exactly what the plain search finds. Quickest costs are 32-bit
// floats in the calculator: a link's cost takes up to four roundings and every sum one, each
// within 2^-24 of the value, so a route of n links is cheapest to within a relative
// 10 n 2^-24 (routes closer than that may be taken either way); its duration is its items'
// whole seconds summed in float hours and truncated, so it may lose one second.
TEST_F(MapcRoutes, RoutesMeasureWhatAPlainSearchOverTheLinksFinds) {
    const std::shared_ptr<RoutingNetwork> net = OpenRoutingDatabase(kArchive, nullptr);
    ASSERT_NE(net, nullptr);
    const std::vector<GraphNodeRow> nodes = GraphNodes(Demo().map.manifest);
    ASSERT_GT(nodes.size(), 500u);
    // The router's own speeds: its options over the search's defaults.
    RouteSearchParams params = RouteSearchParams::FromOptions(*router_->GetOptions());
    params.routeType = RouteSearchParams::kFastest;
    auto speed = [&](const LinkCursor& l) { return params.GetLinkSpeed(static_cast<uint16_t>(l.GetClassAndFlags()), true); };
    auto metres = [](const LinkCursor& l) { return static_cast<double>(l.GetLength()); };
    auto seconds = [&](const LinkCursor& l) { return static_cast<int64_t>(l.GetLength() * 3.6 / speed(l)); };
    // Metres per km/h, and 0.2 for a plain road class without flags.
    auto quickest = [&](const LinkCursor& l) {
        return l.GetLength() / static_cast<double>(speed(l)) + (l.GetClassAndFlags() < 16 ? 0.2 : 0.0);
    };
    int compared = 0;
    for (size_t i = 0; i + 311 < nodes.size(); i += 97) {
        SCOPED_TRACE(i);
        const GraphNodeRow& a = nodes[i];
        const GraphNodeRow& b = nodes[i + 311];
        const PlainRoute plain = PlainSearch(*net, a.address, b.address, metres, seconds);
        RouteType(RouteSearchParams::kShortest);
        const Route shortest = Calculate(a.position, b.position);
        ASSERT_EQ(shortest.status, RouteResult::kRouteAvailable);
        EXPECT_EQ(shortest.length, plain.length);

        const PlainRoute best = PlainSearch(*net, a.address, b.address, quickest, seconds);
        ASSERT_GT(best.cost, 0.0);
        RouteType(RouteSearchParams::kFastest);
        const Route r = Calculate(a.position, b.position);
        ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
        EXPECT_GE(r.length, plain.length);
        std::vector<int32_t> ids;
        for (const auto& item : r.items) ids.push_back(item.linkId);
        const PlainRoute taken = AlongLinks(*net, a.address, ids, quickest, seconds);
        ASSERT_GE(taken.cost, 0.0) << "the route's links do not join up";
        const double n = static_cast<double>(std::max(ids.size(), best.links.size()));
        EXPECT_GE(taken.cost, best.cost * (1.0 - 1e-12));
        EXPECT_LE(taken.cost, best.cost * (1.0 + 10.0 * n * std::ldexp(1.0, -24)));
        EXPECT_EQ(r.length, taken.length);
        EXPECT_LE(r.duration, taken.seconds);
        EXPECT_GE(r.duration, taken.seconds - 1);
        ++compared;
    }
    EXPECT_GE(compared, 8);
}

// The archive's routing description with one line replaced.
mapc::CompiledMap WithDescriptionLine(const mapc::CompiledMap& map, const std::string& from, const std::string& to) {
    mapc::CompiledMap copy = map;
    for (auto& [name, bytes] : copy.files) {
        if (name.size() < 3 || name.compare(name.size() - 3, 3, ".rd") != 0) continue;
        std::string text(bytes.begin(), bytes.end());
        const size_t at = text.find(from);
        if (at == std::string::npos) ADD_FAILURE() << from;
        else text.replace(at, from.size(), to);
        bytes.assign(text.begin(), text.end());
    }
    return copy;
}

TEST_F(MapcRoutes, TheArchiveOpensAsARoutingNetworkOfOneLevel) {
    const std::shared_ptr<RoutingNetwork> net = OpenRoutingDatabase(kArchive, nullptr);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->GetLevelCount(), 1);
    EXPECT_EQ(net->GetCrossingCount(0), static_cast<int>(GraphNodes(Demo().map.manifest).size()));
    const struct {
        const char* from;
        const char* to;
        int code;
    } cases[] = {{"Format=0", "Format=1", 12}, {"Maps=1", "Maps=5", 34}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        const std::wstring path = L"\\Card\\Maps\\Copy" + std::to_wstring(n++) + L".map";
        root_.WriteFile(path, mapc::PackMap(WithDescriptionLine(Demo().map, c.from, c.to)));
        EXPECT_EQ(OpenRoutingDatabase(path, nullptr), nullptr);
        const IErrorInfo* error = GetThreadErrorInfo();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->GetComponent(), 13);
        EXPECT_EQ(error->GetCode(), c.code);
    }
}

}  // namespace
