// Random routes on generated road networks of one to four levels: every route is valid on
// the level-0 graph, a route comes back exactly when one exists, and its cost stays close
// to the level-0 optimum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/RoadNetworkGenerator.h"
#include "tests/support/RouteChecker.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// One generated network and the search run on it. The seed drives both the generator and the
// choice of node pairs, so a failing case can be repeated exactly. The name becomes part of the
// test name; 100 sources with 20 destinations make 2000 pairs.
struct PropertyCase {
    const char* name;
    int levels;
    int cells;
    bool fragmented;
    int32_t routeType;
    uint32_t seed;
    int sources;       // start nodes; each is routed to as many random destinations
    int destinations;
};

// GoogleTest finds this overload by the argument type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t at = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())) - 1));
    return v[at];
}

class RoadNetworkPropertyTest : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(RoadNetworkPropertyTest, RoutesAreValidFoundExactlyWhenReachableAndNearTheOptimum) {
    const PropertyCase& c = GetParam();
    SfsModuleInit::ResetForTesting();
    SfsModuleInit sfs;
    TempDeviceRoot root;
    testsupport::RoadNetworkOptions options;
    options.seed = c.seed;
    options.levels = c.levels;
    options.cells = c.cells;
    options.fragmented = c.fragmented;
    const testsupport::GeneratedNetwork net = testsupport::WriteRoadNetwork(root, L"\\roads", options);
    std::shared_ptr<RoutingNetwork> network = OpenRoutingDatabase(net.files.descriptionPath, nullptr);
    ASSERT_NE(network, nullptr);
    ASSERT_EQ(network->GetLevelCount(), c.levels);
    RouteCalculator calc;
    calc.SetMapDatabase(network);
    calc.GetParams()->routeType = c.routeType;
    // The checker takes its link costs from the calculator under test, with the route type already
    // set, so the route and the optimum are measured by the same formula.
    const testsupport::RouteChecker checker(net, testsupport::CalculatorLinkCosts(calc));

    const int nodes = static_cast<int>(net.positions.size());
    uint64_t state = c.seed * 2654435761u + 12345u;
    auto pick = [&] {
        // A small generator of its own keeps the pairs the same with any standard library, which
        // the standard distributions do not promise. The upper bits are used because the low bits
        // of such a sequence repeat after short periods.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<uint64_t>(nodes));
    };
    std::vector<double> ratios;
    // These count pairs, not single faults. missing is a reachable pair without a route, phantom a
    // route between unconnected nodes.
    int routes = 0, upper = 0, unreachable = 0, invalid = 0, missing = 0, phantom = 0, uTurns = 0, notOptimal = 0;
    std::string firstFaults;
    auto note = [&firstFaults](const std::string& s) {
        // Stops after eight lines, so a broken search does not flood the failure message; the
        // counters still go on.
        if (std::count(firstFaults.begin(), firstFaults.end(), '\n') < 8) firstFaults += s + "\n";
    };
    for (int s = 0; s < c.sources; ++s) {
        const int from = pick();
        // One run from the source gives the level-0 optimum to all nodes, so it is shared by the
        // destinations below.
        const std::vector<double> optimum = checker.Optimum(from);
        for (int d = 0; d < c.destinations; ++d) {
            int to = pick();
            // Equal positions would return kStartIsDestination, which would be counted as a
            // missing route. The next node is taken instead, and the last one wraps to 0.
            if (to == from) to = (to + 1) % nodes;
            LinkPosition start;
            start.matched = net.positions[from];
            LinkPosition destination;
            destination.matched = net.positions[to];
            const int status = calc.Calculate(start, destination, RouteCalcRequest{});
            const bool reachable = std::isfinite(optimum[to]);
            const std::string pair = std::to_string(from) + " -> " + std::to_string(to);
            unreachable += !reachable;
            if (status != searchstatus::kRouteFound) {
                // Finding no route is the right answer for an unconnected pair, so it counts as a
                // fault just when the optimum is finite.
                if (reachable) {
                    ++missing;
                    note("no route (status " + std::to_string(status) + ") " + pair);
                }
                continue;
            }
            ++routes;
            upper += calc.GetSearchLevel() > 0;
            if (!reachable) {
                ++phantom;
                note("route without a connection " + pair);
                // There is no finite optimum to compare with, so the route is neither checked nor
                // added to the ratios.
                continue;
            }
            const RouteElementList* items = calc.GetRouteItems(0, 0, 1);
            const testsupport::RouteCheckResult check = checker.Check(*items, from, to);
            if (!check.valid) {
                ++invalid;
                note("invalid " + pair + " level " + std::to_string(calc.GetSearchLevel()) + ": " + check.error);
                continue;
            }
            // Counts routes with at least one u-turn, not the turns themselves.
            uTurns += check.uTurns > 0;
            if (check.uTurns > 0) note("u-turn " + pair + " level " + std::to_string(calc.GetSearchLevel()));
            // An optimum of 0 would divide by zero; such a pair counts as a perfect ratio.
            const double ratio = optimum[to] > 0.0 ? check.cost / optimum[to] : 1.0;
            ratios.push_back(ratio);
            // With one level the search has to hit the optimum, within 0.01 percent. With more
            // levels a route may cost more, and the median and percentile bounds below limit by
            // how much.
            if (c.levels == 1 && std::fabs(ratio - 1.0) > 1e-4) {
                ++notOptimal;
                note("not optimal " + pair + ": " + std::to_string(ratio));
            }
        }
    }
    const double median = Percentile(ratios, 0.5), p95 = Percentile(ratios, 0.95), worst = Percentile(ratios, 1.0);
    std::printf("[%s] %d nodes (levels %d), %d pairs, %d unreachable, %d routes (%d found above level 0): cost / "
                "optimum median %.4f, 95th %.4f, worst %.4f\n",
                c.name, nodes, c.levels, c.sources * c.destinations, unreachable, routes, upper, median, p95, worst);
    EXPECT_EQ(invalid, 0) << firstFaults;
    EXPECT_EQ(missing, 0) << firstFaults;
    EXPECT_EQ(phantom, 0) << firstFaults;
    EXPECT_EQ(uTurns, 0) << firstFaults;
    EXPECT_EQ(notOptimal, 0) << firstFaults;
    // Half of the routes may cost at most 3 percent above the optimum, and 95 percent of them at
    // most 15 percent. The worst ratio is printed but has no bound.
    EXPECT_LE(median, 1.03);
    EXPECT_LE(p95, 1.15);
}

// One table per level count and mode; two more on hierarchies whose upper levels are
// short separate pieces.
const PropertyCase kCases[] = {
    {"one_level_fastest", 1, 16, false, RouteSearchParams::kFastest, 11, 100, 20},
    {"one_level_shortest", 1, 16, false, RouteSearchParams::kShortest, 12, 100, 20},
    {"two_levels_fastest", 2, 20, false, RouteSearchParams::kFastest, 21, 100, 20},
    {"two_levels_shortest", 2, 20, false, RouteSearchParams::kShortest, 22, 100, 20},
    {"three_levels_fastest", 3, 22, false, RouteSearchParams::kFastest, 31, 100, 20},
    {"three_levels_shortest", 3, 22, false, RouteSearchParams::kShortest, 32, 100, 20},
    {"four_levels_fastest", 4, 84, false, RouteSearchParams::kFastest, 41, 100, 20},
    {"four_levels_shortest", 4, 26, false, RouteSearchParams::kShortest, 42, 100, 20},
    {"fragmented_three_levels", 3, 22, true, RouteSearchParams::kFastest, 51, 50, 20},
    {"fragmented_four_levels", 4, 26, true, RouteSearchParams::kShortest, 52, 50, 20},
};

// The case name is the suffix of the test name, so it has to be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, RoadNetworkPropertyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PropertyCase>& info) { return std::string(info.param.name); });

}  // namespace
