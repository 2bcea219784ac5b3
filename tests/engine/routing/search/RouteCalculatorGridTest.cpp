/*
 * Runs whole route searches on generated square grids and compares the calculator's best cost with
 * an independent Dijkstra search over level 0 that takes its link costs from the same calculator.
 * The fixture writes one large four-level grid for the suite, then opens it with a new calculator
 * for each test, so no stored search carries over between tests. Short, long and repeated searches
 * check the chosen level, the cost and the number of progress queries. The last test builds its
 * own sparse grid to force a fall to a lower level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/GridNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// 129 crossings leave 128 gaps of 400 m, so the grid is 51.2 km wide, which leaves room for the
// routes of 45 km and more below.
constexpr int kSide = 129;
constexpr double kSpacing = 400.0;

// The cheapest level-0 cost between two nodes of the grid, with the calculator's link costs.
double LevelZeroOptimum(const testsupport::GridNetwork& grid, RouteCalculator& calc, int from, int to) {
    std::vector<double> best(grid.positions.size(), std::numeric_limits<double>::infinity());
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    best[from] = 0.0;
    open.push({0.0, from});
    while (!open.empty()) {
        const auto [cost, node] = open.top();
        open.pop();
        // A node is queued again whenever its cost improves, so an entry dearer than the best
        // known cost is an outdated copy and is dropped.
        if (cost > best[node]) continue;
        // The first pop of the target is final, because entries leave the queue in rising cost
        // order. Equal end nodes give 0.
        if (node == to) return cost;
        for (const testsupport::GridLink& link : grid.links[node]) {
            const auto word = static_cast<uint16_t>(link.roadClass);
            // Taking the magnitude keeps each step non-negative, which the early return above
            // depends on.
            const double next = cost + std::fabs(calc.ExpansionCost(word, link.lengthMetres, nullptr, false, word));
            if (next < best[link.target]) {
                best[link.target] = next;
                open.push({next, link.target});
            }
        }
    }
    // Infinity tells the caller that the target cannot be reached from the start.
    return std::numeric_limits<double>::infinity();
}

class RouteCalculatorGridTest : public ::testing::Test {
protected:
    // The grid is costly to write and is only read afterwards, so one copy serves all tests of the
    // suite.
    static void SetUpTestSuite() {
        SfsModuleInit::ResetForTesting();
        root_ = new TempDeviceRoot();
        grid_ = new testsupport::GridNetwork(testsupport::WriteFourLevelGrid(*root_, L"\\grid", kSide, kSpacing));
    }
    static void TearDownTestSuite() {
        delete grid_;
        delete root_;
        grid_ = nullptr;
        root_ = nullptr;
    }
    void SetUp() override {
        network_ = OpenRoutingDatabase(grid_->files.descriptionPath, nullptr);
        ASSERT_NE(network_, nullptr);
        ASSERT_EQ(network_->GetLevelCount(), 4);
        calc_.SetMapDatabase(network_);
        calc_.GetParams()->routeType = RouteSearchParams::kFastest;
    }
    LinkPosition At(int node) const {
        LinkPosition p;
        p.matched = grid_->positions[node];
        return p;
    }

    static TempDeviceRoot* root_;
    static testsupport::GridNetwork* grid_;
    // Members are destroyed in reverse order: the calculator goes first, then this reference to
    // the network, then the module guard.
    SfsModuleInit sfs_;
    std::shared_ptr<RoutingNetwork> network_;
    RouteCalculator calc_;
};

TempDeviceRoot* RouteCalculatorGridTest::root_ = nullptr;
testsupport::GridNetwork* RouteCalculatorGridTest::grid_ = nullptr;

TEST_F(RouteCalculatorGridTest, ShortRoutesCostTheLevelZeroOptimum) {
    // Straight-line distances here run from about 2.2 to 2.7 km, for example 2 by 5 gaps of 400 m
    // give 2154 m, so each search stays on level 0.
    const std::pair<std::pair<int, int>, std::pair<int, int>> pairs[] = {
        {{10, 10}, {12, 15}}, {{3, 60}, {9, 57}}, {{64, 64}, {65, 70}}, {{100, 5}, {96, 1}}};
    for (const auto& [a, b] : pairs) {
        const int from = grid_->Node(a.first, a.second);
        const int to = grid_->Node(b.first, b.second);
        ASSERT_EQ(calc_.Calculate(At(from), At(to), RouteCalcRequest{}), searchstatus::kRouteFound);
        EXPECT_EQ(calc_.GetSearchLevel(), 0);
        const double optimum = LevelZeroOptimum(*grid_, calc_, from, to);
        // The tolerance is relative, so it grows with the cost of the route.
        EXPECT_NEAR(std::fabs(calc_.bestMeetingCost), optimum, optimum * 1e-5) << from << " " << to;
    }
}

TEST_F(RouteCalculatorGridTest, LongRouteIsFoundOverTheUpperLevels) {
    const int from = grid_->Node(2, 3);
    // 118 by 107 gaps put the ends about 63.7 km apart.
    const int to = grid_->Node(120, 110);
    const int status = calc_.Calculate(At(from), At(to), RouteCalcRequest{});
    ASSERT_EQ(status, searchstatus::kRouteFound);
    EXPECT_GT(calc_.GetSearchLevel(), 0);
    const double optimum = LevelZeroOptimum(*grid_, calc_, from, to);
    const double ratio = std::fabs(calc_.bestMeetingCost) / optimum;
    // Merged links of the upper levels add the plain-link cost once where their level-0
    // links add it for each link, so the ratio may fall below 1.
    RecordProperty("cost_over_optimum", std::to_string(ratio));
    EXPECT_GT(ratio, 0.9);
    EXPECT_LT(ratio, 1.5);
    EXPECT_FALSE(calc_.GetRouteItems(0, 0, 0)->empty());
}

// Asked once for every node that either side settles.
class CountingListener final : public RouteProgressListener {
public:
    bool IsCancelled() override {
        ++asked;
        // Returning false lets the search run to its end, so the count covers the whole search.
        return false;
    }
    void ReportProgress(int) override {}
    int asked = 0;
};

TEST_F(RouteCalculatorGridTest, RecalculationTowardsTheSameDestinationReusesItsSide) {
    const int destination = grid_->Node(120, 120);
    RouteCalcRequest request;
    request.allowReuse = 1;
    // 45 km, then 49 km (within 1.2 times) and 4 km away.
    const int first = grid_->Node(40, 40);
    const int second = grid_->Node(32, 36);
    const int near = grid_->Node(113, 113);
    CountingListener listener;
    calc_.SetProgressListener(&listener);
    ASSERT_EQ(calc_.Calculate(At(first), At(destination), request), searchstatus::kRouteFound);
    ASSERT_GT(calc_.GetSearchLevel(), 0);
    // The first route spans 80 by 80 gaps, about 45.3 km; 1.2 times that is 54.3 km, so 49 km
    // still qualifies at the same level.
    EXPECT_TRUE(calc_.CanReuseStore(calc_.GetSearchLevel(), 49000.0f));
    // Cleared so that the count covers the second search alone.
    listener.asked = 0;
    ASSERT_EQ(calc_.Calculate(At(second), At(destination), request), searchstatus::kRouteFound);
    const int reused = listener.asked;
    const double optimum = LevelZeroOptimum(*grid_, calc_, second, destination);
    EXPECT_LT(std::fabs(calc_.bestMeetingCost) / optimum, 1.5);

    // The same recalculation without reuse settles the destination side as well.
    RouteCalculator fresh;
    fresh.SetMapDatabase(network_);
    fresh.GetParams()->routeType = RouteSearchParams::kFastest;
    CountingListener full;
    fresh.SetProgressListener(&full);
    ASSERT_EQ(fresh.Calculate(At(second), At(destination), RouteCalcRequest{}), searchstatus::kRouteFound);
    // Fewer queries than a full search show that the stored destination side was used and not
    // settled again.
    EXPECT_LT(reused, full.asked);
    // Signed costs are compared here, so reuse must reproduce both the size and the sign of a full
    // search's result.
    EXPECT_NEAR(fresh.bestMeetingCost, calc_.bestMeetingCost, std::fabs(fresh.bestMeetingCost) * 1e-5);

    // Below 5 km there is no reuse: level 0.
    EXPECT_FALSE(calc_.CanReuseStore(0, 4000.0f));
    ASSERT_EQ(calc_.Calculate(At(near), At(destination), request), searchstatus::kRouteFound);
    EXPECT_EQ(calc_.GetSearchLevel(), 0);
}

// Crossings 4 km apart: a start in the middle of a cell lies more than 10 km from every
// level-1 crossing, so the hierarchy cannot be entered there and the search goes down.
TEST(RouteCalculatorRetryTest, UnusableLevelIsRetriedOneLevelLower) {
    // This test stands outside the fixture, so it has to reset the module state itself before it
    // creates the guard.
    SfsModuleInit::ResetForTesting();
    SfsModuleInit sfs;
    TempDeviceRoot root;
    const testsupport::GridNetwork grid = testsupport::WriteFourLevelGrid(root, L"\\sparse", 9, 4000.0);
    std::shared_ptr<RoutingNetwork> network = OpenRoutingDatabase(grid.files.descriptionPath, nullptr);
    ASSERT_NE(network, nullptr);
    RouteCalculator calc;
    calc.SetMapDatabase(network);
    LinkPosition start;
    start.matched = grid.positions[grid.Node(2, 2)];
    LinkPosition destination;
    destination.matched = grid.positions[grid.Node(2, 5)];  // 12 km: level 1 is chosen
    ASSERT_EQ(calc.Calculate(start, destination, RouteCalcRequest{}), searchstatus::kRouteFound);
    EXPECT_EQ(calc.GetSearchLevel(), 0);
    // The optimum uses this same calculator, so both costs rest on the same parameters even though
    // the test sets no route type.
    EXPECT_NEAR(std::fabs(calc.bestMeetingCost), LevelZeroOptimum(grid, calc, grid.Node(2, 2), grid.Node(2, 5)),
                1e-3);
}

}  // namespace
