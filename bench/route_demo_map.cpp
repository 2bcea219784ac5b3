// Routes on the demo region laid out 16 x 16 times (regiongen --scale 16, about 190 x 160 km)
// and compiled by mapc: level 0 only, routes of about 2, 20 and 100 km straight-line
// distance through the real route calculation (shortest distance, network open), beside
// Boost Graph's Dijkstra and a bidirectional Dijkstra on an in-memory CSR of the same
// level-0 links with the same 5 m lengths. Before the runs it prints each route's length
// against the peers' optimum, a lower bound: the peers know no turn tables (no turning back,
// the region's turn restrictions). QELMO_BENCH_SCALE overrides the scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "bench/RoutePeers.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/RoutingStage.h"
#include "tools/regiongen/RegionGen.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Pair {
    const char* name;
    int from;
    int to;
};

GeoPoint Degrees(mapc::MicroPoint p) { return GeoPoint{static_cast<float>(p.lon / 1e6), static_cast<float>(p.lat / 1e6)}; }

class DemoMap {
public:
    DemoMap() {
        const std::string data = QELMO_SOURCE_DIR "/data/";
        const char* scaleText = std::getenv("QELMO_BENCH_SCALE");
        const int scale = scaleText != nullptr ? std::atoi(scaleText) : 16;
        const std::string regionPath = data + "region/demo.region";
        const std::string regionText = ReadText(regionPath);
        regiongen::RegionPlan plan;
        std::string error;
        mapc::MappingTable table;
        mapc::NameEncoder names;
        mapc::MapDesc desc;
        if (!regiongen::ParseRegion(regionText, regionPath, plan, error) ||
            !mapc::ParseMapping(ReadText(data + "map/mapping.txt"), "mapping.txt", table, error) ||
            !names.LoadTransliterations(ReadText(data + "map/translit.txt"), "translit.txt", error) ||
            !mapc::ParseMapDesc(regionText, regionPath, desc, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        const std::string osm = osmxml::WriteOsmXml(regiongen::Generate(plan, scale).doc);
        mapc::Diagnostics diag;
        auto source = mapc::MemorySource(osm);
        map = mapc::CompileFromOsm(*source, "demo.osm", desc, table, names, diag);
        if (!map.ok || !map.roadGraph) std::abort();
        const std::string root = benchfiles::MakeDeviceRoot();
        std::filesystem::create_directories(root + "/map");
        for (const auto& [name, bytes] : map.files) benchfiles::WriteBytes(root + "/map/" + name, bytes);
        network = OpenRoutingDatabase(L"\\map\\" + std::wstring(desc.mapId.begin(), desc.mapId.end()) + L".rd", nullptr);
        if (!network) std::abort();

        const mapc::RoadGraph& g = *map.roadGraph;
        std::vector<bench::PeerEdge> arcs;
        for (const mapc::RoadLink& l : g.links) {
            if (l.carsForbidden) continue;
            const double cost = std::min(std::lround(l.metres / 5.0), 0x7FFFL) * 5.0;  // as stored
            if (l.direction != 3) arcs.push_back({l.from, l.to, cost});
            if (l.direction != 1) arcs.push_back({l.to, l.from, cost});
        }
        peers = std::make_unique<bench::RoutePeers>(static_cast<int>(g.nodes.size()), arcs);
        // A start a little inside the south-west corner; destinations north-east of it.
        const int start = Nearest(2000.0, 2000.0);
        for (const auto& [name, metres] : {std::pair{"2km", 2000.0}, {"20km", 20000.0}, {"100km", 100000.0}}) {
            const double d = metres / std::sqrt(2.0);
            pairs.push_back({name, start, Nearest(2000.0 + d, 2000.0 + d, start)});
        }
    }

    LinkPosition At(int node) const {
        LinkPosition p;
        p.matched = Degrees(map.roadGraph->nodes[static_cast<size_t>(node)]);
        return p;
    }

    SfsModuleInit sfs;
    mapc::CompiledMap map;
    std::shared_ptr<RoutingNetwork> network;
    std::unique_ptr<bench::RoutePeers> peers;
    std::vector<Pair> pairs;

private:
    // The graph node nearest to a point given in metres north-east of the graph's south-west
    // (with from: the nearest that a car can reach from there).
    int Nearest(double east, double north, int from = -1) const {
        const auto& nodes = map.roadGraph->nodes;
        int32_t lat0 = nodes[0].lat, lon0 = nodes[0].lon;
        for (const auto& p : nodes) lat0 = std::min(lat0, p.lat), lon0 = std::min(lon0, p.lon);
        const double lat = lat0 / 1e6 + north / 111320.0;
        const double lon = lon0 / 1e6 + east / (111320.0 * std::cos(lat * 3.14159265358979 / 180.0));
        std::vector<std::pair<double, int>> byDistance;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const GeoPoint p = Degrees(nodes[i]);
            byDistance.push_back({GeoDistanceNear(p.x, p.y, lon, lat), static_cast<int>(i)});
        }
        std::sort(byDistance.begin(), byDistance.end());
        for (const auto& [metres, node] : byDistance)
            if (from < 0 || peers->Dijkstra(from, node) != bench::RoutePeers::kUnreachable) return node;
        return byDistance.front().second;
    }
};

DemoMap& TheMap() {
    static DemoMap map;
    return map;
}

std::unique_ptr<RouteCalculator> NewCalculator(std::shared_ptr<RoutingNetwork> network) {
    auto calc = std::make_unique<RouteCalculator>();
    calc->SetMapDatabase(std::move(network));
    calc->GetParams()->routeType = RouteSearchParams::kShortest;
    return calc;
}

void BM_Calculation(benchmark::State& state) {
    DemoMap& m = TheMap();
    const Pair pair = m.pairs[static_cast<size_t>(state.range(0))];
    std::unique_ptr<RouteCalculator> calc = NewCalculator(m.network);
    for (auto _ : state) {
        if (calc->Calculate(m.At(pair.from), m.At(pair.to), RouteCalcRequest{}) != searchstatus::kRouteFound) {
            state.SkipWithError("no route");
            break;
        }
    }
    state.SetLabel(pair.name);
}

void BM_Dijkstra(benchmark::State& state) {
    DemoMap& m = TheMap();
    const Pair pair = m.pairs[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(m.peers->Dijkstra(pair.from, pair.to));
    state.SetLabel(pair.name);
}

void BM_Bidirectional(benchmark::State& state) {
    DemoMap& m = TheMap();
    const Pair pair = m.pairs[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(m.peers->Bidirectional(pair.from, pair.to));
    state.SetLabel(pair.name);
}

BENCHMARK(BM_Calculation)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dijkstra)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bidirectional)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void PrintLengths() {
    DemoMap& m = TheMap();
    std::printf("demo map: %zu level-0 nodes, %zu links\n", m.map.roadGraph->nodes.size(), m.map.roadGraph->links.size());
    for (const Pair& pair : m.pairs) {
        std::unique_ptr<RouteCalculator> calc = NewCalculator(m.network);
        const int status = calc->Calculate(m.At(pair.from), m.At(pair.to), RouteCalcRequest{});
        std::printf("%-6s status %d length %.0f optimum %.0f\n", pair.name, status,
                    status == searchstatus::kRouteFound ? static_cast<double>(calc->GetLength()) : -1.0,
                    m.peers->Dijkstra(pair.from, pair.to));
    }
}

}  // namespace

int main(int argc, char** argv) {
    PrintLengths();
    return bench::RunWithRatios(argc, argv,
                                {{"2 km vs Dijkstra", "BM_Calculation/0", "BM_Dijkstra/0"},
                                 {"20 km vs Dijkstra", "BM_Calculation/1", "BM_Dijkstra/1"},
                                 {"100 km vs Dijkstra", "BM_Calculation/2", "BM_Dijkstra/2"},
                                 {"2 km vs bidirectional", "BM_Calculation/0", "BM_Bidirectional/0"},
                                 {"20 km vs bidirectional", "BM_Calculation/1", "BM_Bidirectional/1"},
                                 {"100 km vs bidirectional", "BM_Calculation/2", "BM_Bidirectional/2"}});
}
