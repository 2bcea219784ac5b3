// Routes on the demo region laid out 14 x 14 times (regiongen --scale 14, about 165 x 140 km;
// from 15 on mapc's name index writer fails with "table larger than a page")
// and compiled by mapc with four road levels: routes of about 2, 5, 50 and 150 km
// straight-line distance through the real route calculation (shortest distance, network
// open) over the four levels, beside the same calculation over level 0 alone (the same
// files under a description of one level), beside
// Boost Graph's Dijkstra and a bidirectional Dijkstra on an in-memory CSR of the same
// level-0 links with the same 5 m lengths, and beside libroutino, whose database its own
// importer (planetsplitter) builds from the same OSM file in the set-up; it routes with its
// car profile made neutral (every road it allows preferred alike, no property preferences),
// one-ways and turn restrictions on. Before the runs it prints each route's length against
// the CSR peers' optimum, a lower bound (they know no turn tables: no turning back, the
// region's turn restrictions), and libroutino's length. Built without libroutino, the
// benchmark says so and measures the rest. QELMO_BENCH_SCALE overrides the scale.
// The router service on the map's archive measures a route as the user asks for it: from
// a point picked on the map a third into a street at the start node to one at the
// destination node (matched onto the streets, left either way, the end items cut and the
// merged links expanded), shortest and quickest, beside the same Dijkstra.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#ifdef QELMO_ROUTINO
#include <routino.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "bench/RoutePeers.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "engine/routing/RoutingOptions.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "engine/routing/service/RouterService.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tools/mapc/LevelStage.h"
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
    int routinoFrom = -1;  // waypoints of libroutino
    int routinoTo = -1;
};

GeoPoint Degrees(mapc::MicroPoint p) { return GeoPoint{static_cast<float>(p.lon / 1e6), static_cast<float>(p.lat / 1e6)}; }

#ifdef QELMO_ROUTINO
// libroutino on its own database of the OSM file, built by its importer.
class RoutinoPeer {
public:
    RoutinoPeer(const std::string& folder, const std::string& osmPath) {
        const std::string dir = "--dir=" + folder;
        const std::string tagging = "--tagging=" QELMO_ROUTINO_DATA "/tagging.xml";
        const std::string log = folder + "/planetsplitter.log";
        char* argv[] = {const_cast<char*>(QELMO_PLANETSPLITTER), const_cast<char*>(dir.c_str()),
                        const_cast<char*>("--prefix=demo"), const_cast<char*>(tagging.c_str()),
                        const_cast<char*>(osmPath.c_str()), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&quiet, 1, 2);
        pid_t pid = 0;
        int status = 0;
        const bool ran = posix_spawn(&pid, argv[0], &quiet, nullptr, argv, environ) == 0 &&
                         waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        posix_spawn_file_actions_destroy(&quiet);
        if (!ran) Fail("planetsplitter failed, see " + log);
        if (Routino_CheckAPIVersion() != ROUTINO_ERROR_NONE) Fail("API version");
        database_ = Routino_LoadDatabase(folder.c_str(), "demo");
        if (database_ == nullptr || Routino_ParseXMLProfiles(QELMO_ROUTINO_DATA "/profiles.xml") != 0 ||
            Routino_ParseXMLTranslations(QELMO_ROUTINO_DATA "/translations.xml") != 0) {
            Fail("cannot load the database, profiles or translations");
        }
        Routino_UserProfile* car = Routino_CreateUserProfileFromProfile(Routino_GetProfile("motorcar"));
        if (car == nullptr) Fail("no motorcar profile");
        for (int type = 0; type < 14; ++type) {
            if (car->highway[type] > 0.0f) car->highway[type] = 1.0f;
            // The profile check refuses a speed of 0 even on a type the car may not use.
            if (car->speed[type] <= 0.0f) car->speed[type] = 1.0f;
        }
        for (float& preference : car->props) preference = 0.5f;
        // The round trip through the user profile loses these; the check wants real sizes.
        car->oneway = 1;
        car->turns = 1;
        car->weight = 1.5f;
        car->height = 1.5f;
        car->width = 1.8f;
        car->length = 4.5f;
        profile_ = Routino_CreateProfileFromUserProfile(car);
        std::free(car);
        translation_ = Routino_GetTranslation("en");
        if (profile_ == nullptr || translation_ == nullptr || Routino_ValidateProfile(database_, profile_) != 0)
            Fail("the neutral car profile does not fit the database");
    }
    RoutinoPeer(const RoutinoPeer&) = delete;
    RoutinoPeer& operator=(const RoutinoPeer&) = delete;
    ~RoutinoPeer() {
        for (Routino_Waypoint* w : waypoints_) std::free(w);
        std::free(profile_);
        Routino_FreeXMLTranslations();
        Routino_FreeXMLProfiles();
        Routino_UnloadDatabase(database_);
    }

    // Waypoints at graph nodes; -1 when none is near.
    int AddWaypoint(GeoPoint p) {
        Routino_Waypoint* w = Routino_FindWaypoint(database_, profile_, p.y, p.x);
        if (w == nullptr) return -1;
        waypoints_.push_back(w);
        return static_cast<int>(waypoints_.size()) - 1;
    }

    // The shortest route's length in metres (negative without a route); without the output
    // list when only the search is measured.
    double Route(int from, int to, bool withOutput) {
        Routino_Waypoint* pair[2] = {waypoints_[static_cast<size_t>(from)], waypoints_[static_cast<size_t>(to)]};
        Routino_Output* out = Routino_CalculateRoute(database_, profile_, translation_, pair, 2,
                                                     ROUTINO_ROUTE_SHORTEST | (withOutput ? ROUTINO_ROUTE_LIST_TEXT_ALL : 0),
                                                     nullptr);
        if (Routino_errno != ROUTINO_ERROR_NONE) return -1.0;
        double metres = 0.0;
        for (const Routino_Output* o = out; o != nullptr; o = o->next) metres = o->dist * 1000.0;
        Routino_DeleteRoute(out);
        return metres;
    }

private:
    [[noreturn]] static void Fail(const std::string& what) {
        std::fprintf(stderr, "libroutino: %s\n", what.c_str());
        std::abort();
    }

    Routino_Database* database_ = nullptr;
    Routino_Profile* profile_ = nullptr;
    Routino_Translation* translation_ = nullptr;
    std::vector<Routino_Waypoint*> waypoints_;
};
#endif

class DemoMap {
public:
    DemoMap() {
        const std::string data = QELMO_SOURCE_DIR "/data/";
        const char* scaleText = std::getenv("QELMO_BENCH_SCALE");
        const int scale = scaleText != nullptr ? std::atoi(scaleText) : 14;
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
        desc.levels = 4;
        const std::string osm = osmxml::WriteOsmXml(regiongen::Generate(plan, scale).doc);
        mapc::Diagnostics diag;
        auto source = mapc::MemorySource(osm);
        map = mapc::CompileFromOsm(*source, "demo.osm", desc, table, names, diag);
        if (!map.ok || !map.roadGraph) std::abort();
        const std::string root = benchfiles::MakeDeviceRoot();
        std::filesystem::create_directories(root + "/map");
        for (const auto& [name, bytes] : map.files) {
            benchfiles::WriteBytes(root + "/map/" + name, bytes);
            if (name == desc.mapId + ".rd") benchfiles::WriteBytes(root + "/map/Level0.rd", mapc::LevelZeroDescription(bytes));
        }
        benchfiles::WriteBytes(root + "/map/Demo.map", mapc::PackMap(map));
        levelFile = L"\\map\\" + std::wstring(desc.mapId.begin(), desc.mapId.end()) + L".lvl";
        network = OpenRoutingDatabase(L"\\map\\" + std::wstring(desc.mapId.begin(), desc.mapId.end()) + L".rd", nullptr);
        levelZero = OpenRoutingDatabase(L"\\map\\Level0.rd", nullptr);
        if (!network || !levelZero || network->GetLevelCount() != 4) std::abort();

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
        for (const auto& [name, metres] :
             {std::pair{"2km", 2000.0}, {"5km", 5000.0}, {"50km", 50000.0}, {"150km", 150000.0}}) {
            const double d = metres / std::sqrt(2.0);
            pairs.push_back({name, start, Nearest(2000.0 + d, 2000.0 + d, start)});
        }
#ifdef QELMO_ROUTINO
        const std::string osmPath = root + "/demo.osm";
        std::ofstream(osmPath, std::ios::binary) << osm;
        std::filesystem::create_directories(root + "/routino");
        routino = std::make_unique<RoutinoPeer>(root + "/routino", osmPath);
        for (Pair& pair : pairs) {
            pair.routinoFrom = routino->AddWaypoint(At(pair.from).matched);
            pair.routinoTo = routino->AddWaypoint(At(pair.to).matched);
        }
#endif
    }

    // On one of the node's links: with the segment table, level 0 finds nodes by link.
    LinkPosition At(int node) const {
        const mapc::RoadGraph& g = *map.roadGraph;
        LinkPosition p;
        p.matched = p.reference = Degrees(g.nodes[static_cast<size_t>(node)]);
        for (const int link : g.linksAt[static_cast<size_t>(node)])
            if (!g.links[static_cast<size_t>(link)].carsForbidden) p.linkId = static_cast<int32_t>(g.links[static_cast<size_t>(link)].elementId);
        return p;
    }

    // A point a third into the first segment of one of the node's streets.
    GeoPoint PickedNear(int node) const {
        const mapc::RoadGraph& g = *map.roadGraph;
        for (const int index : g.linksAt[static_cast<size_t>(node)]) {
            const mapc::RoadLink& l = g.links[static_cast<size_t>(index)];
            if (l.carsForbidden || l.points.size() < 2) continue;
            const bool first = l.from == node;
            const GeoPoint a = Degrees(first ? l.points[0] : l.points.back());
            const GeoPoint b = Degrees(first ? l.points[1] : l.points[l.points.size() - 2]);
            return GeoPoint{a.x + (b.x - a.x) / 3.0f, a.y + (b.y - a.y) / 3.0f};
        }
        return Degrees(g.nodes[static_cast<size_t>(node)]);
    }

    // The router service on the archive, opened on first use, with the map database over
    // the folder that matches points onto streets.
    RouterService& Router() {
        if (!router) {
            database = MapDatabasePtr(new MapDatabase(FileCache::Create(512)));
            if (!database->Open(levelFile.c_str(), 0)) std::abort();
            CreateRouterService(router, database);
            if (!router || !router->OpenMap(L"\\map\\Demo.map")) std::abort();
        }
        return *router;
    }

    SfsModuleInit sfs;
    mapc::CompiledMap map;
    std::wstring levelFile;
    MapDatabasePtr database;
    RouterServicePtr router;
    std::shared_ptr<RoutingNetwork> network;    // four levels
    std::shared_ptr<RoutingNetwork> levelZero;  // the same level 0 alone
    std::unique_ptr<bench::RoutePeers> peers;
    std::vector<Pair> pairs;
#ifdef QELMO_ROUTINO
    std::unique_ptr<RoutinoPeer> routino;
#endif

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

void Calculation(benchmark::State& state, const std::shared_ptr<RoutingNetwork>& network) {
    DemoMap& m = TheMap();
    const Pair pair = m.pairs[static_cast<size_t>(state.range(0))];
    std::unique_ptr<RouteCalculator> calc = NewCalculator(network);
    for (auto _ : state) {
        if (calc->Calculate(m.At(pair.from), m.At(pair.to), RouteCalcRequest{}) != searchstatus::kRouteFound) {
            state.SkipWithError("no route");
            break;
        }
    }
    state.SetLabel(pair.name);
}

void BM_Calculation(benchmark::State& state) { Calculation(state, TheMap().network); }
void BM_CalculationLevel0(benchmark::State& state) { Calculation(state, TheMap().levelZero); }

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

// args: pair, route type (RouteSearchParams).
void BM_Router(benchmark::State& state) {
    DemoMap& m = TheMap();
    const Pair pair = m.pairs[static_cast<size_t>(state.range(0))];
    RouterService& router = m.Router();
    RoutingOptions options = *router.GetOptions();
    options.routerInt = static_cast<int>(state.range(1));
    router.SetOptions(&options);
    GeoPoint from = m.PickedNear(pair.from), to = m.PickedNear(pair.to);
    for (auto _ : state) {
        ILocationPartPtr start, destination;
        router.CreateLocationAtPoint(start, &from, nullptr);
        router.CreateLocationAtPoint(destination, &to, nullptr);
        RouteResult result;
        router.CalculateBetween(result, start, destination, nullptr);
        if (result.status != RouteResult::kRouteAvailable) {
            state.SkipWithError("no route");
            break;
        }
        benchmark::DoNotOptimize(result.length);
    }
    state.SetLabel(std::string(pair.name) + (state.range(1) == RouteSearchParams::kShortest ? " shortest" : " quickest"));
}
BENCHMARK(BM_Router)
    ->ArgsProduct({{0, 1, 2, 3}, {RouteSearchParams::kShortest, RouteSearchParams::kFastest}})
    ->Unit(benchmark::kMillisecond);

#ifdef QELMO_ROUTINO
void BM_Routino(benchmark::State& state) {
    DemoMap& m = TheMap();
    const Pair pair = m.pairs[static_cast<size_t>(state.range(0))];
    if (pair.routinoFrom < 0 || pair.routinoTo < 0) {
        state.SkipWithError("no libroutino waypoint");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(m.routino->Route(pair.routinoFrom, pair.routinoTo, false));
    state.SetLabel(pair.name);
}
BENCHMARK(BM_Routino)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
#endif

BENCHMARK(BM_Calculation)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationLevel0)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dijkstra)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bidirectional)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void PrintLengths() {
    DemoMap& m = TheMap();
    std::printf("demo map: %zu level-0 nodes, %zu links\n", m.map.roadGraph->nodes.size(), m.map.roadGraph->links.size());
    for (const Pair& pair : m.pairs) {
        double lengths[2] = {-1.0, -1.0};
        unsigned pages[2] = {0, 0};  // label pages of 512 labels the search took
        int k = 0;
        for (const auto& network : {m.network, m.levelZero}) {
            std::unique_ptr<RouteCalculator> calc = NewCalculator(network);
            if (calc->Calculate(m.At(pair.from), m.At(pair.to), RouteCalcRequest{}) == searchstatus::kRouteFound)
                lengths[k] = calc->GetLength();
            for (int level = 0; level < 4; ++level) pages[k] += calc->Table(level).PagesInUse();
            ++k;
        }
        std::printf("%-6s length %.0f, %u label pages (level 0 alone %.0f, %u pages) optimum %.0f", pair.name,
                    lengths[0], pages[0], lengths[1], pages[1], m.peers->Dijkstra(pair.from, pair.to));
        {
            RouterService& router = m.Router();
            RoutingOptions options = *router.GetOptions();
            options.routerInt = RouteSearchParams::kShortest;
            router.SetOptions(&options);
            GeoPoint from = m.PickedNear(pair.from), to = m.PickedNear(pair.to);
            ILocationPartPtr start, destination;
            router.CreateLocationAtPoint(start, &from, nullptr);
            router.CreateLocationAtPoint(destination, &to, nullptr);
            RouteResult result;
            router.CalculateBetween(result, start, destination, nullptr);
            std::printf(", router between picked points %d m", result.status == RouteResult::kRouteAvailable ? result.length : -1);
        }
#ifdef QELMO_ROUTINO
        const bool placed = pair.routinoFrom >= 0 && pair.routinoTo >= 0;
        std::printf(" libroutino %.0f", placed ? m.routino->Route(pair.routinoFrom, pair.routinoTo, true) : -1.0);
#endif
        std::printf("\n");
    }
#ifndef QELMO_ROUTINO
    std::printf("libroutino not found at build time: measured without it\n");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    PrintLengths();
    std::vector<bench::Comparison> ratios;
    const char* names[] = {"2 km", "5 km", "50 km", "150 km"};
    const std::pair<const char*, const char*> peers[] = {
        {"level-0 search", "BM_CalculationLevel0"}, {"Dijkstra", "BM_Dijkstra"}, {"bidirectional", "BM_Bidirectional"},
        {"libroutino", "BM_Routino"}};
    for (const auto& [peer, bench] : peers)
        for (int i = 0; i < 4; ++i)
            ratios.push_back({std::string(names[i]) + " vs " + peer, "BM_Calculation/" + std::to_string(i),
                              std::string(bench) + "/" + std::to_string(i)});
    for (int i = 0; i < 4; ++i)
        for (const auto& [mode, type] : {std::pair{"shortest", RouteSearchParams::kShortest}, {"quickest", RouteSearchParams::kFastest}})
            ratios.push_back({std::string(names[i]) + " router " + mode + " vs Dijkstra",
                              "BM_Router/" + std::to_string(i) + "/" + std::to_string(type), "BM_Dijkstra/" + std::to_string(i)});
    return bench::RunWithRatios(argc, argv, ratios);
}
