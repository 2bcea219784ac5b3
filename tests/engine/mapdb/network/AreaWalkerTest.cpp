/*
 * Walks levels of a road network by rectangle, follows links between levels and searches for
 * nearest nodes, comparing the results with the addresses and positions noted when the files were
 * written. A walker is a cursor: while its record is valid, the address is read and Next moves on.
 * Three set-ups are used: a small three-level grid run against both store kinds, hand-placed nodes
 * on a single level, and a 96 by 96 grid whose results are checked against a plain scan over the
 * positions.
 */
#include "engine/mapdb/network/AreaWalker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoOffset.h"
#include "tests/engine/mapdb/network/GraphTestLevel.h"
#include "tests/support/GridNetworkFixture.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using graphtest::GraphTest;
using graphtest::StoreKind;
using testsupport::GraphLink;
using testsupport::GraphNode;
using testsupport::GraphWriter;

class NetworkAreaTest : public GraphTest, public ::testing::WithParamInterface<std::tuple<StoreKind, bool>> {
protected:
    void SetUp() override {
        // The override replaces the base set-up, so it has to be called explicitly, before
        // anything is written or opened.
        GraphTest::SetUp();
        net_ = testsupport::WriteThreeLevelNetwork(root_, L"\\net", std::get<1>(GetParam()));
        for (const auto& level : net_.levels) {
            // Levels are opened in ascending order because the tests use one number for both
            // net_.levels and the stores in levels_.
            RoadGraphStore& store = OpenLevel(std::get<0>(GetParam()), level.files, 1);
            store.SetOptimizationStart(level.optimizationStart);
        }
    }
    // Level-0 grid numbers of the nodes an area walk yields.
    std::set<int> NodesIn(int level, const GeoRect& q) {
        // A set drops order and repeats, so this helper checks which nodes are yielded, not their
        // sequence.
        std::set<int> found;
        const auto& l = net_.levels[level];
        AreaWalker walker(levels_.GetStore(level), q, GraphAddress{0, 0}, -1, false);
        // The cap of 100 steps ends a walk that fails to become invalid; the full level 0 has just
        // 9 nodes.
        for (int steps = 0; walker.Record().IsValid() && steps < 100; walker.Next(), ++steps) {
            const auto it = std::find(l.nodes.begin(), l.nodes.end(), walker.Address());
            EXPECT_NE(it, l.nodes.end());
            // nodes and level0Node run in parallel: the index of an address in one gives its grid
            // number in the other.
            if (it != l.nodes.end()) found.insert(l.level0Node[it - l.nodes.begin()]);
        }
        return found;
    }
    testsupport::RoadNetwork net_;
};

TEST_P(NetworkAreaTest, AreaWalksYieldTheNodesInTheRectangle) {
    // The expected sets use level-0 numbers on the upper levels too, so {2, 8} on level 1 names
    // two crossings of the base grid. The empty set belongs to a strip that runs between two
    // columns of nodes.
    struct Case {
        int level;
        // Corners are given as x0, y0, x1, y1, that is west, south, east, north.
        GeoRect q;
        std::set<int> nodes;
    } cases[] = {
        {0, GeoRect{10.0f, 50.0f, 10.4f, 50.2f}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0, GeoRect{10.21f, 50.11f, 10.39f, 50.19f}, {4, 5, 7, 8}},  // north-east cell only
        {0, GeoRect{10.2f, 50.0f, 10.3f, 50.1f}, {1}},
        {0, GeoRect{10.04f, 50.04f, 10.06f, 50.18f}, {0, 3, 6}},
        {0, GeoRect{10.1f, 50.0f, 10.2f, 50.2f}, {}},
        {1, GeoRect{10.3f, 50.0f, 10.4f, 50.2f}, {2, 8}},  // no page index: whole level
        {2, GeoRect{10.0f, 50.0f, 10.1f, 50.1f}, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(NodesIn(c.level, c.q), c.nodes) << c.level << " " << c.q.x0;
}

TEST_P(NetworkAreaTest, UpperLevelAddressesNameTheSameCrossing) {
    // Stops below the top level, which has no level above it to compare with.
    for (int level = 0; level < 2; ++level) {
        const auto& l = net_.levels[level];
        const auto& up = net_.levels[level + 1];
        for (size_t i = 0; i < l.nodes.size(); ++i) {
            NodeCursor node(&levels_, NodeRef{l.nodes[i], -1, static_cast<uint16_t>(level)});
            ASSERT_TRUE(node.IsValid());
            const NodeRecord& r = node.Position()->Record();
            const auto it = std::find(up.level0Node.begin(), up.level0Node.end(), l.level0Node[i]);
            // An upper address must be present exactly when the same grid number occurs one level
            // up; a missing one and a surplus one both fail.
            ASSERT_EQ(r.HasUpperAddress(), it != up.level0Node.end());
            if (!r.HasUpperAddress()) continue;
            NodeCursor upper(&levels_, NodeRef{r.UpperAddress(), -1, static_cast<uint16_t>(level + 1)});
            ASSERT_TRUE(upper.IsValid());
            // The two records come from different stores, so equal positions show that the address
            // leads to the same crossing.
            EXPECT_EQ(upper.GetPosition(), node.GetPosition());
        }
    }
}

TEST_P(NetworkAreaTest, NearestNodeOfTheGrid) {
    RoadGraphStore* store = levels_.GetStore(0);
    GeoPoint p{10.251f, 50.121f};
    GraphAddress out;
    // The result comes back three ways: as the return value, in out, and by moving p onto the
    // node. The start lies roughly 130 m from it (about 71 m east and 111 m north), well within
    // the 500 m radius. The -1 sets no link filter.
    const GraphAddress found = store->FindNearestNode(out, p, 500, -1);
    EXPECT_EQ(found, net_.levels[0].nodes[5]);  // grid node 4, fifth in file order
    EXPECT_EQ(out, found);
    EXPECT_EQ(p, (GeoPoint{10.25f, 50.12f}));
    // By link id: segment 1 joins nodes 0 and 1; from near node 1 the search finds node 1.
    GeoPoint q{10.24f, 50.05f};
    EXPECT_EQ(store->FindNearestNode(out, q, 5000, 1), net_.levels[0].nodes[3]);
}

// Two store kinds times two values of the writer's flag give four runs of each test in the suite.
INSTANTIATE_TEST_SUITE_P(Stores, NetworkAreaTest,
                         ::testing::Combine(::testing::Values(StoreKind::Loaded, StoreKind::Paged),
                                            ::testing::Bool()));

// One level without page index around (10.0, 50.0).
class NearestNodeTest : public GraphTest {
protected:
    // A pair becomes a node with one link that carries the given id, so a test can tell from
    // LinkId(0) which node was found. The index words are passed on unchanged, which lets a test
    // supply a malformed index.
    RoadGraphStore& Open(const std::vector<std::pair<GeoPoint, uint32_t>>& nodes,
                         const std::vector<uint16_t>& index = {}) {
        GraphWriter w(256);
        for (const auto& [position, id] : nodes) {
            GraphNode n;
            n.position = position;
            n.links = {GraphLink{0, {}, 1, 0x0282, id}};
            w.Add(n);
        }
        return OpenLevel(StoreKind::Paged, graphtest::WriteLevel(root_, w, false, true, index, kRect));
    }
    static constexpr GeoPoint kCentre{10.0f, 50.0f};
    static constexpr GeoRect kRect{9.0f, 49.0f, 11.0f, 51.0f};
};

GeoPoint AtDistance(double metres) {
    // Equal steps along both axes give the wanted straight distance: 100 m needs about 70.7 m each
    // way.
    const float step = static_cast<float>(metres / std::sqrt(2.0));
    return GeoOffsetPointF(GeoPoint{10.0f, 50.0f}, step, step);
}

TEST_F(NearestNodeTest, ANodeExactlyAtTheRadiusIsNotFound) {
    const GeoPoint at100 = AtDistance(100.4);
    // The extra 0.4 m absorbs rounding in the offset. Cut to whole metres the distance is 100,
    // equal to the radius, and the search must treat that as outside.
    ASSERT_EQ(std::trunc(GeoDistanceFlat(kCentre, at100.x, at100.y)), 100.0);
    RoadGraphStore& store = Open({{at100, 1}});
    GeoPoint p = kCentre;
    // Starts as a real-looking address so that the reset to none by a failed search can be seen.
    GraphAddress out{1, 1};
    EXPECT_TRUE(store.FindNearestNode(out, p, 100, -1).IsNone());
    EXPECT_TRUE(out.IsNone());
    EXPECT_EQ(p, kCentre);
    // Any node (-2) has no distance limit inside the square.
    EXPECT_EQ(store.FindNearestNode(out, p, 100, -2), (GraphAddress{0, 0}));
    // The node is about 71 m off along each axis, so a square reaching 100 m each way holds it
    // although the straight distance is 100.4 m.
    EXPECT_EQ(p, at100);
}

TEST_F(NearestNodeTest, TheNearestInsideTheRadiusWins) {
    const GeoPoint near = AtDistance(40.0), nearer = AtDistance(20.0);
    // The winner stands third of four, so neither taking the first match nor keeping the last one
    // passes.
    RoadGraphStore& store = Open({{AtDistance(99.0), 1}, {near, 2}, {nearer, 3}, {AtDistance(60.0), 4}});
    GeoPoint p = kCentre;
    GraphAddress out;
    const GraphAddress found = store.FindNearestNode(out, p, 100, -1);
    ASSERT_FALSE(found.IsNone());
    EXPECT_EQ(store.GetRecord(found).LinkId(0), 3u);
    EXPECT_EQ(p, nearer);
}

TEST_F(NearestNodeTest, ALinkFilterTakesANodeAtThePositionAtOnce) {
    // Two nodes share the centre, and link 42 also occurs 30 m away; the filter has to pick the
    // centre node with 42, not the one with 43.
    RoadGraphStore& store = Open({{AtDistance(10.0), 7}, {AtDistance(30.0), 42}, {kCentre, 42}, {kCentre, 43}});
    GeoPoint p = kCentre;
    GraphAddress out;
    const GraphAddress found = store.FindNearestNode(out, p, 100, 42);
    ASSERT_FALSE(found.IsNone());
    EXPECT_EQ(store.GetRecord(found).LinkId(0), 42u);
    EXPECT_EQ(store.GetNodePosition(store.GetRecord(found), found), kCentre);
    EXPECT_EQ(p, kCentre);
    // Without a node at the position the nearest one with the link is taken.
    p = AtDistance(25.0);
    // From 25 m out the closest node is the one at 30 m, but it carries link 42. The filter must
    // pass it over for link 7, which is 15 m away.
    EXPECT_EQ(store.GetRecord(store.FindNearestNode(out, p, 100, 7)).LinkId(0), 7u);
    EXPECT_EQ(p, AtDistance(10.0));
    p = kCentre;
    EXPECT_TRUE(store.FindNearestNode(out, p, 100, 99).IsNone());
}

TEST_F(NearestNodeTest, AMalformedIndexFallsBackToTheWholeLevel) {
    RoadGraphStore& store = Open({{AtDistance(10.0), 7}}, {0xFFFF, 0xFFFF, 0xFFFF});
    // An unusable index still leaves an index object in the store, so a null check alone does not
    // tell whether it can be used.
    ASSERT_NE(store.PageIndex(), nullptr);
    EXPECT_TRUE(store.PageIndex()->IsEmpty());
    GeoPoint p = kCentre;
    GraphAddress out;
    EXPECT_EQ(store.FindNearestNode(out, p, 100, -1), (GraphAddress{0, 0}));
}

TEST_F(NearestNodeTest, AnEmptyStoreYieldsNothing) {
    GraphLevelFiles files;
    files.graphPath = L"\\g\\empty.dat";
    root_.WriteFile(files.graphPath, std::vector<uint8_t>(256, 0));
    files.pageSize = 256;
    files.rect = kRect;
    RoadGraphStore& store = OpenLevel(StoreKind::Loaded, files);
    AreaWalker walker(&store, kRect, GraphAddress{0, 0}, -1, false);
    EXPECT_FALSE(walker.Record().IsValid());
    // Next on a walker that has already ended must leave it ended.
    walker.Next();
    EXPECT_FALSE(walker.Record().IsValid());
}

// A level without page index is walked whole. Later walks pass the pages that earlier ones
// measured; they must yield the same nodes, in file order, as a plain test of every node.
TEST(GridAreaWalkTest, WalksThatPassMeasuredPagesYieldWhatAWholeWalkYields) {
    SfsModuleInit sfs;
    TempDeviceRoot root;
    constexpr int kSide = 96;
    std::vector<testsupport::PlanLevel> levels = testsupport::GridLevels(kSide, 300.0, GeoPoint{8.0f, 48.0f});
    // Without a page index the walker cannot look up which pages a rectangle touches and has to go
    // through the level.
    for (testsupport::PlanLevel& level : levels) level.pageIndex = false;
    testsupport::GridNetwork grid;
    grid.positions = levels[0].nodes;
    grid.files = testsupport::WritePlannedNetwork(root, L"\\grid", levels);
    const auto network = OpenRoutingDatabase(grid.files.descriptionPath, nullptr);
    ASSERT_NE(network, nullptr);
    RoadGraphStore* store = network->GetStore(0);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->PageIndex(), nullptr);
    ASSERT_GT(store->End().page, 3 * PageExtentTable::kSpanPages);  // spans of pages are passed too
    const std::vector<GraphAddress>& addresses = grid.files.nodes[0];
    const GeoPoint corner = grid.positions[0];
    // Rectangles between grid lines (half a step off), from row/column to row/column.
    const double step = grid.positions[1].x - corner.x;
    // Nodes are numbered row by row, so index kSide is the first node of the second row.
    const double rowStep = grid.positions[kSide].y - corner.y;
    // Half a step is added on each side, which keeps nodes off the edges. between(0, 0, 0, 0)
    // holds node 0 alone, and between(20, 20, 22, 23) holds 3 rows of 4, 12 nodes.
    auto between = [&](double r0, double c0, double r1, double c1) {
        return GeoRect{static_cast<float>(corner.x + (c0 - 0.5) * step), static_cast<float>(corner.y + (r0 - 0.5) * rowStep),
                       static_cast<float>(corner.x + (c1 + 0.5) * step), static_cast<float>(corner.y + (r1 + 0.5) * rowStep)};
    };
    // The first rectangle returns as the ninth, after the one covering the whole grid, so it is
    // walked before and after the pages are measured. Rows 200 to 210 lie off the grid and must
    // yield nothing.
    const GeoRect queries[] = {
        between(20, 20, 22, 23), between(0, 0, 0, 0),     between(95, 95, 95, 95),     between(10, 0, 30, 95),
        between(-5, -5, 99, 99), between(0, 40, 95, 45),   between(60, 10, 61, 11),     between(90, 80, 95, 95),
        between(20, 20, 22, 23), between(70, 70, 71, 71), between(200, 200, 210, 210), between(95, 0, 95, 95),
    };
    auto walk = [&](const GeoRect& q) {
        std::vector<GraphAddress> out;
        AreaWalker walker(store, q, GraphAddress{0, 0}, -1, false);
        for (; walker.Record().IsValid(); walker.Next()) out.push_back(walker.Address());
        return out;
    };
    auto inside = [&](const GeoRect& q) {
        std::vector<GraphAddress> out;
        for (size_t i = 0; i < addresses.size(); ++i) {
            const GeoPoint p = grid.positions[i];
            if (p.x >= q.x0 && p.x <= q.x1 && p.y >= q.y0 && p.y <= q.y1) out.push_back(addresses[i]);
        }
        // The expected addresses are sorted while those of the walk are not, so the comparison
        // also checks that a walk runs in address order.
        std::sort(out.begin(), out.end());
        return out;
    };
    // By the second pass the whole-grid rectangle has been walked once, so the queries run on
    // measured pages.
    for (int pass = 0; pass < 2; ++pass) {
        for (const GeoRect& q : queries) EXPECT_EQ(walk(q), inside(q)) << pass << " " << q.x0 << " " << q.y0;
    }
    // The nearest node is found the same way on a level whose pages are all measured.
    for (const int node : {0, 5 * kSide + 7, 60 * kSide + 30, kSide * kSide - 1}) {
        // A fifth of a step east of the node leaves its eastern neighbour four fifths away, so the
        // expected winner is not in doubt.
        GeoPoint at{grid.positions[node].x + static_cast<float>(step) * 0.2f, grid.positions[node].y};
        GraphAddress out;
        EXPECT_EQ(store->FindNearestNode(out, at, 500, -1), addresses[node]) << node;
        EXPECT_EQ(at, grid.positions[node]);
    }
}

}  // namespace
