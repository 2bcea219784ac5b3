// Route calculation on a generated four-level road network of road classes (about half a
// million level-0 crossings over a 300 km square): routes of 5, 50 and 300 km as the server
// asks for them (traffic messages considered, so at most level 2), the 300 km route once
// more without traffic (level 3), warm (one calculator, network open) and cold (network
// just opened; opening not timed). Peers on the level-0 graph in memory: Boost Graph's
// Dijkstra on a CSR and a bidirectional Dijkstra on the same arcs. Before the runs it
// prints, per route, the found route's cost (its level-0 links summed with the calculator's
// link costs) against the optimum, the nodes settled per level and by the peers, and the
// label pages per level.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/RoutePeers.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/RoadNetworkGenerator.h"
#include "tests/support/RouteChecker.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// 300 cells of 1000 m give the 300 km side of the square.
constexpr int kCells = 300;
constexpr double kCellMetres = 1000.0;

// One route to measure. The ends are indices into the positions of the generated network, and the
// same indices serve as node numbers for the checker and the peers.
struct Pair {
    const char* name;
    int from;
    int to;
    // Traffic messages considered (the default) keep the search at most on level 2.
    uint8_t considerTraffic = 1;
    RouteCalcRequest Request() const {
        RouteCalcRequest request;
        request.considerTraffic = considerTraffic;
        return request;
    }
};

// Everything the benchmarks share: the generated network on disk, its opened form, and the checker
// and peers, which take their link costs from one source so that their results can be compared.
class RoadNet {
public:
    RoadNet() {
        testsupport::RoadNetworkOptions options;
        options.seed = 2026;
        options.levels = 4;
        options.cells = kCells;
        options.cellMetres = kCellMetres;
        net = testsupport::WriteRoadNetwork(root, L"\\roads", options);
        network = OpenRoutingDatabase(net.files.descriptionPath, nullptr);
        // No benchmark here can run without the network, so a failed opening ends the program.
        if (!network) std::abort();
        // Set before the checker is built from these costs, and to the same type as in
        // NewCalculator. With different types the found route and the optimum would be priced
        // differently and the ratio would mean nothing.
        costs.GetParams()->routeType = RouteSearchParams::kFastest;
        checker = std::make_unique<testsupport::RouteChecker>(net, testsupport::CalculatorLinkCosts(costs));
        std::vector<bench::PeerEdge> arcs;
        for (size_t n = 0; n < net.arcs.size(); ++n) {
            for (size_t k = 0; k < net.arcs[n].size(); ++k) {
                // Arcs that cannot be left along are kept from the peers, so their optimum does
                // not run over them. The indices n and k still count the skipped arcs, as ArcCost
                // expects the place in net.arcs.
                if (net.arcs[n][k].CanLeave()) {
                    arcs.push_back({static_cast<int>(n), net.arcs[n][k].target, checker->ArcCost(static_cast<int>(n), static_cast<int>(k))});
                }
            }
        }
        peers = std::make_unique<bench::RoutePeers>(static_cast<int>(net.positions.size()), arcs);
        // Pairs at about the wanted straight-line distances, from a start inland.
        const int start = Nearest(20000.0, 20000.0);
        // The distance is split evenly over both axes: for 50 km, d is 50000 / 1.4142 = 35355 m,
        // so the end is the node nearest to (55355, 55355). The pair named 300km uses 290000 m and
        // ends near (225061, 225061). Only the first list element spells out its type; the others
        // take it over.
        for (const auto& [name, metres] : {std::pair{"5km", 5000.0}, {"50km", 50000.0}, {"300km", 290000.0}}) {
            const double d = metres / std::sqrt(2.0);
            pairs.push_back({name, start, Nearest(20000.0 + d, 20000.0 + d)});
        }
        // Must follow the loop, as it copies the ends of the last pair, the 300 km one. It becomes
        // index 3, which the benchmarks select by number.
        pairs.push_back({"300km top", pairs.back().from, pairs.back().to, 0});
    }

    // Only the matched position is filled in; the other fields keep their defaults. The position
    // is that of a crossing itself, so a route starts and ends exactly at a node.
    LinkPosition At(int node) const {
        LinkPosition p;
        p.matched = net.positions[node];
        return p;
    }

    // The order of these members is also the order of set-up: the files are written below root,
    // network is opened from them, and costs comes before the checker made from it. Destruction
    // runs backwards, so the network handle is released before root goes.
    SfsModuleInit sfs;
    TempDeviceRoot root;
    testsupport::GeneratedNetwork net;
    std::shared_ptr<RoutingNetwork> network;
    RouteCalculator costs;
    std::unique_ptr<testsupport::RouteChecker> checker;
    std::unique_ptr<bench::RoutePeers> peers;
    std::vector<Pair> pairs;

private:
    // The node nearest to a point given in metres from the first grid crossing.
    int Nearest(double x, double y) const {
        // The generator's origin and scale.
        const GeoPoint p{static_cast<float>(8.0 + x / (111320.0 * std::cos(50.0 * std::numbers::pi / 180.0))),
                         static_cast<float>(50.0 + y / 111320.0)};
        // Scans every node, which is affordable because it runs just four times, during set-up.
        // The strict comparison keeps the lowest index among equally near nodes. For x = y = 20000
        // the point is about 8.2795 east, 50.1797 north.
        int best = 0;
        double bestD = 1e300;
        for (size_t i = 0; i < net.positions.size(); ++i) {
            const double d = GeoDistanceFlat(net.positions[i], p.x, p.y);
            if (d < bestD) {
                bestD = d;
                best = static_cast<int>(i);
            }
        }
        return best;
    }
};

// Built at the first call and shared from then on. Generating and opening the network is costly,
// so that first call should stay outside any timed loop; main makes it through
// PrintCostsAndLabels.
RoadNet& TheNet() {
    static RoadNet net;
    return net;
}

// Gives every calculator the same route type as the costs in RoadNet; change both together.
std::unique_ptr<RouteCalculator> NewCalculator(std::shared_ptr<RoutingNetwork> network) {
    auto calc = std::make_unique<RouteCalculator>();
    calc->SetMapDatabase(std::move(network));
    calc->GetParams()->routeType = RouteSearchParams::kFastest;
    return calc;
}

void BM_Warm(benchmark::State& state) {
    RoadNet& n = TheNet();
    // The benchmark argument is an unchecked index into pairs, so the registered ranges must stay
    // within 0 to 3.
    const Pair pair = n.pairs[state.range(0)];
    std::unique_ptr<RouteCalculator> calc = NewCalculator(n.network);
    for (auto _ : state) {
        if (calc->Calculate(n.At(pair.from), n.At(pair.to), pair.Request()) != searchstatus::kRouteFound) {
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            state.SkipWithError("no route");
            break;
        }
    }
    state.SetLabel(pair.name);
}

void BM_Cold(benchmark::State& state) {
    RoadNet& n = TheNet();
    const Pair pair = n.pairs[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        // The network is passed as a temporary and no local handle to it remains, so the next
        // iteration does not work on this one by way of a leftover handle here.
        std::unique_ptr<RouteCalculator> calc =
            NewCalculator(OpenRoutingDatabase(n.net.files.descriptionPath, nullptr));
        state.ResumeTiming();
        const int status = calc->Calculate(n.At(pair.from), n.At(pair.to), pair.Request());
        state.PauseTiming();
        // Tearing down the calculator happens with the clock stopped. The status was saved before,
        // so it can still be tested below.
        calc.reset();
        // The clock must run again before the iteration ends, because the library stops it itself
        // when the loop finishes.
        state.ResumeTiming();
        if (status != searchstatus::kRouteFound) {
            state.SkipWithError("no route");
            break;
        }
    }
    state.SetLabel(pair.name);
}

void BM_Dijkstra(benchmark::State& state) {
    RoadNet& n = TheNet();
    const Pair pair = n.pairs[state.range(0)];
    // Handing the cost to DoNotOptimize keeps the compiler from dropping a search whose result
    // nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(n.peers->Dijkstra(pair.from, pair.to));
    state.SetLabel(pair.name);
}

void BM_Bidirectional(benchmark::State& state) {
    RoadNet& n = TheNet();
    const Pair pair = n.pairs[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(n.peers->Bidirectional(pair.from, pair.to));
    state.SetLabel(pair.name);
}

BENCHMARK(BM_Warm)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cold)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
// The peers stop at index 2: pair 3 has the same ends, and its traffic setting plays no part in
// their searches, so main compares Warm/3 and Cold/3 with the peers' run 2.
BENCHMARK(BM_Dijkstra)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bidirectional)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void PrintCostsAndLabels() {
    RoadNet& n = TheNet();
    std::printf("network: %zu level-0 nodes; nodes per level:", n.net.positions.size());
    for (int count : n.net.levelNodes) std::printf(" %d", count);
    std::printf("\n");
    for (const Pair& pair : n.pairs) {
        // A new calculator for each pair, so the settled nodes and pages printed below belong to
        // this one calculation.
        std::unique_ptr<RouteCalculator> calc = NewCalculator(n.network);
        const int status = calc->Calculate(n.At(pair.from), n.At(pair.to), pair.Request());
        const double optimum = n.peers->Dijkstra(pair.from, pair.to);
        // Read before the bidirectional search runs, since LastSettled reports on the latest
        // search only. The bidirectional count is fetched in the printf further down.
        const uint64_t dijkstraSettled = n.peers->LastSettled();
        const double both = n.peers->Bidirectional(pair.from, pair.to);
        double cost = -1.0;
        const char* validity = "no route";
        if (status == searchstatus::kRouteFound) {
            const testsupport::RouteCheckResult check = n.checker->Check(*calc->GetRouteItems(0, 0, 1), pair.from, pair.to);
            cost = check.cost;
            // May point into check.error, which lives only to the end of this block, so the text
            // is printed inside it. The other branch sees only the literal.
            validity = check.valid ? "valid" : check.error.c_str();
            // A ratio of 1.0000 means the found route costs as much as the optimum; a cost of 105
            // against 100 would print 1.0500.
            std::printf("%-10s status %d level %d cost %.2f optimum %.2f (bidirectional %.2f) ratio %.4f %s\n",
                        pair.name, status, calc->GetSearchLevel(), cost, optimum, both, cost / optimum, validity);
        } else {
            std::printf("%-10s status %d %s\n", pair.name, status, validity);
        }
        std::printf("           settled per level");
        for (int level = 0; level < RouteCalculator::kLevels; ++level) {
            std::printf(" L%d %u", level, calc->SettledPerLevel()[level]);
        }
        std::printf(" (Dijkstra %llu, bidirectional %llu); pages (budget)",
                    static_cast<unsigned long long>(dijkstraSettled),
                    static_cast<unsigned long long>(n.peers->LastSettled()));
        for (int level = 0; level < RouteCalculator::kLevels; ++level) {
            // Stored tables are asked for on levels 0 to 2 only; level 3 shows 0.
            const int stored = level < 3 ? calc->StoredTable(level).PagesInUse() : 0;
            // Reads as pages in the table, plus pages in the stored table, with the level budget
            // divided by 4 in brackets: a budget of 256 shows as (64).
            std::printf(" L%d %u+%d (%u)", level, calc->Table(level).PagesInUse(), stored,
                        calc->GetLevelBudget(level) / 4);
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first so that the network is built, and has already served calculations, before the
    // warm runs are timed.
    PrintCostsAndLabels();
    return bench::RunWithRatios(argc, argv,
                                {{"5 km warm vs Dijkstra", "BM_Warm/0", "BM_Dijkstra/0"},
                                 {"50 km warm vs Dijkstra", "BM_Warm/1", "BM_Dijkstra/1"},
                                 {"300 km warm vs Dijkstra", "BM_Warm/2", "BM_Dijkstra/2"},
                                 {"5 km warm vs bidirectional", "BM_Warm/0", "BM_Bidirectional/0"},
                                 {"50 km warm vs bidirectional", "BM_Warm/1", "BM_Bidirectional/1"},
                                 {"300 km warm vs bidirectional", "BM_Warm/2", "BM_Bidirectional/2"},
                                 {"5 km cold vs Dijkstra", "BM_Cold/0", "BM_Dijkstra/0"},
                                 {"50 km cold vs Dijkstra", "BM_Cold/1", "BM_Dijkstra/1"},
                                 {"300 km cold vs Dijkstra", "BM_Cold/2", "BM_Dijkstra/2"},
                                 {"5 km cold vs bidirectional", "BM_Cold/0", "BM_Bidirectional/0"},
                                 {"50 km cold vs bidirectional", "BM_Cold/1", "BM_Bidirectional/1"},
                                 {"300 km cold vs bidirectional", "BM_Cold/2", "BM_Bidirectional/2"},
                                 {"300 km top level warm vs Dijkstra", "BM_Warm/3", "BM_Dijkstra/2"},
                                 {"300 km top level warm vs bidirectional", "BM_Warm/3", "BM_Bidirectional/2"},
                                 {"300 km top level cold vs Dijkstra", "BM_Cold/3", "BM_Dijkstra/2"}});
}
