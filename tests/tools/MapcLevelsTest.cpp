// The upper road levels of the compiled demo map: merged links and their tables, the climb
// from level to level, and routes that keep their results while the search shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <map>
#include <set>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/tools/MapcRoutingFixture.h"
#include "tests/tools/OsmSnippet.h"
#include "tools/mapc/LevelStage.h"

namespace {

using maptoolstest::DemoLevels;

constexpr int kCar = 1;

using AddressKey = std::pair<uint16_t, uint16_t>;
AddressKey KeyOf(const GraphAddress& a) { return {a.page, a.offset}; }

std::string FileText(const mapc::CompiledMap& map, const std::string& name) {
    for (const auto& [n, bytes] : map.files)
        if (n == name) return std::string(bytes.begin(), bytes.end());
    return {};
}

// Every node of one level, through an area cursor over the level's rectangle.
template <typename Visit>
void ForEachNode(const RoutingNetwork& net, int level, Visit&& visit) {
    GeoRect r = net.GetMapRect(level);
    r = GeoRect{r.x0 - 0.01f, r.y0 - 0.01f, r.x1 + 0.01f, r.y1 + 0.01f};
    for (auto node = net.CreateAreaCursor(r, level); node && node->IsValid(); node->Next()) visit(*node);
}

// Per level above 0: each node's counterpart in the level below, by address.
std::vector<std::map<AddressKey, NodeRef>> DownMaps(const RoutingNetwork& net) {
    std::vector<std::map<AddressKey, NodeRef>> down(static_cast<size_t>(net.GetLevelCount()));
    for (int level = 0; level + 1 < net.GetLevelCount(); ++level)
        ForEachNode(net, level, [&](const NodeCursor& node) {
            NodeRef up;
            if (net.GetUpperLevelRef(node, up)) down[static_cast<size_t>(level + 1)][KeyOf(up.address)] = node.GetNodeRef();
        });
    return down;
}

NodeRef ToLevel0(const std::vector<std::map<AddressKey, NodeRef>>& down, NodeRef ref) {
    while (ref.level > 0) {
        const auto& m = down[ref.level];
        const auto it = m.find(KeyOf(ref.address));
        if (it == m.end()) return NodeRef{};
        ref = it->second;
    }
    return ref;
}

// Every merged link belongs to its level, and its segments, in order, run from the level-0
// counterpart of its first node to that of its last; each segment lists the link in turn.
// Returns the number of merged links seen.
int CheckMergedLinks(const RoutingNetwork& net) {
    const auto down = DownMaps(net);
    int merged = 0;
    for (int level = 0; level < net.GetLevelCount(); ++level) {
        SCOPED_TRACE(level);
        ForEachNode(net, level, [&](const NodeCursor& node) {
            LinkCursor link;
            for (link.Reset(node, 0, kCar); link.IsValid(); link.Next()) {
                const auto id = static_cast<int32_t>(link.GetLinkId());
                if (!net.IsMergedLink(id)) {
                    // Street segments: below every optimisation start.
                    EXPECT_EQ(net.LevelOfLink(id), -1) << id;
                    continue;
                }
                ++merged;
                EXPECT_GT(level, 0);
                EXPECT_EQ(net.LevelOfLink(id), level) << id;
                const NodeRef from = ToLevel0(down, node.GetNodeRef());
                const NodeRef to = ToLevel0(down, link.GetTargetRef());
                ASSERT_FALSE(from.address.IsNone());
                ASSERT_FALSE(to.address.IsNone());
                NodeRef at = from;
                RouteElementList items;
                ASSERT_TRUE(net.ExpandMergedLink(id, at, items)) << id;
                EXPECT_EQ(at.address, to.address) << id;
                EXPECT_GE(items.elements.size(), 2u);
                // Each segment begins, as the route expansion places it, at its start node
                // in the link's direction, either way round.
                const std::vector<LinkSegmentView> views = net.GetSegmentsOfLink(id);
                ASSERT_EQ(views.size(), items.elements.size()) << id;
                for (size_t k = 0; k < views.size(); ++k) {
                    if (views[k].position.x == FLT_MAX) continue;
                    const GeoPoint p = views[k].position, q = items.elements[k].position;
                    EXPECT_LT(GeoDistanceNear(p.x, p.y, q.x, q.y), 1.0) << k << " of " << id;
                }
                for (const RouteElement& e : items.elements) {
                    std::vector<int32_t> links;
                    net.GetLinksOfSegment(links, e.linkId);
                    EXPECT_NE(std::find(links.begin(), links.end(), id & ~1), links.end()) << e.linkId << " in " << id;
                }
            }
        });
    }
    return merged;
}

class MapcLevels : public maptoolstest::RoutingFixture {
protected:
    static constexpr const wchar_t* kLevelsArchive = L"\\Card\\Maps\\DemoLevels.map";
    void SetUp() override {
        ASSERT_TRUE(DemoLevels().map.ok);
        ASSERT_EQ(DemoLevels().diag.errors, 0u);
        root_.WriteFile(kLevelsArchive, mapc::PackMap(DemoLevels().map));
        net_ = OpenRoutingDatabase(kLevelsArchive, nullptr);
        ASSERT_NE(net_, nullptr);
    }
    std::shared_ptr<RoutingNetwork> net_;
};

TEST_F(MapcLevels, FourLevelsOpenAndEveryUpperNodeHasItsCounterpartBelowAtTheSamePlace) {
    ASSERT_EQ(net_->GetLevelCount(), 4);
    const std::string rd = FileText(DemoLevels().map, DemoLevels().desc.mapId + ".rd");
    EXPECT_NE(rd.find("Maps=4\r\n"), std::string::npos);
    for (int level = 1; level < 4; ++level) EXPECT_NE(rd.find("[Map " + std::to_string(level) + "]"), std::string::npos);
    const auto down = DownMaps(*net_);
    for (int level = 1; level < 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(net_->GetCrossingCount(level), 0);
        EXPECT_LE(net_->GetCrossingCount(level), net_->GetCrossingCount(level - 1));
        // Every node of the level is reached from exactly one node below, at its position
        // (both read from the levels' position files).
        EXPECT_EQ(down[static_cast<size_t>(level)].size(), static_cast<size_t>(net_->GetCrossingCount(level)));
        int seen = 0;
        ForEachNode(*net_, level, [&](const NodeCursor& node) {
            ++seen;
            const auto it = down[static_cast<size_t>(level)].find(KeyOf(node.GetNodeRef().address));
            ASSERT_NE(it, down[static_cast<size_t>(level)].end());
            const GeoPoint here = node.GetPosition();
            const GeoPoint below = NodeCursor(net_.get(), it->second).GetPosition();
            EXPECT_EQ(here.x, below.x);
            EXPECT_EQ(here.y, below.y);
        });
        EXPECT_EQ(seen, net_->GetCrossingCount(level));
    }
}

TEST_F(MapcLevels, MergedLinksBelongToTheirLevelAndExpandToAConnectedChainOfSegments) {
    // The slip roads of the upper levels end chains at the interchanges.
    EXPECT_GT(CheckMergedLinks(*net_), 3);
}

// The segment table names both level-0 ends of every segment, and the nearest-node lookup
// with a segment filter picks one of them.
TEST_F(MapcLevels, TheSegmentTableNamesBothEndsOfEverySegment) {
    const std::string table = FileText(DemoLevels().map, mapc::kC2kwaFile);
    ASSERT_FALSE(table.empty());
    ASSERT_EQ(table.size() % 8, 0u);
    auto entry = [&](int32_t id, int k) {
        const size_t at = static_cast<size_t>(id) * 8 + static_cast<size_t>(k) * 4;
        auto u16 = [&](size_t p) { return static_cast<uint16_t>(static_cast<uint8_t>(table[p]) | static_cast<uint8_t>(table[p + 1]) << 8); };
        return GraphAddress{u16(at + 2), u16(at)};
    };
    int checked = 0;
    ForEachNode(*net_, 0, [&](const NodeCursor& node) {
        LinkCursor link;
        for (link.Reset(node, 0, kCar); link.IsValid(); link.Next()) {
            const auto id = static_cast<int32_t>(link.GetLinkId());
            ASSERT_LT(static_cast<size_t>(id) * 8, table.size());
            const GraphAddress a = entry(id, 0), b = entry(id, 1);
            const GraphAddress here = node.GetNodeRef().address, there = link.GetTargetRef().address;
            // Twins of a crowded node share a segment id with the link that joins them.
            const GeoPoint p = node.GetPosition(), t = NodeCursor(net_.get(), link.GetTargetRef()).GetPosition();
            if (p.x == t.x && p.y == t.y) continue;
            EXPECT_TRUE((a == here && b == there) || (a == there && b == here)) << id;
            if (++checked % 50 != 0) continue;
            NearestNodeQuery q;
            q.position = node.GetPosition();
            q.filter = id;
            q.radius = 1000;
            ASSERT_TRUE(net_->FindNearestNode(q));
            EXPECT_TRUE(q.address == a || q.address == b);
        }
    });
    EXPECT_GT(checked, 1000);
}

// The streets a route runs along, each once per visit.
std::vector<std::string> Streets(const maptoolstest::Route& r) {
    std::vector<std::string> out;
    for (const auto& item : r.items) {
        const osmxml::Tags* tags = maptoolstest::Source().TagsOf(static_cast<uint32_t>(item.linkId));
        const std::string name = tags ? maptoolstest::Tag(*tags, "name") : "?";
        if (out.empty() || out.back() != name) out.push_back(name);
    }
    return out;
}

// Routes over the four levels against routes over level 0 alone: every pair of twenty
// addresses, the same streets in the same order, lengths within 2% (equal below 2 km).
TEST_F(MapcLevels, RoutesKeepTheirStreetsAndLengthsWithTheUpperLevels) {
    // With the segment table the level-0 page index stays unread: locations come from the
    // map database (the same element ids in both compilations).
    WriteFolder(DemoLevels().map);
    const MapDatabasePtr db(new MapDatabase(FileCache::Create(512)));
    ASSERT_TRUE(db->Open(LevelPath(DemoLevels().desc).c_str(), 0));
    CreateRouterService(router_, db);
    ASSERT_TRUE(router_);
    ASSERT_TRUE(router_->OpenMap(kLevelsArchive));
    RouterServicePtr plain;
    CreateRouterService(plain, db);
    ASSERT_TRUE(plain);
    root_.WriteFile(kArchive, mapc::PackMap(maptoolstest::Demo().map));
    ASSERT_TRUE(plain->OpenMap(kArchive));
    std::vector<GeoPoint> points;
    const auto& all = maptoolstest::Addresses();
    const size_t step = std::max<size_t>(1, all.size() / 20);
    size_t k = 0;
    for (const auto& [key, p] : all)
        if (k++ % step == 0 && points.size() < 20) points.push_back(p);
    ASSERT_EQ(points.size(), 20u);
    int near = 0, far = 0;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = 0; j < points.size(); ++j) {
            if (i == j) continue;
            SCOPED_TRACE(testing::Message() << i << " to " << j);
            const maptoolstest::Route levels = Calculate(points[i], points[j]);
            std::swap(router_, plain);
            const maptoolstest::Route flat = Calculate(points[i], points[j]);
            std::swap(router_, plain);
            ASSERT_EQ(flat.status, RouteResult::kRouteAvailable);
            ASSERT_EQ(levels.status, RouteResult::kRouteAvailable);
            if (flat.length < 2000) {
                ++near;
                EXPECT_EQ(levels.length, flat.length);
            } else {
                ++far;
                EXPECT_NEAR(levels.length, flat.length, 0.02 * flat.length);
            }
            EXPECT_EQ(Streets(levels), Streets(flat));
        }
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
}

// A line of main-road links 100 m long through nodes 0..n; each tuple is (code, direction).
mapc::RoadGraph Line(const std::vector<std::pair<int, int>>& links) {
    mapc::RoadGraph g;
    for (size_t n = 0; n <= links.size(); ++n) {
        g.nodes.push_back(mapc::MicroPoint{static_cast<int32_t>(48000000 + n * 1000), 10000000});
        g.osmNodes.push_back(static_cast<int64_t>(n) + 1);
        g.linksAt.emplace_back();
        g.forbidden.emplace_back();
    }
    for (size_t k = 0; k < links.size(); ++k) {
        mapc::RoadLink l;
        l.from = static_cast<int>(k);
        l.to = static_cast<int>(k) + 1;
        l.elementId = static_cast<uint32_t>(200 + k);
        l.code = links[k].first;
        l.roadClass = l.code == 1010 ? 0 : l.code == 1030 ? 2 : 5;
        l.direction = links[k].second;
        l.metres = 100;
        g.linksAt[k].push_back(static_cast<int>(k));
        g.linksAt[k + 1].push_back(static_cast<int>(k));
        g.links.push_back(l);
    }
    return g;
}

// Chains merge through nodes of degree two and split where the class, the direction or the
// length limit says so; roads below the level drop out.
TEST(MapcLevelsBuild, ChainsMergeAndSplitWhereTheyMust) {
    constexpr int kMain = 1030, kMotorway = 1010, kStreet = 1070;
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> links;
        int level;
        long maxMetres;
        std::vector<std::vector<uint32_t>> chains;  // segment ids of each upper link
    } cases[] = {
        {"one merged link", {{kMain, 2}, {kMain, 2}, {kMain, 2}, {kMain, 2}}, 1, 0, {{200, 201, 202, 203}}},
        {"length limit", {{kMain, 2}, {kMain, 2}, {kMain, 2}, {kMain, 2}, {kMain, 2}}, 1, 250, {{200, 201}, {204, 203}, {202}}},
        {"one-way link between", {{kMain, 2}, {kMain, 2}, {kMain, 1}, {kMain, 2}}, 1, 0, {{200, 201}, {202}, {203}}},
        {"one-way chain", {{kMain, 1}, {kMain, 1}, {kMain, 1}}, 1, 0, {{200, 201, 202}}},
        {"class change", {{kMotorway, 1}, {kMotorway, 1}, {kMain, 1}}, 1, 0, {{200, 201}, {202}}},
        {"street dropped", {{kMain, 2}, {kStreet, 2}, {kMain, 2}}, 1, 0, {{200}, {202}}},
        {"main road dropped on level 3", {{kMotorway, 1}, {kMain, 1}}, 3, 0, {{200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const mapc::RoadLevel up = mapc::BuildUpperLevel(mapc::PlainLevel(Line(c.links)), c.level, c.maxMetres);
        std::vector<std::vector<uint32_t>> chains;
        uint32_t nextMerged = mapc::OptimizationStart(c.level);
        for (size_t k = 0; k < up.graph.links.size(); ++k) {
            const mapc::RoadLink& l = up.graph.links[k];
            const mapc::SegmentChain& chain = up.chains[k];
            chains.push_back(chain.ids);
            ASSERT_EQ(chain.points.size(), chain.ids.size() + 1);
            EXPECT_EQ(l.metres, static_cast<int>(100 * chain.ids.size()));
            EXPECT_EQ(l.merged, chain.ids.size() > 1);
            if (l.merged) {
                EXPECT_EQ(l.elementId, nextMerged);
                nextMerged += 2;
            } else {
                EXPECT_EQ(l.elementId, chain.ids.front());
            }
            // Every upper node stands on a node of the level below, at the same place.
            for (const int end : {l.from, l.to})
                EXPECT_EQ(up.graph.nodes[static_cast<size_t>(end)].lat,
                          Line(c.links).nodes[static_cast<size_t>(up.lowerNode[static_cast<size_t>(end)])].lat);
        }
        EXPECT_EQ(chains, c.chains);
    }
}

// Levels end below the first one without roads; a map of streets has one level.
TEST(MapcLevelsBuild, EmptyUpperLevelsAreNotWritten) {
    const struct {
        const char* highway;
        const char* maps;
    } cases[] = {{"residential", "Maps=1\r\n"}, {"primary", "Maps=2\r\n"}, {"trunk", "Maps=3\r\n"}, {"motorway", "Maps=4\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highway);
        maptoolstest::Doc doc;
        const int64_t a = doc.Node(0, 0), b = doc.Node(5, 0), d = doc.Node(10, 0), e = doc.Node(5, 5);
        doc.Way({a, b, d}, {{"highway", c.highway}, {"oneway", "no"}});
        doc.Street({b, e}, "Seitenweg");
        const auto compiled = maptoolstest::CompileText(doc.Text(), "map-name T\nmap-id T\ncountry Testland 17 TL\n", 4);
        ASSERT_TRUE(compiled->map.ok);
        const std::string rd = FileText(compiled->map, "T.rd");
        EXPECT_NE(rd.find(c.maps), std::string::npos) << rd;
        const bool upper = std::string(c.maps) != "Maps=1\r\n";
        EXPECT_EQ(rd.find("O2SFsr=") != std::string::npos, upper);
        EXPECT_EQ(!FileText(compiled->map, mapc::kC2kwaFile).empty(), upper);
    }
}

// The demo region laid out 8 x 8 times, compiled with four levels.
const maptoolstest::Compiled& Scale8() {
    static const std::unique_ptr<maptoolstest::Compiled> compiled = maptoolstest::CompileScaled(8, 4);
    return *compiled;
}

using maptoolstest::AtNode;

class MapcLevelsScale : public maptoolstest::RoutingFixture {};

// Across the network the upper levels take a quarter of the labels or fewer, and the route
// stays within 2% of a plain search over level 0.
TEST_F(MapcLevelsScale, UpperLevelsShrinkTheSearchAcrossTheNetwork) {
    const maptoolstest::Compiled& c = Scale8();
    ASSERT_TRUE(c.map.ok);
    ASSERT_EQ(c.diag.errors, 0u);
    WriteFolder(c.map);
    // The same level-0 files under a description of one level.
    std::string rd = FileText(c.map, c.desc.mapId + ".rd");
    root_.WriteFile(std::wstring(kFolder) + L"\\Plain.rd", mapc::LevelZeroDescription(std::vector<uint8_t>(rd.begin(), rd.end())));
    const std::wstring mapId(c.desc.mapId.begin(), c.desc.mapId.end());
    const auto levels = OpenRoutingDatabase(std::wstring(kFolder) + L"\\" + mapId + L".rd", nullptr);
    const auto plain = OpenRoutingDatabase(std::wstring(kFolder) + L"\\Plain.rd", nullptr);
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(levels->GetLevelCount(), 4);
    ASSERT_EQ(plain->GetLevelCount(), 1);
    // Long chains: their records run over several pages of the link tables.
    EXPECT_GT(CheckMergedLinks(*levels), 100);

    const mapc::RoadGraph& g = *c.map.roadGraph;
    int a = 0, b = 0;
    for (size_t n = 0; n < g.nodes.size(); ++n) {
        const auto sum = [&](int k) { return int64_t{g.nodes[static_cast<size_t>(k)].lat} + g.nodes[static_cast<size_t>(k)].lon; };
        if (sum(static_cast<int>(n)) < sum(a)) a = static_cast<int>(n);
        if (sum(static_cast<int>(n)) > sum(b)) b = static_cast<int>(n);
    }
    const double optimum = maptoolstest::PlainRouteMetres(g, a, b);
    ASSERT_GT(optimum, 50000.0);

    // Label pages (512 labels each, taken on first use) of the plain and the four-level search.
    uint32_t labels[2] = {};
    float length[2] = {};
    for (int k = 0; k < 2; ++k) {
        RouteCalculator calc;
        calc.SetMapDatabase(k == 0 ? plain : levels);
        calc.GetParams()->routeType = RouteSearchParams::kShortest;
        ASSERT_EQ(calc.Calculate(AtNode(g, a), AtNode(g, b), RouteCalcRequest{}), searchstatus::kRouteFound) << k;
        for (int level = 0; level < 4; ++level) labels[k] += calc.Table(level).PagesInUse();
        length[k] = calc.GetLength();
    }
    EXPECT_LE(4 * labels[1], labels[0]);
    EXPECT_NEAR(length[1], optimum, 0.02 * optimum);
    EXPECT_NEAR(length[0], optimum, 0.02 * optimum);
}

TEST(MapcLevelsBuild, TwoCompilationsGiveIdenticalBytes) {
    const auto again = maptoolstest::CompileDemo(4);
    ASSERT_EQ(again->map.files.size(), DemoLevels().map.files.size());
    for (size_t i = 0; i < again->map.files.size(); ++i) {
        EXPECT_EQ(again->map.files[i].first, DemoLevels().map.files[i].first);
        EXPECT_TRUE(again->map.files[i].second == DemoLevels().map.files[i].second) << again->map.files[i].first;
    }
    EXPECT_EQ(again->map.manifest, DemoLevels().map.manifest);
}

}  // namespace
