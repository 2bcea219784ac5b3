// The map zones of a network of several generated regions: the zone files as the route
// calculation reads them, the zone-bounded search, and the maps that cannot have zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/zones/ZoneRouting.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "tests/tools/MapcRoutingFixture.h"
#include "tests/tools/OsmSnippet.h"
#include "tools/mapc/ZoneStage.h"

namespace {

const std::vector<uint8_t>* ZoneFileOf(const mapc::CompiledMap& map, const std::string& name) {
    for (const auto& [n, bytes] : map.files)
        if (n == name) return &bytes;
    return nullptr;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) | static_cast<uint32_t>(b[at + 3]) << 24;
}

std::unique_ptr<maptoolstest::Compiled> Compile(const std::string& osm, const std::string& desc, int levels) {
    return maptoolstest::CompileText(osm, desc, levels, true);
}

// The demo region laid out 8 x 8 times, compiled with four levels and zones.
const maptoolstest::Compiled& Scale8Zones() {
    static const std::unique_ptr<maptoolstest::Compiled> compiled = maptoolstest::CompileScaled(8, 4, true);
    return *compiled;
}

// What the zone reader takes on trust: every zone number of a switch line below N, the
// tile file's zone count equal to N and its length holding the matrix and the tile sets.
// Returns N.
int CheckZoneFiles(const mapc::CompiledMap& map) {
    const std::vector<uint8_t>* def = ZoneFileOf(map, mapc::kZoneDefFile);
    const std::vector<uint8_t>* ars = ZoneFileOf(map, mapc::kZoneTilesFile);
    if (!def || !ars) {
        ADD_FAILURE() << "zone files missing";
        return 0;
    }
    std::istringstream in(std::string(def->begin(), def->end()));
    std::string line;
    int n = -1;
    in >> n;
    EXPECT_GT(n, 1);
    while (std::getline(in, line) && line != "S:\r") {}
    EXPECT_EQ(line, "S:\r");
    int lines = 0;
    in >> lines;
    EXPECT_EQ(lines, n * (n + 1) / 2);
    for (int k = 0; k < lines; ++k) {
        int from = -1, to = -1;
        std::string items;
        in >> from >> to >> items;
        EXPECT_TRUE(from >= 0 && from < n && to >= 0 && to < n) << from << " " << to;
        std::istringstream list(items);
        for (std::string item; std::getline(list, item, ',');) {
            const int z = std::stoi(item);
            EXPECT_TRUE(z >= 0 && z < n) << z;
        }
    }
    EXPECT_TRUE(static_cast<bool>(in));
    if (ars->size() < 8) {
        ADD_FAILURE() << "2.ars too short";
        return n;
    }
    const uint64_t r = U32(*ars, 0), m = U32(*ars, 4);
    EXPECT_EQ(m, static_cast<uint64_t>(n));
    EXPECT_GE(ars->size(), 8 + 4 * m * m + r * m);
    return n;
}

class MapcZones : public maptoolstest::RoutingFixture {};

// A route between two zones: the reader opens the zones, the search keeps its level-2
// expansion inside those of the pair, and the length stays that of the unbounded search.
TEST_F(MapcZones, ZonesBoundTheSearchAndKeepTheRouteLength) {
    const maptoolstest::Compiled& c = Scale8Zones();
    ASSERT_TRUE(c.map.ok);
    ASSERT_EQ(c.diag.errors, 0u);
    EXPECT_EQ(CheckZoneFiles(c.map), 64);
    WriteFolder(c.map);
    const std::wstring mapId(c.desc.mapId.begin(), c.desc.mapId.end());
    const std::wstring rd = std::wstring(kFolder) + L"\\" + mapId + L".rd";
    const auto net = OpenRoutingDatabase(rd, nullptr);
    ASSERT_NE(net, nullptr);
    ASSERT_EQ(net->GetLevelCount(), 4);

    // From the motorway node nearest the south-west corner to the one nearest the south-east
    // corner: two zones of the bottom row.
    const mapc::RoadGraph& g = *c.map.roadGraph;
    const auto node = [&](size_t k) { return g.nodes[k]; };
    const auto onMotorway = [&](size_t k) {
        return std::any_of(g.linksAt[k].begin(), g.linksAt[k].end(),
                           [&](int l) { return g.links[static_cast<size_t>(l)].code == 1010; });
    };
    int a = -1, b = -1;
    for (size_t k = 0; k < g.nodes.size(); ++k) {
        if (!onMotorway(k)) continue;
        const auto i = static_cast<size_t>(a), j = static_cast<size_t>(b);
        if (a < 0 || int64_t{node(k).lat} + node(k).lon < int64_t{node(i).lat} + node(i).lon) a = static_cast<int>(k);
        if (b < 0 || int64_t{node(k).lon} - node(k).lat > int64_t{node(j).lon} - node(j).lat) b = static_cast<int>(k);
    }
    ASSERT_GE(a, 0);
    const double optimum = maptoolstest::PlainRouteMetres(g, a, b);
    ASSERT_GT(optimum, 50000.0);

    float length[2] = {};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "without zones" : "with zones");
        RouteCalculator calc;
        calc.SetMapDatabase(net);
        if (k == 1) {
            ASSERT_TRUE(calc.LoadZones(rd));
        }
        calc.GetParams()->routeType = RouteSearchParams::kShortest;
        ASSERT_EQ(calc.Calculate(maptoolstest::AtNode(g, a), maptoolstest::AtNode(g, b), RouteCalcRequest{}), searchstatus::kRouteFound);
        length[k] = calc.GetLength();
        EXPECT_NEAR(length[k], optimum, 0.02 * optimum);
        if (k == 0) continue;
        // The corner zones of the bottom row; their switch line leaves out the northern rows.
        const ZoneRouting& zones = calc.GetZones();
        EXPECT_TRUE(zones.IsRestricted());
        ASSERT_EQ(zones.StartZoneCount(), 1);
        ASSERT_EQ(zones.DestinationZoneCount(), 1);
        EXPECT_EQ(zones.StartZone(0), 0);
        EXPECT_EQ(zones.DestinationZone(0), 7);
        const std::vector<uint8_t>& def = *ZoneFileOf(c.map, mapc::kZoneDefFile);
        const std::string text(def.begin(), def.end());
        const size_t line = text.find("\r\n0 7 ");
        ASSERT_NE(line, std::string::npos);
        const std::string items = text.substr(line + 6, text.find('\r', line + 2) - line - 6);
        const auto used = std::count(items.begin(), items.end(), ',') + 1;
        EXPECT_GE(used, 8);
        EXPECT_LT(used, 64);
    }
    EXPECT_NEAR(length[1], length[0], 0.02 * length[0]);
}

// A motorway of 6 km west to east with a side street.
std::string Motorway() {
    maptoolstest::Doc doc;
    std::vector<int64_t> nodes;
    for (int x = 0; x <= 80; x += 10) nodes.push_back(doc.Node(x, 0));
    doc.Way(nodes, {{"highway", "motorway"}, {"oneway", "no"}});
    doc.Street({nodes[4], doc.Node(40, 5)}, "Seitenweg");
    return doc.Text();
}

constexpr const char* kIdentity = "map-name T\nmap-id T\ncountry Testland 17 TL\n";

// Two cells: the zone files come out, the same each time, and the reader takes them.
TEST_F(MapcZones, TwoRegionsGiveTwoZonesTheReaderOpens) {
    const std::string desc = std::string(kIdentity) + "origin 47.9995 9.9995\nmetres-per-degree 111320 74350\nsize 3000 1000\n";
    const auto c = Compile(Motorway(), desc, 3);
    ASSERT_TRUE(c->map.ok);
    ASSERT_EQ(c->diag.errors, 0u) << c->diag.messages.front();
    ASSERT_EQ(CheckZoneFiles(c->map), 2);
    const std::vector<uint8_t>& ars = *ZoneFileOf(c->map, mapc::kZoneTilesFile);
    // Within a zone nothing to pay; between the two the motorway, either way.
    EXPECT_EQ(U32(ars, 8), 0u);
    EXPECT_GT(U32(ars, 12), 0u);
    EXPECT_EQ(U32(ars, 12), U32(ars, 16));
    EXPECT_EQ(U32(ars, 20), 0u);
    const auto again = Compile(Motorway(), desc, 3);
    for (const char* name : {mapc::kZoneDefFile, mapc::kZoneTilesFile})
        EXPECT_EQ(*ZoneFileOf(again->map, name), *ZoneFileOf(c->map, name)) << name;
    WriteFolder(c->map);
    ZoneRouting zones;
    ASSERT_TRUE(zones.Open(std::wstring(kFolder) + L"\\T.rd"));
    zones.SelectZones(10.0f, 48.0f, 10.07f, 48.0f);
    EXPECT_EQ(zones.StartZone(0), 0);
    EXPECT_EQ(zones.DestinationZone(0), 1);
    EXPECT_TRUE(zones.IsRestricted());
}

// Zones are refused, with the reason, where the map cannot have them.
TEST(MapcZonesRefused, MapsBelowTheSizeZonesNeedAreRefusedWithAMessage) {
    const std::string region = "origin 47.9995 9.9995\nmetres-per-degree 111320 74350\n";
    const struct {
        const char* what;
        std::string desc;
        int levels;
        const char* message;
    } cases[] = {
        {"one region", region + "size 12000 10000\n", 4, "the map is one region"},
        {"no region in the description", "", 4, "zones need the generated region"},
        {"no level 2", region + "size 3000 1000\n", 2, "zones need road level 2"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto c = Compile(Motorway(), std::string(kIdentity) + k.desc, k.levels);
        EXPECT_EQ(c->diag.errors, 1u);
        bool named = false;
        for (const std::string& m : c->diag.messages) named |= m.find(k.message) != std::string::npos;
        EXPECT_TRUE(named);
        EXPECT_EQ(ZoneFileOf(c->map, mapc::kZoneDefFile), nullptr);
    }
}

}  // namespace
