// The routing stage on small maps built in code: crowded nodes, long ways, bad restrictions
// and speeds, a network in two parts, and identical bytes from two compilations.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "tests/tools/MapcRoutingFixture.h"
#include "tools/mapc/RouteReport.h"
#include "tools/mapc/RoutingStage.h"

namespace {

using maptoolstest::Route;

// The grid's origin is 48.0 north, 10.0 east.
constexpr int32_t kLat = 480000000, kLon = 100000000;  // ten-millionths
// At this latitude one step is about 111 m northwards but only about 74 m eastwards; the lengths
// expected of the route report at the end rest on this.
constexpr int32_t kStep = 10000;                        // 0.001 degree
constexpr const char* kRoutingGraphDesc =
    "map-name Test Map\nmap-id TestMap\ncountry Testland 17 TL\nstate Teststaat 3\n";

// Builds an OSM document in memory. Nodes, ways and relations are numbered separately from 1 in
// the order they are added, so a test can name the third way as 3.
struct Net {
    osmxml::Document doc;
    // x counts grid steps to the east and y to the north; Node(2, 1) lies at 48.001, 10.002.
    int64_t Node(int x, int y) {
        doc.nodes.push_back({static_cast<int64_t>(doc.nodes.size()) + 1, kLat + y * kStep, kLon + x * kStep, {}});
        return doc.nodes.back().id;
    }
    int64_t Way(std::vector<int64_t> refs, osmxml::Tags tags = {{"highway", "residential"}}) {
        doc.ways.push_back({static_cast<int64_t>(doc.ways.size()) + 1, std::move(refs), std::move(tags)});
        return doc.ways.back().id;
    }
    void Restriction(const std::string& value, std::vector<osmxml::Member> members) {
        doc.relations.push_back({static_cast<int64_t>(doc.relations.size()) + 1, std::move(members),
                                 {{"restriction", value}, {"type", "restriction"}}});
    }
    std::string Text() const { return osmxml::WriteOsmXml(doc); }
};

// The same grid as Net::Node in float degrees, so At(x, y) falls on the node made with the same x
// and y, up to float rounding.
GeoPoint At(int x, int y) {
    return GeoPoint{static_cast<float>((kLon + x * kStep) / 1e7), static_cast<float>((kLat + y * kStep) / 1e7)};
}

// Matches any part of a message, so tests need not repeat the ids or the wording around it.
bool RoutingGraphHasMessage(const mapc::Diagnostics& diag, const std::string& part) {
    return std::any_of(diag.messages.begin(), diag.messages.end(),
                       [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

// The pointer goes into the map's own file list and is good only while the map lives and the list
// is unchanged; null if no file has that name.
const std::vector<uint8_t>* FileOf(const mapc::CompiledMap& map, const std::string& name) {
    for (const auto& [n, bytes] : map.files)
        if (n == name) return &bytes;
    return nullptr;
}

class MapcRoutingGraph : public maptoolstest::RoutingFixture {
protected:
    std::unique_ptr<maptoolstest::Compiled> Compile(const Net& net) {
        auto c = maptoolstest::CompileText(net.Text(), kRoutingGraphDesc);
        // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a method that
        // returns a value.
        EXPECT_TRUE(c->map.ok);
        return c;
    }
};

TEST_F(MapcRoutingGraph, ANodeWithSixteenLinksCompilesAndRoutes) {
    Net net;
    const int64_t centre = net.Node(0, 0);
    // Sixteen spokes of two nodes each around the centre.
    const int dx[16] = {4, 4, 4, 2, 0, -2, -4, -4, -4, -4, -4, -2, 0, 2, 4, 4};
    // Together with dx these are points on the outline of a square of 8 x 8 steps,
    // counterclockwise from due east: k = 0 is (4, 0), k = 4 is (0, 4), k = 8 is (-4, 0).
    const int dy[16] = {0, 2, 4, 4, 4, 4, 4, 2, 0, -2, -4, -4, -4, -4, -4, -2};
    for (int k = 0; k < 16; ++k) net.Way({centre, net.Node(dx[k], dy[k])});
    const auto c = Compile(net);
    // The crowded node is reported, yet the compilation succeeds.
    EXPECT_TRUE(RoutingGraphHasMessage(c->diag, "has 16 links"));
    OpenRouter(c->map);
    // Takes k = 1, 8 and 15: the spoke next to the start, the one opposite and the neighbour on
    // the other side. Each route has to cross the centre, the only node the spokes share.
    for (int k = 1; k < 16; k += 7) {
        SCOPED_TRACE(k);
        const Route r = Calculate(At(dx[0], dy[0]), At(dx[k], dy[k]));
        ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
        EXPECT_GT(r.length, 0);
    }
}

TEST_F(MapcRoutingGraph, AWayOfTwoThousandSegmentsCompilesAndRoutes) {
    Net net;
    std::vector<int64_t> refs;
    // A zigzag between two rows: i = 0 gives (0, 0), 1 gives (0, 1), 2 gives (1, 0), and i = 2000
    // ends at (1000, 0). That makes 2001 nodes and 2000 legs.
    for (int i = 0; i <= 2000; ++i) refs.push_back(net.Node(i % 2 == 0 ? i / 2 : i / 2, i % 2));
    net.Way(refs);
    // A second way through every node cuts the first at each one.
    net.Way(refs, {{"highway", "service"}});
    const auto c = Compile(net);
    size_t segments = 0;
    // Only segments that received an element id count: two ways of 2000 legs each make 4000.
    for (const uint32_t id : c->map.segmentIds) segments += id != 0;
    EXPECT_EQ(segments, 4000u);
    OpenRouter(c->map);
    const Route r = Calculate(At(0, 0), At(1000, 0));
    ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
    // Both ways visit the nodes in the same order, so no shortcut exists between the ends; the
    // bound stays well below the 2000 legs.
    EXPECT_GE(r.items.size(), 1000u);
}

TEST_F(MapcRoutingGraph, BadRestrictionsAreSkippedWithAMessage) {
    Net net;
    const int64_t a = net.Node(0, 0), via = net.Node(2, 0), b = net.Node(4, 0), far = net.Node(8, 8), c = net.Node(2, 2);
    const int64_t in = net.Way({a, via}), out = net.Way({via, b}), side = net.Way({via, c});
    const int64_t away = net.Way({far, net.Node(9, 9)});
    // No node has the id 999; the net's own ids run from 1 to 6.
    net.Restriction("no_left_turn", {{"way", in, "from"}, {"node", 999, "via"}, {"way", out, "to"}});
    net.Restriction("no_left_turn", {{"way", in, "from"}, {"way", side, "via"}, {"way", out, "to"}});
    // The way named as "from" lies at (8, 8) to (9, 9), far from the via node.
    net.Restriction("no_left_turn", {{"way", away, "from"}, {"node", via, "via"}, {"way", out, "to"}});
    net.Restriction("maybe_turn", {{"way", in, "from"}, {"node", via, "via"}, {"way", out, "to"}});
    const auto compiled = Compile(net);
    for (const char* m : {"via node missing", "via way is not supported", "does not touch the via node",
                          "unknown restriction \"maybe_turn\""})
        EXPECT_TRUE(RoutingGraphHasMessage(compiled->diag, m)) << m;
    OpenRouter(compiled->map);
    // The ends lie halfway along the ways in and out, so the direct route makes the very turn that
    // three of the four restrictions name.
    EXPECT_EQ(Calculate(At(1, 0), At(3, 0)).status, RouteResult::kRouteAvailable);
}

// Ferries in the search's ferry class; toll in the extra flag, read once the description
// declares additional street attributes.
TEST_F(MapcRoutingGraph, FerryAndTollReachTheLinkAttributes) {
    Net net;
    const int64_t a = net.Node(0, 0), b = net.Node(2, 0), c = net.Node(4, 0), d = net.Node(6, 0);
    net.Way({a, b});
    net.Way({b, c}, {{"highway", "primary"}, {"toll", "yes"}});
    net.Way({c, d}, {{"route", "ferry"}});
    auto compiled = Compile(net);
    for (auto& [name, bytes] : compiled->map.files) {
        if (name != "TestMap.rd") continue;
        std::string text(bytes.begin(), bytes.end());
        // The line has to stand before "Maps=". If the description lacked that text, insert would
        // throw for a position past the end.
        text.insert(text.find("Maps="), "Additional street attributes=1\r\n");
        bytes.assign(text.begin(), text.end());
    }
    // Packed only after the edit, so the network below reads the changed description. The database
    // is opened directly, as the test needs link attributes and no routes.
    root_.WriteFile(kArchive, mapc::PackMap(compiled->map));
    const std::shared_ptr<RoutingNetwork> network = OpenRoutingDatabase(kArchive, nullptr);
    ASSERT_NE(network, nullptr);
    // Sets, so equal values from several links of one way fold into one entry, while a single
    // deviating link makes the comparison below fail.
    std::map<int, std::set<int>> classes;  // class and flags of each way's links (ways 1-3)
    const auto source = maptoolstest::ReadSource(mapc::MemorySource(net.Text()), compiled->map);
    for (const auto& r : maptoolstest::ManifestRows(compiled->map.manifest)) {
        if (r[0] != "node") continue;
        // Columns 2 and 3 of a manifest's node row form the node's address in the graph; the loop
        // visits the links at each of these nodes and finds their way through the source segment.
        const GraphAddress at{static_cast<uint16_t>(std::stoi(r[2])), static_cast<uint16_t>(std::stoi(r[3]))};
        const auto node = network->CreateNodeCursor(NodeRef{at, -1, 0});
        LinkCursor link;
        for (link.Reset(*node, 0, 0); link.IsValid(); link.Next())
            classes[static_cast<int>(source->byId.at(link.GetLinkId())->way)].insert(link.GetClassAndFlags());
    }
    EXPECT_EQ(classes[1], std::set<int>{5});
    // The primary road's class 2 with the toll flag gives 34; the residential road and the ferry
    // carry a class without flags.
    EXPECT_EQ(classes[2], std::set<int>{2 | 0x20});
    EXPECT_EQ(classes[3], std::set<int>{16});
}

// The default 7 equals none of the readable speeds, so a result of 7 shows that the text was
// refused. 50 mph is 80.47 km/h and comes out as 80; a list such as "60;80" is refused whole, not
// read up to the semicolon.
TEST(MapcMaxSpeed, TextsGiveKilometresPerHourOrTheClassDefault) {
    const struct {
        const char* text;
        int speed;
    } cases[] = {{"50", 50}, {"50 mph", 80}, {"30 km/h", 30}, {"walk", 7}, {"none", 7},
                 {"garbage", 7}, {"-20", 7}, {"100000", 7}, {"", 7}, {"60;80", 7}};
    for (const auto& c : cases) EXPECT_EQ(mapc::ParseMaxSpeed(c.text, 7), c.speed) << c.text;
}

TEST_F(MapcRoutingGraph, ANetworkInTwoPartsRoutesInsideEachAndNotBetween) {
    Net net;
    net.Way({net.Node(0, 0), net.Node(2, 0), net.Node(4, 0)});
    // Twenty steps north of the first way, about 2.2 km, and sharing no node with it.
    net.Way({net.Node(0, 20), net.Node(2, 20), net.Node(4, 20)});
    const auto c = Compile(net);
    OpenRouter(c->map);
    EXPECT_EQ(Calculate(At(0, 0), At(4, 0)).status, RouteResult::kRouteAvailable);
    EXPECT_EQ(Calculate(At(0, 20), At(4, 20)).status, RouteResult::kRouteAvailable);
    const Route between = Calculate(At(0, 0), At(4, 20));
    // Both ends lie on roads, so the failure comes from the gap between the parts, and no partial
    // route may be handed out.
    EXPECT_NE(between.status, RouteResult::kRouteAvailable);
    EXPECT_TRUE(between.items.empty());
}

TEST(MapcRoutingBytes, TwoCompilationsGiveIdenticalGraphAndIndexBytes) {
    const std::string osm = maptoolstest::ReadAll(maptoolstest::DemoOsmPath());
    const std::string region = maptoolstest::DataPath("region/demo.region");
    const auto again = maptoolstest::CompileSource(mapc::MemorySource(osm), "again.osm", maptoolstest::ReadAll(region), region);
    for (const char* name : {"DemoLandTavo0.gra", "DemoLandTavo0.idx", "DemoLandTavo0.sep", "DemoLandTavo.rd"}) {
        SCOPED_TRACE(name);
        const auto* first = FileOf(maptoolstest::Demo().map, name);
        const auto* second = FileOf(again->map, name);
        // Checked for null first, as the comparison below dereferences both pointers.
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // Compared inside EXPECT_TRUE, which keeps the bytes out of the failure message.
        EXPECT_TRUE(*first == *second);
    }
}

}  // namespace

namespace {

class MapcRoutingExtracts : public maptoolstest::RoutingFixture {
protected:
    // Does not look at map.ok or the error count, because one test here expects the compilation to
    // report errors; Open adds those checks.
    std::unique_ptr<maptoolstest::Compiled> Compile(const std::string& path, const std::string& descName) {
        std::string error;
        auto source = mapc::OpenOsmInput(path, error);
        EXPECT_NE(source, nullptr) << error;
        const std::string desc = maptoolstest::DataPath("region/tests/" + descName);
        return maptoolstest::CompileSource(std::move(source), path, maptoolstest::ReadAll(desc), desc);
    }
    // An extract compiled without errors and routed on, its source segments and the element
    // ids of two streets by name.
    struct Opened {
        // Both parts are held by pointer, so the segment pointers inside source stay good when
        // Open returns the struct.
        std::unique_ptr<maptoolstest::Compiled> compiled;
        std::unique_ptr<maptoolstest::SourceSegments> source;
        std::vector<uint32_t> first, second;
    };
    // Failures in here do not stop the test. A caller has to check HasFailure before it takes
    // front() of a street's ids, which may be empty.
    Opened Open(const std::string& path, const std::string& descName, const std::string& first, const std::string& second) {
        Opened o;
        o.compiled = Compile(path, descName);
        const mapc::CompiledMap& map = o.compiled->map;
        EXPECT_TRUE(map.ok);
        EXPECT_EQ(o.compiled->diag.errors, 0u);
        std::string error;
        // The input is opened a second time, since the compilation took over the first source.
        o.source = maptoolstest::ReadSource(mapc::OpenOsmInput(path, error), map);
        o.first = Street(map, first);
        o.second = Street(map, second);
        EXPECT_FALSE(o.first.empty());
        EXPECT_FALSE(o.second.empty());
        OpenRouter(map);
        return o;
    }
    // Collects the ids of all segments with exactly this name, in manifest order; a street cut at
    // its junctions gives several. The id is in column 1 and the name in column 3.
    static std::vector<uint32_t> Street(const mapc::CompiledMap& map, const std::string& name) {
        std::vector<uint32_t> ids;
        for (const auto& r : maptoolstest::ManifestRows(map.manifest))
            if (r.size() == 6 && r[0] == "segment" && r[3] == name) ids.push_back(static_cast<uint32_t>(std::stoul(r[1])));
        return ids;
    }
    // The route from the middle of the first street's first segment to the second's.
    Route Between(const maptoolstest::SourceSegments& source, uint32_t from, uint32_t to) {
        // Each end is placed a third of the way along its segment's first leg, clear of the
        // junction at the segment's end.
        return Calculate(maptoolstest::Inside(*source.byId.at(from), true), maptoolstest::Inside(*source.byId.at(to), true));
    }
};

TEST_F(MapcRoutingExtracts, OaklandRoutesFromSeventhStreetToCampbellStreetAlongItsOneWay) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kOakland);
    const Opened o = Open(path, "oakland.desc", "7th Street", "Campbell Street");
    ASSERT_FALSE(HasFailure());
    const auto& source = o.source;
    int routed = 0, alongOneWay = 0;
    // Tries every segment of 7th Street as a start. Starts without a route are passed over, so the
    // counts below make sure that the loop has checked something.
    for (const uint32_t from : o.first) {
        const Route r = Between(*source, from, o.second.front());
        if (r.status != RouteResult::kRouteAvailable) continue;
        ++routed;
        ExpectDirectionsKept(r, *source);
        // Adds 1 for a route with at least one item on a one-way part of 7th Street, however many
        // such items it has.
        alongOneWay += Uses(r, *source, [](const osmxml::Tags& t) {
            return maptoolstest::Tag(t, "name") == "7th Street" && maptoolstest::Tag(t, "oneway") == "yes";
        });
    }
    EXPECT_GT(routed, 0);
    EXPECT_GT(alongOneWay, 0);
}

TEST_F(MapcRoutingExtracts, BavarianVillageRoutesFromGoethestrasseToHaydnstrasse) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kBavaria);
    const Opened o = Open(path, "bavaria.desc", "Goethestraße", "Haydnstraße");
    ASSERT_FALSE(HasFailure());
    const Route r = Between(*o.source, o.first.front(), o.second.front());
    ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
    EXPECT_GT(r.length, 0);
    ExpectDirectionsKept(r, *o.source);
}

TEST_F(MapcRoutingExtracts, KarlsruheFailsTheRoutingStageForWantOfRoads) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kKarlsruhe);
    const auto c = Compile(path, "karlsruhe.desc");
    // mapc exits non-zero on any error; the map database files are still there.
    EXPECT_GT(c->diag.errors, 0u);
    EXPECT_TRUE(RoutingGraphHasMessage(c->diag, "the routing stage: the map has no roads"));
    // After this error no routing description is written, so the file must be absent from the map.
    EXPECT_EQ(FileOf(c->map, "KarlsruheTest.rd"), nullptr);
}

}  // namespace

namespace {

// West to east along Ost, then left into Nord; with the left turn forbidden the report goes
// on, turns back at the dead end beyond and comes back to turn right.
TEST(MapcRouteReport, NamesLengthsAndTurnsOfTheShortestRoute) {
    for (const bool restricted : {false, true}) {
        SCOPED_TRACE(restricted);
        Net net;
        // A T-junction: w, via and e lie in a row from west to east, and n is north of via.
        // Eastbound traffic turns left into Nord, westbound traffic turns right.
        const int64_t w = net.Node(0, 0), via = net.Node(1, 0), e = net.Node(2, 0), n = net.Node(1, 1);
        const int64_t west = net.Way({w, via}, {{"highway", "residential"}, {"name", "Ost"}});
        net.Way({via, e}, {{"highway", "residential"}, {"name", "Ende"}});
        const int64_t north = net.Way({via, n}, {{"highway", "residential"}, {"name", "Nord"}});
        if (restricted) net.Restriction("no_left_turn", {{"way", west, "from"}, {"node", via, "via"}, {"way", north, "to"}});
        const auto c = maptoolstest::CompileText(net.Text(), kRoutingGraphDesc);
        ASSERT_NE(c->map.roadGraph, nullptr);
        const auto& g = *c->map.roadGraph;
        // Places are given as latitude, longitude: a is the node w and b the node n.
        const auto a = mapc::FindPlace(g, "48.0,10.0"), b = mapc::FindPlace(g, "48.001,10.001");
        ASSERT_TRUE(a && b);
        // A street name resolves to one of the street's nodes, here the junction and not the far
        // end.
        EXPECT_EQ(mapc::FindPlace(g, "Nord"), mapc::FindPlace(g, "48.0,10.001"));
        EXPECT_FALSE(mapc::FindPlace(g, "Nirgends"));
        const auto steps = mapc::ShortestRoute(g, *a, *b);
        ASSERT_TRUE(steps);
        const std::string report = mapc::FormatRoute(g, *steps);
        if (!restricted) {
            // Each line holds name, metres and the turn into the step in degrees, with left
            // negative: 74 + 111 = 185.
            EXPECT_EQ(report, "Ost\t74\t0\nNord\t111\t-90\ntotal\t185\n");
        } else {
            // The detour runs to the dead end and back, where 180 is the turn round, and enters
            // Nord from the east as a right turn of 90: 74 + 74 + 74 + 111 = 333.
            EXPECT_EQ(report, "Ost\t74\t0\nEnde\t74\t0\nEnde\t74\t180\nNord\t111\t90\ntotal\t333\n");
        }
    }
}

}  // namespace
