// Small generated networks for two faults of the hierarchical search: the start side's part
// traced on the top level's labels (links driven against their direction, a chain driven up
// and back down), and a hierarchy that ends without a meeting although the places are
// connected.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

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
    void Open(const testsupport::RoadNetworkOptions& options) {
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
    testsupport::RoadNetworkOptions options;
    options.seed = 3;
    options.levels = 2;
    options.cells = 12;
    Open(options);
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

TEST_F(HierarchyMendsTest, FragmentedUpperLevelsStillGiveEveryConnectedRoute) {
    testsupport::RoadNetworkOptions options;
    options.seed = 5;
    options.levels = 3;
    options.cells = 10;
    options.fragmented = true;
    Open(options);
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
