// Small generated networks for faults of the hierarchical search: the start side's part
// traced on the top level's labels (links driven against their direction, a chain driven up
// and back down), a hierarchy that ends without a meeting although the places are
// connected, and a start on an upper-level road whose entry to the search level was not
// found (generated levels without a page index: a link-filtered search looks at the first
// two pages of a cell only), so that every such route fell back to level 0.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/RoadNetworkGenerator.h"
#include "tests/support/RouteChecker.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

class HierarchyMendsTest : public ::testing::Test {
protected:
    void Open(uint32_t seed, int levels, int cells, bool fragmented = false) {
        testsupport::RoadNetworkOptions options;
        options.seed = seed;
        options.levels = levels;
        options.cells = cells;
        options.fragmented = fragmented;
        SfsModuleInit::ResetForTesting();
        net_ = testsupport::WriteRoadNetwork(root_, L"\\roads", options);
        network_ = OpenRoutingDatabase(net_.files.descriptionPath, nullptr);
        ASSERT_NE(network_, nullptr);
        calc_.SetMapDatabase(network_);
        calc_.GetParams()->routeType = RouteSearchParams::kFastest;
        checker_ = std::make_unique<testsupport::RouteChecker>(net_, testsupport::CalculatorLinkCosts(calc_));
    }
    LinkPosition At(int node) const {
        LinkPosition p;
        p.matched = net_.positions[node];
        return p;
    }
    // Pairs at least 5 km apart, so that the search runs over the levels.
    std::vector<std::pair<int, int>> FarPairs(int count) const {
        std::vector<std::pair<int, int>> pairs;
        const int nodes = static_cast<int>(net_.positions.size());
        for (int k = 1; static_cast<int>(pairs.size()) < count && k < 100000; ++k) {
            const int from = (k * 7919) % nodes;
            const int to = (k * 104729 + 31) % nodes;
            const GeoPoint a = net_.positions[from], b = net_.positions[to];
            if (GeoDistanceFlat(a, b.x, b.y) >= 5000.0) pairs.push_back({from, to});
        }
        return pairs;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    testsupport::GeneratedNetwork net_;
    std::shared_ptr<RoutingNetwork> network_;
    RouteCalculator calc_;
    std::unique_ptr<testsupport::RouteChecker> checker_;
};

TEST_F(HierarchyMendsTest, RoutesOverTheLevelsKeepOneWaysAndNeverTurnBackOnAChain) {
    Open(3, 2, 12);
    int routes = 0;
    for (const auto& [from, to] : FarPairs(60)) {
        if (calc_.Calculate(At(from), At(to), RouteCalcRequest{}) != searchstatus::kRouteFound) continue;
        ++routes;
        const testsupport::RouteCheckResult check = checker_->Check(*calc_.GetRouteItems(0, 0, 1), from, to);
        EXPECT_TRUE(check.valid) << from << " -> " << to << " level " << calc_.GetSearchLevel() << ": " << check.error;
        EXPECT_EQ(check.uTurns, 0) << from << " -> " << to;
    }
    EXPECT_GT(routes, 40);
}

// The destination side marks a node of the top level settled when it climbs there, before
// it pops it; where its search stopped first, the entry still names an open label. The start
// side met there at a cost of nothing (routes 1.3 to 2 times the optimum), and a level that
// a small map let a side search whole ended that side without a route.
TEST_F(HierarchyMendsTest, TopLevelMeetingsCostNoLessThanTheOptimumAndStayAboveLevelZero) {
    Open(21, 2, 20);
    int routes = 0;
    for (const auto& [from, to] : FarPairs(80)) {
        const std::vector<double> optimum = checker_->Optimum(from);
        if (!std::isfinite(optimum[to])) continue;
        ASSERT_EQ(calc_.Calculate(At(from), At(to), RouteCalcRequest{}), searchstatus::kRouteFound) << from << " -> " << to;
        ++routes;
        EXPECT_EQ(calc_.GetSearchLevel(), 1) << from << " -> " << to;
        // Above level 0 a merged link pays the plain-link part once for its whole chain.
        EXPECT_GE(calc_.bestMeetingCost, optimum[to] * 0.9) << from << " -> " << to;
        const testsupport::RouteCheckResult check = checker_->Check(*calc_.GetRouteItems(0, 0, 1), from, to);
        ASSERT_TRUE(check.valid) << from << " -> " << to << ": " << check.error;
        EXPECT_LE(check.cost, optimum[to] * 1.15) << from << " -> " << to;
    }
    EXPECT_GT(routes, 60);
}

// The node searches the calculation seeds with: by a link id (the entry to the search
// level) and by place, on every level of a generated network.
TEST_F(HierarchyMendsTest, EveryNodeOfEveryLevelIsFoundByItsLinkAndByItsPlace) {
    Open(9, 4, 24);
    const testsupport::PlannedNetwork& files = net_.files;
    for (size_t level = 0; level < files.nodes.size(); ++level) {
        int missed = 0;
        for (size_t i = 0; i < files.nodes[level].size(); ++i) {
            const NodeRef ref = files.Ref(static_cast<int>(level), static_cast<int>(i));
            const std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(ref);
            ASSERT_TRUE(node && node->IsValid());
            NearestNodeQuery byLink;
            byLink.position = node->GetPosition();
            byLink.radius = 1000.0f;
            byLink.filter = static_cast<int32_t>(files.links[level][i].front().first);
            byLink.level = static_cast<int16_t>(level);
            NearestNodeQuery byPlace = byLink;
            byPlace.radius = 50.0f;
            byPlace.filter = -1;
            const bool link = network_->FindNearestNode(byLink) && byLink.address == files.nodes[level][i];
            const bool place = network_->FindNearestNode(byPlace) && byPlace.address == files.nodes[level][i];
            if ((!link || !place) && ++missed <= 3) {
                ADD_FAILURE() << "level " << level << " node " << i << (link ? "" : " by link")
                              << (place ? "" : " by place");
            }
        }
        EXPECT_EQ(missed, 0) << "level " << level << " of " << files.nodes[level].size() << " nodes";
    }
}

TEST_F(HierarchyMendsTest, StartsOnUpperLevelRoadsAreSearchedOverTheLevels) {
    Open(3, 2, 20);
    // Starts on a road of level 1 (its nodes have a counterpart there), 5 to 40 km from the
    // destination: level 1 is the search level.
    std::vector<int> climbers;
    for (int n = 0; n < static_cast<int>(net_.positions.size()); ++n) {
        if (network_->GetUpperLevelNode(*network_->CreateNodeCursor(net_.files.Ref(0, n)))) climbers.push_back(n);
    }
    ASSERT_GT(climbers.size(), 100u);
    const int nodes = static_cast<int>(net_.positions.size());
    int routes = 0;
    for (int k = 1; routes < 40 && k < 1000; ++k) {
        const int from = climbers[(k * 7919) % climbers.size()];
        const int to = (k * 104729 + 31) % nodes;
        const GeoPoint a = net_.positions[from], b = net_.positions[to];
        const double d = GeoDistanceFlat(a, b.x, b.y);
        if (d < 5000.0 || d >= 40000.0) continue;
        ASSERT_EQ(calc_.Calculate(At(from), At(to), RouteCalcRequest{}), searchstatus::kRouteFound)
            << from << " -> " << to;
        EXPECT_EQ(calc_.GetSearchLevel(), 1) << from << " -> " << to;
        const testsupport::RouteCheckResult check = checker_->Check(*calc_.GetRouteItems(0, 0, 1), from, to);
        EXPECT_TRUE(check.valid) << from << " -> " << to << ": " << check.error;
        ++routes;
    }
    EXPECT_GT(routes, 20);
}

TEST_F(HierarchyMendsTest, FragmentedUpperLevelsStillGiveEveryConnectedRoute) {
    Open(5, 3, 10, true);
    int connected = 0;
    for (const auto& [from, to] : FarPairs(60)) {
        const bool reachable = std::isfinite(checker_->Optimum(from)[to]);
        const int status = calc_.Calculate(At(from), At(to), RouteCalcRequest{});
        connected += reachable;
        if (!reachable) {
            EXPECT_NE(status, searchstatus::kRouteFound) << from << " -> " << to;
            continue;
        }
        ASSERT_EQ(status, searchstatus::kRouteFound) << from << " -> " << to;
        EXPECT_TRUE(checker_->Check(*calc_.GetRouteItems(0, 0, 1), from, to).valid) << from << " -> " << to;
    }
    EXPECT_GT(connected, 40);
}

}  // namespace
