// The traffic stage of the map compiler on the demo map: the location table opens through the
// message service's loader, and a message between two motorway junctions covers exactly the
// motorway's segments between them in its direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/tmc/service/TmcLocationChain.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "engine/tmc/tables/TmcTableLoader.h"
#include "platform/text/TextConvert.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/tools/MapcMapFixture.h"
#include "tools/mapc/Names.h"
#include "tools/mapc/RoutingStage.h"

namespace maptoolstest {
namespace {

// One location row of the compiler's manifest; road and name stay narrow strings, so they compare
// directly with the literals in the tests.
struct Location {
    int code = 0;
    std::string road, name;
};

// Splits each matching line at its tabs into kind, code, road and name, and ignores further
// fields. The order of the manifest is kept, because the first test compares each code with its
// index. A line "tmc", "3", "A 96", "Lindenau" gives {3, "A 96", "Lindenau"}; a code that is not a
// number makes std::stoi throw.
std::vector<Location> ManifestLocations(const std::string& manifest) {
    std::vector<Location> out;
    std::istringstream in(manifest);
    for (std::string line; std::getline(in, line);) {
        // With start position 0, rfind can match only at the beginning, so this is a prefix test.
        // The tab belongs to the prefix and keeps out kinds that merely begin with the same
        // letters.
        if (line.rfind("tmc\t", 0) != 0) continue;
        std::istringstream fields(line);
        std::string kind, code;
        Location l;
        std::getline(fields, kind, '\t');
        std::getline(fields, code, '\t');
        std::getline(fields, l.road, '\t');
        std::getline(fields, l.name, '\t');
        l.code = std::stoi(code);
        out.push_back(l);
    }
    return out;
}

// The first match wins, and 0 means not found. That works because the codes start at 1, which the
// first test checks.
int CodeOf(const std::vector<Location>& locations, const std::string& road, const std::string& name) {
    for (const Location& l : locations)
        if (l.road == road && l.name == name) return l.code;
    return 0;
}

// The mark has to stand directly before the number, so a street name that only contains the text
// "A 96" does not count as that road.
bool OnRoad(const mapc::RoadLink& link, const std::string& number) {
    return link.name.find(std::string(1, mapc::kRouteNumberMark) + number) != std::string::npos;
}

class MapcTmcTest : public MapDeviceFixture {
protected:
    // The table file must be in the device folder before the loader looks for it. A fatal failure
    // here makes gtest skip the test body, so the tests use table without a null check of their
    // own.
    void SetUp() override {
        ASSERT_TRUE(Demo().map.ok);
        ASSERT_FALSE(Demo().map.tmcLocations.empty());
        root_.WriteFile(L"\\Card\\Maps\\EUC2SFN.SFS", Demo().map.tmcLocations);
        ASSERT_TRUE(TmcTableLoader(L"\\Card\\Maps\\", L"\\Qelmo\\tmc\\").LoadLocations(tables));
        table = tables.Find(13, 1);
        ASSERT_NE(table, nullptr);
        locations = ManifestLocations(Demo().map.manifest);
    }

    // Looks the code up in the manifest first and then in the loaded table, so every use also
    // checks that the two agree. An unknown name is reported with its road before the lookup goes
    // on.
    const TmcPoint& Point(const std::string& road, const std::string& name) {
        const int code = CodeOf(locations, road, name);
        EXPECT_NE(code, 0) << road << " " << name;
        const TmcPoint* p = table->FindPoint(static_cast<uint16_t>(code));
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // reference; the exception ends the test instead.
        if (p == nullptr) throw std::runtime_error("no point " + name);
        return *p;
    }

    TmcLocationTables tables;
    const TmcLocationTable* table = nullptr;
    std::vector<Location> locations;
};

TEST_F(MapcTmcTest, TheTableHasTheDemoLandsRoadsWithUniqueCodesInRoadOrder) {
    const TmcTableInfo& info = table->Info();
    EXPECT_EQ(info.country, 17);
    ASSERT_FALSE(locations.empty());
    std::set<int> codes;
    for (size_t i = 0; i < locations.size(); ++i) {
        // Codes run without gaps in manifest order: index 0 has code 1, index 1 has code 2.
        EXPECT_EQ(locations[i].code, static_cast<int>(i) + 1);
        EXPECT_TRUE(codes.insert(locations[i].code).second);
    }
    // The motorway from its western end over both junctions to its eastern end.
    const TmcPoint& lindenau = Point("A 96", "Lindenau");
    const TmcPoint& birkenfeld = Point("A 96", "Birkenfeld");
    // An offset holds the code of the neighbouring point on the same road, so the two junctions
    // must name each other.
    EXPECT_EQ(lindenau.positiveOffset, birkenfeld.code);
    EXPECT_EQ(birkenfeld.negativeOffset, lindenau.code);
    // Each junction also has a neighbour on its outer side, so neither of them is an end of the
    // road.
    EXPECT_NE(lindenau.negativeOffset, 0);
    EXPECT_NE(birkenfeld.positiveOffset, 0);
    const TmcRoad* road = table->FindRoad(lindenau.roadCode);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->number, L"A 96");
    EXPECT_EQ(road->roadClass, 0);
    // Ties the positive direction to east, which the jam test relies on when it pairs direction 0
    // with eastbound segments.
    EXPECT_LT(lindenau.longitude, birkenfeld.longitude);
    // A town's main street is a road of its own, named by the street, its points by the
    // streets crossing it.
    const TmcPoint& crossing = Point("Lärchensteig", "Sonnenweg");
    const TmcRoad* street = table->FindRoad(crossing.roadCode);
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->roadClass, 2);
    EXPECT_EQ(crossing.areaName, L"Hausen");
}

TEST_F(MapcTmcTest, AJamBetweenTheJunctionsCoversTheMotorwaySegmentsInItsDirection) {
    const TmcPoint& lindenau = Point("A 96", "Lindenau");
    const TmcPoint& birkenfeld = Point("A 96", "Birkenfeld");
    const mapc::RoadGraph& graph = *Demo().map.roadGraph;
    // The motorway's segments wholly between the two junctions, eastbound or westbound.
    auto between = [&](bool east) {
        std::set<uint32_t> ids;
        for (const mapc::RoadLink& link : graph.links) {
            const mapc::MicroPoint a = graph.nodes[static_cast<size_t>(link.from)], b = graph.nodes[static_cast<size_t>(link.to)];
            // Both ends must lie within the two longitudes, so a segment reaching past a junction
            // is left out. Latitude is not looked at.
            const bool inside = std::min(a.lon, b.lon) >= lindenau.longitude && std::max(a.lon, b.lon) <= birkenfeld.longitude;
            // The sign of the longitude step from the first node to the last tells the
            // carriageways apart. A link whose ends have equal longitude would count as westbound.
            if (OnRoad(link, "A 96") && inside && link.direction == 1 && (b.lon > a.lon) == east) ids.insert(link.elementId);
        }
        return ids;
    };
    // The message starts at the primary point and runs one step: direction 0 from Lindenau east to
    // Birkenfeld, direction 1 from Birkenfeld west to Lindenau.
    const struct {
        const TmcPoint* primary;
        unsigned direction;
        bool east;
    } cases[] = {{&lindenau, 0, true}, {&birkenfeld, 1, false}};
    for (const auto& c : cases) {
        const TmcLocationChain chain = TmcLocationChain::Build(*table, *c.primary, 1, c.direction, false);
        EXPECT_FALSE(chain.cutShort);
        std::set<uint32_t> ids;
        for (const RouteBlockEntry& e : chain.links) {
            ids.insert(e.LinkId());
            EXPECT_EQ(e.Direction(), 1u) << e.LinkId();
        }
        // Without this, two empty sets would compare equal below and the test would prove nothing.
        EXPECT_FALSE(ids.empty());
        EXPECT_EQ(ids, between(c.east)) << c.direction;
        EXPECT_EQ(chain.points.size(), 2u);
    }
}

// A two-way road: a message for both directions names its links once, with direction 2.
TEST_F(MapcTmcTest, ABothDirectionsMessageOnATwoWayRoadGivesDirectionTwo) {
    // Takes the first B 30 point in manifest order that has both a neighbour and links on its
    // positive side; the last point of the road has no neighbour there and is passed over.
    const TmcPoint* start = nullptr;
    for (const Location& l : locations) {
        const TmcPoint* p = table->FindPoint(static_cast<uint16_t>(l.code));
        if (l.road == "B 30" && p != nullptr && p->positiveOffset != 0 && !p->positiveLinks.empty()) {
            start = p;
            break;
        }
    }
    ASSERT_NE(start, nullptr);
    const TmcPoint* next = table->FindPoint(start->positiveOffset);
    ASSERT_NE(next, nullptr);
    const TmcLocationChain chain = TmcLocationChain::Build(*table, *start, 1, 0, true);
    ASSERT_FALSE(chain.links.empty());
    std::set<uint32_t> expected;
    // The stretch between the two points is read from the far point's negative side, independently
    // of the point the chain is built from.
    for (const auto& [id, dir] : next->negativeLinks) expected.insert(id);
    std::set<uint32_t> ids;
    for (const RouteBlockEntry& e : chain.links) {
        ids.insert(e.LinkId());
        EXPECT_EQ(e.Direction(), 2u) << e.LinkId();
    }
    EXPECT_EQ(ids, expected);
    // The set hides repeats, so the sizes are compared too: three links listed once per direction
    // would give six entries but three ids.
    EXPECT_EQ(chain.links.size(), ids.size());
}

// The points' box misses where the motorway bends away between the junctions; with the
// links' boxes from the map added, the jam's rectangle holds every link whole.
TEST_F(MapcTmcTest, TheJamsRectangleContainsItsLinksOnTheMap) {
    // The map files have to be in the folder before the database is opened from it.
    WriteFolder(Demo().map);
    ASSERT_TRUE(db_.Open(LevelPath(Demo().desc).c_str(), 0));
    // Returns false and leaves box untouched when the map has no such element; the last check of
    // this test depends on that.
    const TmcLinkBounds bounds = [this](uint32_t linkId, GeoRect& box) {
        const IMapElementPtr element = db_.GetElement(static_cast<int32_t>(linkId));
        if (!element) return false;
        box = element->GetBounds();
        return true;
    };
    // Both directions are tried because the carriageways consist of different links with boxes of
    // their own.
    for (const auto& [primary, direction] : {std::pair{"Lindenau", 0u}, std::pair{"Birkenfeld", 1u}}) {
        TmcLocationChain chain = TmcLocationChain::Build(*table, Point("A 96", primary), 1, direction, false);
        ASSERT_FALSE(chain.links.empty());
        // Widens chain.rect in place, which is why the chain is not const here.
        IncludeLinkBounds(chain.rect, chain.links, bounds);
        for (const RouteBlockEntry& e : chain.links) {
            GeoRect box;
            ASSERT_TRUE(bounds(e.LinkId(), box)) << e.LinkId();
            EXPECT_LE(chain.rect.x0, box.x0) << e.LinkId();
            EXPECT_LE(chain.rect.y0, box.y0) << e.LinkId();
            EXPECT_GE(chain.rect.x1, box.x1) << e.LinkId();
            EXPECT_GE(chain.rect.y1, box.y1) << e.LinkId();
        }
    }
    // A link the map does not know leaves the box as it was.
    GeoRect rect{8.0f, 48.0f, 8.1f, 48.1f};
    IncludeLinkBounds(rect, {RouteBlockEntry::Make(0x0FFFFFF0u, 1)}, bounds);
    EXPECT_EQ(rect, (GeoRect{8.0f, 48.0f, 8.1f, 48.1f}));
}

// SetUp has already required the first table to be non-empty, so two empty results cannot pass as
// equal.
TEST_F(MapcTmcTest, TwoCompilationsGiveTheSameTable) {
    const std::unique_ptr<Compiled> again = CompileDemo(1);
    ASSERT_TRUE(again->map.ok);
    EXPECT_EQ(again->map.tmcLocations, Demo().map.tmcLocations);
}

}  // namespace
}  // namespace maptoolstest
