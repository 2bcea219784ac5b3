// The level-0 route search between pairs of link positions on a generated 60 x 60 grid
// (seeding both ends, the destination side, then the start side until they meet) against a
// plain Dijkstra with std::priority_queue over a CSR copy of the same links and costs, run
// from the start's seeds until both ends of the destination link are settled.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/GraphWriter.h"

namespace {

// Nodes are numbered row by row, node = row * kSide + column, which PointOf and the link building
// both rely on.
constexpr int kSide = 60;
constexpr int kNodes = kSide * kSide;
constexpr float kLonStep = 0.002f;  // about 143 m
constexpr float kLatStep = 0.0015f;  // about 167 m

// Node 61 is column 1, row 1, at (10.022, 50.0215). Node 3599 comes to about (10.138, 50.1085),
// inside the box written into grid.rd; a larger grid needs a larger box.
GeoPoint PointOf(int node) {
    return GeoPoint{10.02f + kLonStep * static_cast<float>(node % kSide),
                    50.02f + kLatStep * static_cast<float>(node / kSide)};
}

// from is the lower-numbered end, and the id is the link's index plus one, so ids start at 1.
struct Link {
    int from;
    int to;
    int roadClass;
    uint32_t id;
};

// Builds the grid in memory, writes it out as map files and opens those, so the search runs on an
// opened database while links and lengths stay at hand for the Dijkstra side.
class GridNetwork {
public:
    GridNetwork() {
        root_ = benchfiles::MakeDeviceRoot();
        std::mt19937 random(5);
        std::uniform_int_distribution<int> roadClass(2, 7);
        for (int n = 0; n < kNodes; ++n) {
            // The last column gets no link to the right: node 59 would otherwise join node 60,
            // which begins the next row.
            if (n % kSide + 1 < kSide) links.push_back({n, n + 1, roadClass(random), static_cast<uint32_t>(links.size() + 1)});
            if (n / kSide + 1 < kSide) {
                links.push_back({n, n + kSide, roadClass(random), static_cast<uint32_t>(links.size() + 1)});
            }
        }
        std::vector<std::vector<std::pair<int, int>>> around(kNodes);  // (link, other end)
        for (size_t i = 0; i < links.size(); ++i) {
            around[links[i].from].push_back({static_cast<int>(i), links[i].to});
            around[links[i].to].push_back({static_cast<int>(i), links[i].from});
        }
        testsupport::GraphWriter writer(4096);
        lengths.resize(links.size());
        for (int n = 0; n < kNodes; ++n) {
            testsupport::GraphNode node;
            node.position = PointOf(n);
            for (const auto& [index, other] : around[n]) {
                // Position of this same link in the other node's list. It holds in the written
                // file because node.links is filled in the order of around. Node 1 lists links 0,
                // 2 and 3, so when node 61 writes link 3 back to node 1, reverse is 2.
                int reverse = 0;
                for (size_t r = 0; r < around[other].size(); ++r) {
                    if (around[other][r].first == index) reverse = static_cast<int>(r);
                }
                const bool horizontal = std::abs(other - n) == 1;
                // The field counts steps of 5 m, so 29 becomes 145 in lengths. Each link passes
                // here twice, once from either end, and stores the same length both times.
                const uint16_t field = horizontal ? 29 : 33;  // 145 m, 165 m
                lengths[index] = field * 5;
                node.links.push_back(testsupport::GraphLink{
                    other, {}, field, testsupport::GraphLinkAttributes(2, links[index].roadClass, reverse),
                    links[index].id});
            }
            writer.Add(node);
        }
        benchfiles::WriteBytes(root_ + "/grid.dat", writer.Graph());
        for (int n = 0; n < kNodes; ++n) addresses.push_back(writer.AddressOf(n));
        benchfiles::WriteBytes(root_ + "/grid.sep", writer.Positions());
        // The filled-in text stays under 200 characters. Its Page Size repeats the 4096 given to
        // the GraphWriter, and the two must change together.
        char rd[512];
        std::snprintf(rd, sizeof rd,
                      "[General]\r\nMaps=1\r\nFormat=0\r\n[Map 0]\r\nName=grid.dat\r\nPage Size=4096\r\nSeparated=1\r\n"
                      "Crossings=%d\r\nLast page=%u\r\nLast offset=%u\r\nx1=10\r\ny1=50\r\nx2=10.4\r\ny2=50.2\r\n",
                      kNodes, writer.LastPage(), writer.LastOffset());
        const std::string text(rd);
        benchfiles::WriteBytes(root_ + "/grid.rd", std::vector<uint8_t>(text.begin(), text.end()));
        network = OpenRoutingDatabase(L"\\grid.rd", nullptr);
        if (!network) throw std::runtime_error("cannot load the grid");
    }
    ~GridNetwork() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::vector<Link> links;
    std::vector<int> lengths;
    std::vector<GraphAddress> addresses;
    std::shared_ptr<RoutingNetwork> network;

private:
    std::string root_;
};

// Built on the first call and shared by both benchmarks. sfs is declared before grid, so it is
// initialised first and destroyed after it.
GridNetwork& Grid() {
    static SfsModuleInit sfs;
    static GridNetwork grid;
    return grid;
}

// Start and destination links (indexes into the link list), halfway along; up to about
// 4.5 km apart.
const std::vector<std::pair<int, int>>& Pairs() {
    static const std::vector<std::pair<int, int>> pairs = [] {
        std::vector<std::pair<int, int>> out;
        std::mt19937 random(9);
        const auto& links = Grid().links;
        std::uniform_int_distribution<size_t> pick(0, links.size() - 1);
        // Draws until eight pairs fall in range. The lower limit drops neighbouring links and a
        // link paired with itself. Distance is taken between the from ends, not the midpoints.
        while (out.size() < 8) {
            const size_t a = pick(random);
            const size_t b = pick(random);
            const GeoPoint pa = PointOf(links[a].from);
            const GeoPoint pb = PointOf(links[b].from);
            // Degrees to metres at about 50 degrees north. Ends 10 columns and 10 rows apart give
            // 1428 m and 1670 m, a distance of 2197 m, which is accepted.
            const double dx = (pa.x - pb.x) * 71400.0;
            const double dy = (pa.y - pb.y) * 111320.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > 1500.0 && d < 4500.0) out.push_back({static_cast<int>(a), static_cast<int>(b)});
        }
        return out;
    }();
    return pairs;
}

// A 145 m link gives an offset of 72.5, the same from either end. reference is the from end,
// matching the node that BM_LevelZeroSearch passes for the link.
LinkPosition PositionOn(int linkIndex) {
    const GridNetwork& grid = Grid();
    const Link& link = grid.links[linkIndex];
    const GeoPoint a = PointOf(link.from);
    const GeoPoint b = PointOf(link.to);
    LinkPosition p;
    p.linkId = static_cast<int32_t>(link.id);
    p.offset = static_cast<float>(grid.lengths[linkIndex]) * 0.5f;
    p.reference = a;
    p.matched = GeoPoint{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    return p;
}

NodeRef RefOf(int node) { return NodeRef{Grid().addresses[node], -1, 0}; }

// The grid is built before the timed loop. One iteration covers all eight pairs, as in
// BM_PlainDijkstra, so the two times compare directly.
void BM_LevelZeroSearch(benchmark::State& state) {
    GridNetwork& grid = Grid();
    RouteCalculator calc;
    calc.SetMapDatabase(grid.network);
    RouteCalcRequest request;
    request.considerTraffic = 0;
    for (auto _ : state) {
        for (const auto& [s, d] : Pairs()) {
            const LinkPosition start = PositionOn(s);
            const LinkPosition destination = PositionOn(d);
            const NodeRef startNode = RefOf(grid.links[s].from);
            calc.SetSearchLevel(0);
            calc.SetRetryLevel(-1);
            // Each stage runs only if the one before returned kFound, so r ends as the first
            // failure and one check after the chain covers all four calls.
            int r = calc.SeedDestination(startNode, start, RefOf(grid.links[d].from), destination, request);
            if (r == RouteCalculator::kFound) r = calc.SearchDestinationSide();
            if (r == RouteCalculator::kFound) r = calc.SeedStart(startNode, start, destination, request);
            if (r == RouteCalculator::kFound) r = calc.SearchStartSide();
            if (r != RouteCalculator::kFound) state.SkipWithError("no route");
            benchmark::DoNotOptimize(calc.bestMeetingCost);
        }
    }
}
BENCHMARK(BM_LevelZeroSearch);

// What one would write instead: a CSR copy of the links with their costs and a
// lazy-deletion Dijkstra.
struct Csr {
    // Edges of node n lie at offsets[n] up to, but not including, offsets[n + 1] in the parallel
    // targets and costs. offsets therefore has kNodes + 1 entries.
    std::vector<uint32_t> offsets;
    std::vector<uint32_t> targets;
    std::vector<float> costs;
};

// Costs come from the calculator's own ExpansionCost, so Dijkstra weighs links by the engine's
// cost function rather than by plain length. Each link is entered in both directions at one cost.
const Csr& TheCsr() {
    static const Csr csr = [] {
        const GridNetwork& grid = Grid();
        RouteCalculator calc;
        calc.GetParams()->routeType = RouteSearchParams::kFastest;
        std::vector<std::vector<std::pair<uint32_t, float>>> out(kNodes);
        for (size_t i = 0; i < grid.links.size(); ++i) {
            const Link& l = grid.links[i];
            const auto word = static_cast<uint16_t>(l.roadClass);
            const float c = calc.ExpansionCost(word, grid.lengths[i], nullptr, false, word);
            out[l.from].push_back({static_cast<uint32_t>(l.to), c});
            out[l.to].push_back({static_cast<uint32_t>(l.from), c});
        }
        Csr csr;
        // The leading 0 makes the range of node 0 valid. Node 0 has two edges and node 1 three, so
        // offsets begins 0, 2, 5.
        csr.offsets.push_back(0);
        for (const auto& edges : out) {
            for (const auto& [t, c] : edges) {
                csr.targets.push_back(t);
                csr.costs.push_back(c);
            }
            csr.offsets.push_back(static_cast<uint32_t>(csr.targets.size()));
        }
        return csr;
    }();
    return csr;
}

void BM_PlainDijkstra(benchmark::State& state) {
    const GridNetwork& grid = Grid();
    const Csr& csr = TheCsr();
    std::vector<float> distance(kNodes);
    std::vector<uint8_t> settled(kNodes);
    using Entry = std::pair<float, uint32_t>;
    for (auto _ : state) {
        for (const auto& [s, d] : Pairs()) {
            std::fill(distance.begin(), distance.end(), INFINITY);
            std::fill(settled.begin(), settled.end(), 0);
            std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
            const Link& start = grid.links[s];
            // Halfway along the start link: both ends are seeded alike.
            for (const int n : {start.from, start.to}) {
                distance[n] = 0.0f;
                queue.push({0.0f, static_cast<uint32_t>(n)});
            }
            const Link& end = grid.links[d];
            int left = 2;
            while (!queue.empty() && left > 0) {
                const auto [cost, node] = queue.top();
                queue.pop();
                // The queue can't lower an entry's cost, so an improved node is pushed again.
                // Pushed at 9 and then at 7, it settles when 7 is popped, and the 9 is dropped
                // here. This also keeps an end from being counted twice in left.
                if (settled[node]) continue;
                settled[node] = 1;
                if (static_cast<int>(node) == end.from || static_cast<int>(node) == end.to) --left;
                for (uint32_t e = csr.offsets[node]; e < csr.offsets[node + 1]; ++e) {
                    const uint32_t t = csr.targets[e];
                    const float c = cost + csr.costs[e];
                    if (!settled[t] && c < distance[t]) {
                        distance[t] = c;
                        queue.push({c, t});
                    }
                }
            }
            benchmark::DoNotOptimize(distance[end.from]);
        }
    }
}
BENCHMARK(BM_PlainDijkstra);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"level-0 search vs plain Dijkstra (8 pairs)", "BM_LevelZeroSearch", "BM_PlainDijkstra"}});
}
