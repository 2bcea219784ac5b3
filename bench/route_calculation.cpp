// Route calculation on a four-level grid of about a million level-0 crossings (1000 x 1000,
// 300 m apart): routes of 5, 50 and 300 km as the server asks for them (traffic messages
// considered, so at most level 2), the 300 km route once more without traffic (level 3), on
// a network just opened (cold) and on one that served calculations before (warm), and a
// recalculation towards the same destination that reuses the destination side. The peers are what a caller would pick without the
// hierarchy, on the level-0 graph held as an in-memory CSR with the search's own link
// costs: Boost Graph's Dijkstra and a bidirectional Dijkstra (bench/RoutePeers.h). Before
// the runs, each found route is measured over its level-0 links with the same link costs
// as the optimum, and the nodes settled per level are printed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/RoutePeers.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/GridNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr int kSide = 1000;
constexpr double kSpacing = 300.0;
constexpr GeoPoint kOrigin{8.0f, 48.0f};
constexpr double kMetresPerDegree = 111320.0;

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

class Grid {
public:
    Grid() {
        grid_ = testsupport::WriteFourLevelGrid(root_, L"\\grid", kSide, kSpacing, kOrigin);
        network = Open();
        RouteCalculator costs;
        costs.GetParams()->routeType = RouteSearchParams::kFastest;
        std::vector<bench::PeerEdge> edges;
        linkCosts_.resize(grid_.links.size());
        for (size_t i = 0; i < grid_.links.size(); ++i) {
            for (const testsupport::GridLink& link : grid_.links[i]) {
                const auto word = static_cast<uint16_t>(link.roadClass);
                const double cost = std::fabs(costs.ExpansionCost(word, link.lengthMetres, nullptr, false, word));
                edges.push_back({static_cast<int>(i), link.target, cost});
                linkCosts_[i].push_back(cost);
            }
        }
        peers = std::make_unique<bench::RoutePeers>(static_cast<int>(grid_.links.size()), edges);
    }

    std::shared_ptr<RoutingNetwork> Open() const {
        std::shared_ptr<RoutingNetwork> opened = OpenRoutingDatabase(grid_.files.descriptionPath, nullptr);
        if (!opened) std::abort();
        return opened;
    }
    int Node(int row, int column) const { return grid_.Node(row, column); }
    LinkPosition At(int node) const {
        LinkPosition p;
        p.matched = grid_.positions[node];
        return p;
    }

    // The cost of a route over its level-0 links, with the link costs of the optimum: its
    // items begin at crossings, joined by straight runs along rows and columns. Negative when
    // the items do not make such a route.
    double Level0Cost(const RouteElementList& route, int to) const {
        std::vector<int> nodes;
        for (const RouteElement& item : route.elements) {
            const int node = NodeAt(item.position);
            if (node < 0) return -1.0;
            if (nodes.empty() || nodes.back() != node) nodes.push_back(node);
        }
        if (nodes.empty() || nodes.back() != to) nodes.push_back(to);
        double cost = 0.0;
        for (size_t i = 1; i < nodes.size(); ++i) {
            int row = nodes[i - 1] / kSide;
            int column = nodes[i - 1] % kSide;
            const int endRow = nodes[i] / kSide;
            const int endColumn = nodes[i] % kSide;
            if (row != endRow && column != endColumn) return -1.0;
            while (row != endRow || column != endColumn) {
                const int here = Node(row, column);
                row += (endRow > row) - (endRow < row);
                column += (endColumn > column) - (endColumn < column);
                const double step = LinkCost(here, Node(row, column));
                if (step < 0.0) return -1.0;
                cost += step;
            }
        }
        return cost;
    }

    std::unique_ptr<bench::RoutePeers> peers;
    std::shared_ptr<RoutingNetwork> network;

private:
    // The crossing at a position, -1 when none lies within a metre.
    int NodeAt(GeoPoint p) const {
        const double dLat = kSpacing / kMetresPerDegree;
        const double dLon = kSpacing / (kMetresPerDegree * std::cos(50.1 * std::numbers::pi / 180.0));
        const long row = std::lround((p.y - kOrigin.y) / dLat);
        const long column = std::lround((p.x - kOrigin.x) / dLon);
        if (row < 0 || row >= kSide || column < 0 || column >= kSide) return -1;
        const int node = Node(static_cast<int>(row), static_cast<int>(column));
        const GeoPoint q = grid_.positions[node];
        const double dy = (q.y - p.y) * kMetresPerDegree;
        const double dx = (q.x - p.x) * kMetresPerDegree * std::cos(50.1 * std::numbers::pi / 180.0);
        return dx * dx + dy * dy < 1.0 ? node : -1;
    }
    double LinkCost(int from, int to) const {
        for (size_t j = 0; j < grid_.links[from].size(); ++j) {
            if (grid_.links[from][j].target == to) return linkCosts_[from][j];
        }
        return -1.0;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    testsupport::GridNetwork grid_;
    std::vector<std::vector<double>> linkCosts_;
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
        {"300km top", g.Node(150, 140), g.Node(860, 855), 0},
    };
    return pairs[index];
}

std::unique_ptr<RouteCalculator> NewCalculator(std::shared_ptr<RoutingNetwork> network) {
    auto calc = std::make_unique<RouteCalculator>();
    calc->SetMapDatabase(std::move(network));
    calc->GetParams()->routeType = RouteSearchParams::kFastest;
    return calc;
}

void BM_Calculate(benchmark::State& state) {
    const Pair pair = RouteOf(static_cast<int>(state.range(0)));
    std::unique_ptr<RouteCalculator> calc = NewCalculator(TheGrid().network);
    for (auto _ : state) {
        const int status = calc->Calculate(TheGrid().At(pair.from), TheGrid().At(pair.to), pair.Request());
        if (status != searchstatus::kRouteFound) {
            state.SkipWithError("no route");
            break;
        }
        benchmark::DoNotOptimize(calc->bestMeetingCost);
    }
    state.SetLabel(pair.name);
}

// Each calculation on a network opened just before (opening not timed).
void BM_CalculateCold(benchmark::State& state) {
    const Pair pair = RouteOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<RouteCalculator> calc = NewCalculator(TheGrid().Open());
        state.ResumeTiming();
        const int status = calc->Calculate(TheGrid().At(pair.from), TheGrid().At(pair.to), pair.Request());
        state.PauseTiming();
        calc.reset();
        state.ResumeTiming();
        if (status != searchstatus::kRouteFound) {
            state.SkipWithError("no route");
            break;
        }
    }
    state.SetLabel(pair.name);
}

void BM_Dijkstra(benchmark::State& state) {
    const Pair pair = RouteOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TheGrid().peers->Dijkstra(pair.from, pair.to));
    state.SetLabel(pair.name);
}

void BM_Bidirectional(benchmark::State& state) {
    const Pair pair = RouteOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TheGrid().peers->Bidirectional(pair.from, pair.to));
    state.SetLabel(pair.name);
}

// A start 45 km from the destination, then one 49 km away: the second run reuses.
constexpr int kRecalcFrom[2] = {200, 200};
constexpr int kRecalcAgain[2] = {190, 206};
constexpr int kRecalcTo[2] = {310, 310};

void BM_RecalculateWithReuse(benchmark::State& state) {
    Grid& g = TheGrid();
    std::unique_ptr<RouteCalculator> calc = NewCalculator(g.network);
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
            g.peers->Dijkstra(g.Node(kRecalcAgain[0], kRecalcAgain[1]), g.Node(kRecalcTo[0], kRecalcTo[1])));
    }
}

BENCHMARK(BM_Calculate)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateCold)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dijkstra)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bidirectional)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateWithReuse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateDijkstra)->Unit(benchmark::kMillisecond);

// Each found route over its level-0 links against the optimum, with the same link costs;
// the search's own cost beside them; nodes settled per level by both sides of the search
// and by the peers; the label pages used against the budgets.
void PrintCostsAndWork() {
    Grid& g = TheGrid();
    for (int i = 0; i < 4; ++i) {
        const Pair pair = RouteOf(i);
        std::unique_ptr<RouteCalculator> calc = NewCalculator(g.network);
        const int status = calc->Calculate(g.At(pair.from), g.At(pair.to), pair.Request());
        const std::array<uint32_t, RouteCalculator::kLevels> settled = calc->SettledPerLevel();
        std::array<uint32_t, RouteCalculator::kLevels> pages{};
        std::array<uint32_t, RouteCalculator::kLevels> stored{};
        for (int level = 0; level < RouteCalculator::kLevels; ++level) {
            pages[level] = calc->Table(level).PagesInUse();
            stored[level] = level < 3 ? calc->StoredTable(level).PagesInUse() : 0;
        }
        RouteElementList route;
        const bool built = status == searchstatus::kRouteFound && calc->BuildRoute(route);
        const double found = built ? g.Level0Cost(route, pair.to) : -1.0;
        const double optimum = g.peers->Dijkstra(pair.from, pair.to);
        const uint64_t dijkstraSettled = g.peers->LastSettled();
        const double bidirectional = g.peers->Bidirectional(pair.from, pair.to);
        char ratio[32] = "no valid route";
        if (found >= 0.0) std::snprintf(ratio, sizeof ratio, "%.4f", found / optimum);
        std::printf("%-10s status %d level %d; route over level 0 %.3f, optimum %.3f (bidirectional %.3f): "
                    "ratio %s; search's own cost %.3f\n           settled per level",
                    pair.name, status, calc->GetSearchLevel(), found, optimum, bidirectional, ratio,
                    std::fabs(calc->bestMeetingCost));
        for (int level = 0; level < RouteCalculator::kLevels; ++level) std::printf(" L%d %u", level, settled[level]);
        std::printf(" (Dijkstra %llu, bidirectional %llu); pages (budget)",
                    static_cast<unsigned long long>(dijkstraSettled),
                    static_cast<unsigned long long>(g.peers->LastSettled()));
        for (int level = 0; level < RouteCalculator::kLevels; ++level) {
            std::printf(" L%d %u+%u (%u)", level, pages[level], stored[level], calc->GetLevelBudget(level) / 4);
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    PrintCostsAndWork();
    return bench::RunWithRatios(
        argc, argv,
        {{"5 km warm vs Dijkstra", "BM_Calculate/0", "BM_Dijkstra/0"},
         {"5 km warm vs bidirectional", "BM_Calculate/0", "BM_Bidirectional/0"},
         {"5 km cold vs Dijkstra", "BM_CalculateCold/0", "BM_Dijkstra/0"},
         {"5 km cold vs bidirectional", "BM_CalculateCold/0", "BM_Bidirectional/0"},
         {"50 km warm vs Dijkstra", "BM_Calculate/1", "BM_Dijkstra/1"},
         {"50 km warm vs bidirectional", "BM_Calculate/1", "BM_Bidirectional/1"},
         {"50 km cold vs Dijkstra", "BM_CalculateCold/1", "BM_Dijkstra/1"},
         {"50 km cold vs bidirectional", "BM_CalculateCold/1", "BM_Bidirectional/1"},
         {"300 km warm vs Dijkstra", "BM_Calculate/2", "BM_Dijkstra/2"},
         {"300 km warm vs bidirectional", "BM_Calculate/2", "BM_Bidirectional/2"},
         {"300 km cold vs Dijkstra", "BM_CalculateCold/2", "BM_Dijkstra/2"},
         {"300 km cold vs bidirectional", "BM_CalculateCold/2", "BM_Bidirectional/2"},
         {"300 km top level warm vs Dijkstra", "BM_Calculate/3", "BM_Dijkstra/2"},
         {"300 km top level warm vs bidirectional", "BM_Calculate/3", "BM_Bidirectional/2"},
         {"300 km top level cold vs Dijkstra", "BM_CalculateCold/3", "BM_Dijkstra/2"},
         {"recalculation with reuse vs Dijkstra", "BM_RecalculateWithReuse", "BM_RecalculateDijkstra"}});
}
