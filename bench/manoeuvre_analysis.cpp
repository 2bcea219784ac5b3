// The manoeuvre analysis of a whole route: for every junction of a route of 500 and of
// 2,000 items, AnalyseJunction, the conditions of the module it names and the two street
// names of the advice. The route mixes plain turns, junction complexes, highway exits with
// slip roads and roads without names, whose rules place new cursors on the route. Ours
// steps them from the last place it put one; the peer is the same analyser walking every
// new cursor from the route's first item, so the ratio shows the work that grows with the
// route length. Nanoseconds per junction.
// Beside it, the pass that collects the signposts of routes of 1,000 to 10,000 items with a
// signpost every 20 items (one pointing further along the route, two off it), in
// nanoseconds per item: its route test must not grow with the route length. The peer is
// the same pass answering every route test by a walk to the target or the route end.
#include <benchmark/benchmark.h>

#include <list>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/BenchRoute.h"
#include "bench/RatioReporter.h"
#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "engine/guidance/rules/CountryRules.h"
#include "tests/support/AnalyserSettings.h"
#include "tests/support/FakeLocation.h"

namespace {

struct BenchElement {
    uint16_t type = 1050;
    std::vector<std::wstring> names;
    std::vector<std::wstring> streetNames;
    std::list<SignpostEntry> signposts;
};

class BenchGuidanceElement final : public IGuidanceElement {
public:
    BenchGuidanceElement(int32_t id, const BenchElement* data) : id_(id), data_(data) {}
    int32_t GetId() const override { return id_; }
    uint16_t GetElementType() override { return data_->type; }
    uint16_t GetCountryCode() override { return 17; }
    uint32_t GetAttributes() override { return 0; }
    GeoRect GetBoundingBox() override { return GeoRect{}; }
    double GetLength() override { return 100.0; }
    std::vector<std::wstring> GetNames() override { return data_->names; }
    std::vector<std::wstring> GetStreetNames() override { return data_->streetNames; }
    std::vector<int32_t> GetNameIds(int) override { return {}; }
    std::wstring GetName() override { return data_->streetNames.empty() ? L"" : data_->streetNames.front(); }
    std::vector<GuidanceLanguageName> GetLanguageNames() override { return {}; }
    std::vector<GeoPoint> GetShape() override { return {}; }
    bool GetSignposts(std::list<SignpostEntry>& out) override {
        out = data_->signposts;
        return !out.empty();
    }

private:
    int32_t id_;
    const BenchElement* data_;
};

class BenchGuidanceMap final : public IGuidanceMap {
public:
    explicit BenchGuidanceMap(std::shared_ptr<const std::unordered_map<int32_t, BenchElement>> elements)
        : elements_(std::move(elements)) {}
    GuidanceMapPtr Clone() override { return std::make_shared<BenchGuidanceMap>(elements_); }
    GuidanceElementPtr GetElement(int32_t id) override {
        const auto found = elements_->find(id);
        if (found == elements_->end()) return nullptr;
        return std::make_shared<BenchGuidanceElement>(id, &found->second);
    }
    std::wstring GetNameText(int32_t) override { return L""; }
    std::vector<GuidanceElementPtr> FindElements(const GeoRect&, int, int) override { return {}; }
    bool GetJunctionViewEntries(int32_t, std::vector<JunctionViewEntry>& out) override {
        out.clear();
        return false;
    }

private:
    std::shared_ptr<const std::unordered_map<int32_t, BenchElement>> elements_;
};

struct BenchSetup {
    std::shared_ptr<BenchRoute> route = std::make_shared<BenchRoute>();
    std::shared_ptr<std::unordered_map<int32_t, BenchElement>> elements =
        std::make_shared<std::unordered_map<int32_t, BenchElement>>();
};

// Every tenth item starts a junction complex of two connectors, every fifteenth a highway
// stretch left by a slip road, every fourth road has no name (its advice names the road
// after it); the junctions turn by one of a few angles.
constexpr int kSignpostEvery = 20;

BenchSetup BuildRoute(int count) {
    constexpr uint32_t kComplex = 1u << 11;
    constexpr uint32_t kSlip = 1u << 8;
    static constexpr double kTurns[] = {90.0, -12.0, 35.0, -90.0, 3.0, 140.0, -60.0};
    BenchSetup s;
    GeoPoint at{10.0f, 50.0f};
    double heading = 0.0;
    for (int i = 0; i < count; ++i) {
        const int32_t id = i + 1;
        uint32_t attributes = 0;
        BenchElement element;
        if (i % 4 != 3) element.streetNames = {L"Street " + std::to_wstring(i / 3)};
        if (i % 10 == 1 || i % 10 == 2) attributes = kComplex;
        if (i % 15 >= 10 && i % 15 <= 12) {
            element.type = 1010;
            element.names = {L"A " + std::to_wstring(i % 7)};
        }
        if (i % 15 == 13) {
            element.type = 1040;
            attributes = kSlip;
        }
        if (i % kSignpostEvery == 0) {
            const auto sign = [](int32_t toId, const std::wstring& name) {
                SignpostEntry entry;
                entry.toId = toId;
                entry.shortText = L"A5";
                entry.text = L"1;" + name + L"0000";
                return entry;
            };
            element.signposts = {sign(id + 2, L"Mannheim"), sign(200000 + i, L"Speyer"), sign(300000 + i, L"Ulm")};
        }
        heading += kTurns[static_cast<size_t>(i) % std::size(kTurns)];
        const GeoPoint end = StepAlong(at, heading, 300.0);
        RouteElement item;
        item.linkId = id;
        item.length = 300;
        item.time = 20;
        item.attributes = attributes;
        item.position = at;
        item.polyline = {at, end};
        s.route->shapes[id] = item.polyline;
        s.route->items.push_back(item);
        (*s.elements)[id] = element;
        // The other roads of the junction where the item begins.
        std::list<SideRoadEntry> allowed;
        std::list<SideRoadEntry> forbidden;
        for (int k = 0; k < 2; ++k) {
            const int32_t branchId = 100000 + 2 * i + k;
            const double bearing = heading + (k == 0 ? 75.0 : -170.0);
            SideRoadEntry entry;
            entry.position = at;
            entry.linkId = branchId;
            entry.attributes = k == 0 && element.type == 1010 ? kSlip : 0;
            s.route->shapes[branchId] = {at, StepAlong(at, bearing, 300.0)};
            (k == 0 ? allowed : forbidden).push_back(entry);
            BenchElement branch;
            branch.type = k == 0 ? 1060 : 1070;
            (*s.elements)[branchId] = branch;
        }
        s.route->junctions.emplace_back(std::move(allowed), std::move(forbidden));
        at = end;
    }
    return s;
}

GuidanceTextMap BenchProperties() {
    GuidanceTextMap properties = testsupport::AnalyserSectorSettings();
    properties[L"Germany.RoadA"] = L"A";
    return properties;
}

const wchar_t* const kBenchConditions[] = {
    L"Relative_Direction_Of_TS", L"ForkType", L"Bifurcation", L"Kind_Of_TS", L"SI_Of_TS_Compared_To_Other_Streets",
    L"TS_Has_Bigger_Angle_To_SAD", L"Absolute_Direction_Of_TS_Is_StraightAhead", L"Kind_Of_Approaching_Destination",
};

// An analyser bound to the route, with the destination on the route's last element.
ManoeuvreAnalyser BoundAnalyser(const BenchSetup& setup, bool walkFromStart) {
    const auto route = std::shared_ptr<const BenchRoute>(setup.route);
    CountryRules rules;
    rules.SetMapDatabase(std::make_shared<BenchGuidanceMap>(setup.elements));
    rules.SetProperties(BenchProperties());
    ManoeuvreAnalyser analyser;
    analyser.LoadSettings(rules);
    analyser.SetWalkFromRouteStart(walkFromStart);
    const auto last = static_cast<int32_t>(route->items.size());
    analyser.SetRoute(RouteResult(RouteResult::kRouteAvailable,
                                  RouteIteratorPtr(new (std::nothrow) BenchRouteIterator(route, 0)), 0, 0,
                                  ILocationPartPtr(),
                                  ILocationPartPtr(new (std::nothrow) testsupport::FakeLocation(1, last))));
    return analyser;
}

void AnalyseRoute(benchmark::State& state, bool walkFromStart) {
    const int count = static_cast<int>(state.range(0));
    const BenchSetup setup = BuildRoute(count);
    const auto route = std::shared_ptr<const BenchRoute>(setup.route);
    ManoeuvreAnalyser analyser = BoundAnalyser(setup, walkFromStart);
    size_t answers = 0;
    // Up to the item before the last, so that the analyser's cursor stays on the route and
    // the next pass starts by placing it on the first item again.
    const std::vector<RouteElement> junctions(route->items.begin(), route->items.end() - 1);
    for (auto _ : state) {
        for (const RouteElement& item : junctions) {
            const std::wstring module = analyser.AnalyseJunction(item);
            for (const wchar_t* condition : kBenchConditions) answers += analyser.GetConditionValue(condition).size();
            answers += analyser.GetItemStreetName(item, false).size();
            answers += analyser.GetItemStreetName(analyser.Junction().next, true).size();
            answers += module.size();
        }
    }
    benchmark::DoNotOptimize(answers);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(junctions.size()));
    state.counters["ns_per_junction"] = benchmark::Counter(
        static_cast<double>(junctions.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PrecomputeRoute(benchmark::State& state, bool walk) {
    const int count = static_cast<int>(state.range(0));
    const BenchSetup setup = BuildRoute(count);
    const auto route = std::shared_ptr<const BenchRoute>(setup.route);
    ManoeuvreAnalyser analyser = BoundAnalyser(setup, walk);
    const RouteIteratorPtr start(new (std::nothrow) BenchRouteIterator(route, 0));
    for (auto _ : state) analyser.PrecomputeRouteInfo(start);
    benchmark::DoNotOptimize(analyser.Signposts().SiMap().size());
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PrecomputeRouteInfo(benchmark::State& state) { PrecomputeRoute(state, false); }
void BM_PrecomputeRouteInfoWalk(benchmark::State& state) { PrecomputeRoute(state, true); }
void BM_AnalyseRoute(benchmark::State& state) { AnalyseRoute(state, false); }
void BM_AnalyseRouteWalkFromStart(benchmark::State& state) { AnalyseRoute(state, true); }

BENCHMARK(BM_AnalyseRoute)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseRouteWalkFromStart)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrecomputeRouteInfo)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrecomputeRouteInfoWalk)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"manoeuvre analysis, 500 items", "BM_AnalyseRoute/500", "BM_AnalyseRouteWalkFromStart/500"},
         {"manoeuvre analysis, 2,000 items", "BM_AnalyseRoute/2000", "BM_AnalyseRouteWalkFromStart/2000"},
         {"signpost collection, 1,000 items", "BM_PrecomputeRouteInfo/1000", "BM_PrecomputeRouteInfoWalk/1000"},
         {"signpost collection, 5,000 items", "BM_PrecomputeRouteInfo/5000", "BM_PrecomputeRouteInfoWalk/5000"},
         {"signpost collection, 10,000 items", "BM_PrecomputeRouteInfo/10000", "BM_PrecomputeRouteInfoWalk/10000"}});
}
