// The advisor on routes of 500, 2,000 and 10,000 items of 100 m with a turn every 10 items:
// - CreateAdvices per position update, the vehicle moving 25 m between calls (the walks
//   that extend the store stretch by stretch included); microseconds per call, which must
//   stay flat as the route grows;
// - the route description (construction in mode 3, which walks the whole route, composes
//   the static texts and draws the pictograms); nanoseconds per route item, which shows
//   any growth beyond linear.
// No other implementation of this exists to run beside it: the sizes are the comparison.
#include <benchmark/benchmark.h>

#include <list>
#include <new>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/BenchRoute.h"
#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/routing/location/ILocationPart.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "tests/support/AnalyserSettings.h"
#include "tests/support/writers/GuidanceDataWriter.h"

namespace {

// Times the advice generator on synthetic staircase routes, once as a vehicle drives along them
// and once as a full description is built. MakeRoute lays out the items with their junctions and
// shapes, and WriteRules writes a small rule set that gives advice at T junctions and at the
// destination. Data creates one data set after those files exist, and each generator that Make
// builds uses it. The driving benchmark keeps one generator for a whole pass over the route, since
// it is called with successive positions, whereas the description benchmark builds a new one per
// iteration.
constexpr int32_t kItemLength = 100;
constexpr int kTurnEvery = 10;
constexpr double kStepMetres = 25.0;

// Straight items; every tenth junction turns left or right at a T with the other arm open.
struct TurnRoute {
    std::shared_ptr<const BenchRoute> route;
    // Each call gives a separate iterator on the same shared route, so moving one does not affect
    // another.
    RouteIteratorPtr Iterator(int index) const {
        return RouteIteratorPtr(new (std::nothrow) BenchRouteIterator(route, index));
    }
    RouteResult Result() const {
        return RouteResult(RouteResult::kRouteAvailable, Iterator(0), 0, 0, ILocationPartPtr(), ILocationPartPtr());
    }
};

// Builds the items end to end, each starting where the last one stopped. Items and junctions grow
// together, so junction i belongs to the start of item i; its lists are empty where the route runs
// straight on.
TurnRoute MakeRoute(int items) {
    auto route = std::make_shared<BenchRoute>();
    GeoPoint at{10.0f, 40.0f};
    double heading = 0.0;
    // Branch ids start at 1,000,001 and item ids at 1. Both are keys in shapes, so a route must
    // stay at or below a million items to keep them apart.
    int32_t branchId = 1000000;
    for (int i = 0; i < items; ++i) {
        std::list<SideRoadEntry> allowed;
        std::list<SideRoadEntry> forbidden;
        const double arriving = heading;
        if (i > 0 && i % kTurnEvery == 0) {
            // The turns alternate: item 10 turns by -90, item 20 by +90. The heading therefore
            // only switches between 0 and -90, and the route climbs like a staircase without
            // crossing itself.
            const double turn = (i / kTurnEvery) % 2 == 0 ? 90.0 : -90.0;
            heading += turn;
            // The two branches are the arm opposite the turn, which is allowed, and the road just
            // travelled, which is forbidden. At item 10 the route arrives on 0 and leaves on -90,
            // so the branches point to 90 and 180.
            for (const double bearing : {arriving - turn, arriving + 180.0}) {
                SideRoadEntry branch;
                branch.linkId = ++branchId;
                branch.position = at;
                route->shapes[branch.linkId] = {at, StepAlong(at, bearing, 300.0)};
                (bearing == arriving - turn ? allowed : forbidden).push_back(branch);
            }
        }
        const GeoPoint end = StepAlong(at, heading, kItemLength);
        RouteElement e;
        e.linkId = i + 1;
        e.length = kItemLength;
        e.time = kItemLength / 10;
        e.position = at;
        e.polyline = {at, StepAlong(at, heading, kItemLength / 2.0), end};
        // The shape is copied here because the next line moves the element and its polyline away.
        route->shapes[e.linkId] = e.polyline;
        route->items.push_back(std::move(e));
        route->junctions.emplace_back(std::move(allowed), std::move(forbidden));
        at = end;
    }
    return TurnRoute{route};
}

// Writes the settings, decision tables, texts and distances as files in the folder that Make's
// path names. Condition and Value rows carry no module name, so each must stay below the Module
// row it belongs to.
void WriteRules() {
    const std::string root = benchfiles::MakeDeviceRoot();
    GuidanceDataWriter w;
    w.AddLine("Version.txt", "6.2.16");
    GuidanceTextMap properties = testsupport::AnalyserSectorSettings();
    // Set after the shared settings are fetched, so this value replaces one they may already hold.
    properties[L"Crossings"] = L"3";
    for (const auto& [k, v] : properties) w.AddFields("General.properties", {std::string(k.begin(), k.end()),
                                                                            std::string(v.begin(), v.end())});
    w.AddFields("DecisionTables.csv", {"Module", "IgnoreJunction"});
    w.AddFields("DecisionTables.csv", {"Condition"});
    w.AddFields("DecisionTables.csv", {"Module", "T_Street"});
    w.AddFields("DecisionTables.csv", {"Condition", "Relative_Direction_Of_TS"});
    w.AddFields("DecisionTables.csv", {"Value", "Left", "TurnLeft+Left"});
    w.AddFields("DecisionTables.csv", {"Value", "Right", "TurnRight+Right"});
    w.AddFields("DecisionTables.csv", {"Module", "Geometric_Setting_3"});
    w.AddFields("DecisionTables.csv", {"Condition", "Absolute_Direction_Of_TS_Is_StraightAhead"});
    w.AddFields("DecisionTables.csv", {"Value", "True", "NoAdvice"});
    w.AddFields("DecisionTables.csv", {"Value", "False", "NoAdvice"});
    w.AddFields("DecisionTables.csv", {"Module", "Destination"});
    w.AddFields("DecisionTables.csv", {"Condition", "Kind_Of_Approaching_Destination"});
    w.AddFields("DecisionTables.csv", {"Value", "Last_Item_Of_Route_Result", "Destination"});
    w.AddFields("DecisionTables.csv", {"Value", "IS_Is_Part_Of_DS", "Destination"});
    for (const char* key : {"TurnLeft", "TurnRight", "Destination"}) {
        // Gives each of the three advice keys a text for all five stages, 15 rows in total, such
        // as TurnLeft.A1 with [TurnLeft].
        for (const char* stage : {".A1", ".A2a", ".A2b", ".A3", ".Static"}) {
            w.AddFields("SOA.csv", {std::string(key) + stage, std::string("[") + key + "]"});
        }
    }
    for (const char* module : {"T_Street", "Destination"}) {
        // Covers every letter from A to Z, so whichever one is looked up finds the same distances.
        // The keys read like SOD.T_Street.Ac.d1, and there are 2 x 26 x 3 = 156 of them.
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const std::string sod = std::string("SOD.") + module + "." + letter + "c";
            w.AddFields("SOD.csv", {sod + ".d1", "500"});
            w.AddFields("SOD.csv", {sod + ".d2", "200"});
            w.AddFields("SOD.csv", {sod + ".d3", "50"});
        }
    }
    std::filesystem::create_directories(root + "/ConfigFiles");
    for (const auto& [name, bytes] : w.Files()) {
        benchfiles::WriteBytes(root + "/ConfigFiles/" + name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
}

// The first call writes the files before it creates the data set; later calls return the same
// object. It is never deleted, so no destructor runs for it at exit.
ZiduvavDataSet& Data() {
    static ZiduvavDataSet* data = [] {
        WriteRules();
        return new ZiduvavDataSet();
    }();
    return *data;
}

std::unique_ptr<AdviceGenerator> Make(const TurnRoute& route, int32_t mode) {
    ZiduvavParams params;
    params.mode = mode;
    return std::make_unique<AdviceGenerator>(nullptr, route.Result(), L"\\ConfigFiles\\Ziduvav.sfs", params, Data());
}

// Places the vehicle by linear interpolation between the item's end points: 25 m on a 100 m item
// gives a share of 0.25. This holds because the items are straight, and it needs a length above
// zero.
PositionInfo On(const RouteElement& e, double metres) {
    PositionInfo p;
    p.segmentId = e.linkId;
    p.matchFlag = 1;
    const double share = metres / e.length;
    const GeoPoint a = e.polyline.front();
    const GeoPoint b = e.polyline.back();
    p.matchedPoint = GeoPoint{static_cast<float>(a.x + (b.x - a.x) * share), static_cast<float>(a.y + (b.y - a.y) * share)};
    return p;
}

// Each item gets four calls, at 0, 25, 50 and 75 m. A pass over 500 items is thus 2,000 calls, and
// over 10,000 items 40,000.
void BM_CreateAdvices(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const TurnRoute route = MakeRoute(items);
    std::unique_ptr<AdviceGenerator> generator = Make(route, 0);
    int item = 0;
    double metres = 0.0;
    RouteIteratorPtr at = route.Iterator(0);
    int64_t found = 0;
    for (auto _ : state) {
        // The position and the iterator must name the same item, so both come from at.
        const std::shared_ptr<IAdviceList> list = generator->CreateAdvices(On(*at->Current(), metres), at, 0);
        found += list ? 1 : 0;
        metres += kStepMetres;
        if (metres >= kItemLength) {
            metres = 0.0;
            if (++item == items) {
                // At the end of the route the drive starts over with a new generator, since the
                // old one has already advanced through the route. Its construction is kept out of
                // the time per call.
                state.PauseTiming();
                generator = Make(route, 0);
                item = 0;
                state.ResumeTiming();
            }
            at = route.Iterator(item);
        }
    }
    // Averaged over the iterations, this is the share of calls that returned a list, between 0 and
    // 1.
    state.counters["lists"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
    state.SetLabel(std::to_string(items) + " items");
}
BENCHMARK(BM_CreateAdvices)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The generator is also destroyed inside the loop, so its teardown counts towards the time.
void BM_RouteDescription(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const TurnRoute route = MakeRoute(items);
    size_t advices = 0;
    for (auto _ : state) {
        std::unique_ptr<AdviceGenerator> generator = Make(route, 3);
        advices = static_cast<size_t>(generator->Store().Count());
        benchmark::DoNotOptimize(advices);
    }
    state.counters["advices"] = static_cast<double>(advices);
    // The factor 1e-9 turns the inverted rate into nanoseconds. With 500 items and 1 ms per
    // iteration, 5e-7 / 1e-3 is 5e-4, and its inverse is 2,000 ns per item.
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(items) * 1e-9,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_RouteDescription)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
