// Route calculation on a four-level grid of about a million level-0 crossings (1000 x 1000,
// 300 m apart): routes of 5, 50 and 300 km, and a recalculation towards the same
// destination that reuses the destination side. The peer is what a caller would pick
// without the hierarchy: Boost Graph's Dijkstra on the level-0 graph held as an in-memory
// CSR, stopped once the destination is settled; it also gives the level-0 optimum that
// the costs of the found routes are printed against, with the label pages used per level.
#include <benchmark/benchmark.h>

#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/GridNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr int kSide = 1000;
constexpr double kSpacing = 300.0;

struct EdgeCost {
    double cost = 0.0;
};
using Csr = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, EdgeCost>;
using Vertex = boost::graph_traits<Csr>::vertex_descriptor;

struct Reached {};

// Ends the search when the target is settled.
class StopAt : public boost::default_dijkstra_visitor {
public:
    explicit StopAt(Vertex target) : target_(target) {}
    void finish_vertex(Vertex v, const Csr&) const {
        if (v == target_) throw Reached{};
    }

private:
    Vertex target_;
};

struct Pair {
    const char* name;
    int from;
    int to;
};

class Grid {
public:
    Grid() {
        grid_ = testsupport::WriteFourLevelGrid(root_, L"\\grid", kSide, kSpacing);
        network = OpenRoutingDatabase(grid_.files.descriptionPath, nullptr);
        if (!network) std::abort();
        RouteCalculator costs;
        costs.GetParams()->routeType = RouteSearchParams::kFastest;
        std::vector<std::pair<int, int>> edges;
        std::vector<EdgeCost> weights;
        for (size_t i = 0; i < grid_.links.size(); ++i) {
            for (const testsupport::GridLink& link : grid_.links[i]) {
                const auto word = static_cast<uint16_t>(link.roadClass);
                edges.emplace_back(static_cast<int>(i), link.target);
                weights.push_back({std::fabs(costs.ExpansionCost(word, link.lengthMetres, nullptr, false, word))});
            }
        }
        csr = std::make_unique<Csr>(boost::edges_are_unsorted_multi_pass, edges.begin(), edges.end(),
                                    weights.begin(), grid_.links.size());
        distances.resize(grid_.links.size());
        predecessors.resize(grid_.links.size());
    }

    int Node(int row, int column) const { return grid_.Node(row, column); }
    LinkPosition At(int node) const {
        LinkPosition p;
        p.matched = grid_.positions[node];
        return p;
    }
    double Optimum(int from, int to) {
        try {
            boost::dijkstra_shortest_paths(
                *csr, static_cast<Vertex>(from),
                boost::predecessor_map(boost::make_iterator_property_map(predecessors.begin(),
                                                                         boost::get(boost::vertex_index, *csr)))
                    .distance_map(boost::make_iterator_property_map(distances.begin(),
                                                                    boost::get(boost::vertex_index, *csr)))
                    .weight_map(boost::get(&EdgeCost::cost, *csr))
                    .visitor(StopAt(static_cast<Vertex>(to))));
        } catch (const Reached&) {
        }
        return distances[to];
    }

    SfsModuleInit sfs;
    TempDeviceRoot root_;
    testsupport::GridNetwork grid_;
    std::shared_ptr<RoutingNetwork> network;
    std::unique_ptr<Csr> csr;
    std::vector<double> distances;
    std::vector<Vertex> predecessors;
};

Grid& TheGrid() {
    static Grid grid;
    return grid;
}

Pair RouteOf(int index) {
    Grid& g = TheGrid();
    const Pair pairs[] = {
        {"5km", g.Node(500, 500), g.Node(511, 512)},
        {"50km", g.Node(300, 300), g.Node(420, 415)},
        {"300km", g.Node(150, 140), g.Node(860, 855)},
    };
    return pairs[index];
}

std::unique_ptr<RouteCalculator> NewCalculator() {
    auto calc = std::make_unique<RouteCalculator>();
    calc->SetMapDatabase(TheGrid().network);
    calc->GetParams()->routeType = RouteSearchParams::kFastest;
    return calc;
}

void BM_Calculate(benchmark::State& state) {
    const Pair pair = RouteOf(static_cast<int>(state.range(0)));
    std::unique_ptr<RouteCalculator> calc = NewCalculator();
    for (auto _ : state) {
        const int status = calc->Calculate(TheGrid().At(pair.from), TheGrid().At(pair.to), RouteCalcRequest{});
        if (status != searchstatus::kRouteFound) {
            state.SkipWithError("no route");
            break;
        }
        benchmark::DoNotOptimize(calc->bestMeetingCost);
    }
    state.SetLabel(pair.name);
}

void BM_Dijkstra(benchmark::State& state) {
    const Pair pair = RouteOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TheGrid().Optimum(pair.from, pair.to));
    state.SetLabel(pair.name);
}

// A start 45 km from the destination, then one 49 km away: the second run reuses.
constexpr int kRecalcFrom[2] = {200, 200};
constexpr int kRecalcAgain[2] = {190, 206};
constexpr int kRecalcTo[2] = {310, 310};

void BM_RecalculateWithReuse(benchmark::State& state) {
    Grid& g = TheGrid();
    std::unique_ptr<RouteCalculator> calc = NewCalculator();
    RouteCalcRequest request;
    request.allowReuse = 1;
    const LinkPosition destination = g.At(g.Node(kRecalcTo[0], kRecalcTo[1]));
    if (calc->Calculate(g.At(g.Node(kRecalcFrom[0], kRecalcFrom[1])), destination, request) !=
        searchstatus::kRouteFound) {
        state.SkipWithError("no first route");
        return;
    }
    for (auto _ : state) {
        if (calc->Calculate(g.At(g.Node(kRecalcAgain[0], kRecalcAgain[1])), destination, request) !=
            searchstatus::kRouteFound) {
            state.SkipWithError("no route");
            break;
        }
    }
}

void BM_RecalculateDijkstra(benchmark::State& state) {
    Grid& g = TheGrid();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            g.Optimum(g.Node(kRecalcAgain[0], kRecalcAgain[1]), g.Node(kRecalcTo[0], kRecalcTo[1])));
    }
}

BENCHMARK(BM_Calculate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dijkstra)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateWithReuse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateDijkstra)->Unit(benchmark::kMillisecond);

// The cost of each found route against the level-0 optimum, and the label pages used.
void PrintCostsAndMemory() {
    for (int i = 0; i < 3; ++i) {
        const Pair pair = RouteOf(i);
        std::unique_ptr<RouteCalculator> calc = NewCalculator();
        const int status = calc->Calculate(TheGrid().At(pair.from), TheGrid().At(pair.to), RouteCalcRequest{});
        const double optimum = TheGrid().Optimum(pair.from, pair.to);
        std::printf("%-6s status %d level %d cost %.3f optimum %.3f ratio %.4f; pages (budget)", pair.name, status,
                    calc->GetSearchLevel(), std::fabs(calc->bestMeetingCost), optimum,
                    std::fabs(calc->bestMeetingCost) / optimum);
        for (int level = 0; level < RouteCalculator::kLevels; ++level) {
            const int stored = level < 3 ? calc->StoredTable(level).PagesInUse() : 0;
            std::printf(" L%d %u+%d (%u)", level, calc->Table(level).PagesInUse(), stored,
                        calc->GetLevelBudget(level) / 4);
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    PrintCostsAndMemory();
    return bench::RunWithRatios(argc, argv,
                                {{"5 km route vs level-0 Dijkstra", "BM_Calculate/0", "BM_Dijkstra/0"},
                                 {"50 km route vs level-0 Dijkstra", "BM_Calculate/1", "BM_Dijkstra/1"},
                                 {"300 km route vs level-0 Dijkstra", "BM_Calculate/2", "BM_Dijkstra/2"},
                                 {"recalculation with reuse vs Dijkstra", "BM_RecalculateWithReuse",
                                  "BM_RecalculateDijkstra"}});
}
