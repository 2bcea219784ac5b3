// The distance texts against what a user would write: the same unit rules with the number
// printed by snprintf("%f") and cut and trimmed in a std::string. And the position object's
// street info read by 4 threads from a warm cache against a position object rebuilt (and
// its street looked up) on every call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/formatters/position/MapGPSPosition.h"
#include "app/formatters/text/DistanceTexts.h"
#include "bench/RatioReporter.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "tests/support/StubMapElement.h"

namespace {

// A spread of distances from a few metres to a few hundred kilometres.
std::vector<float> Distances() {
    std::vector<float> out;
    for (float d = 3.0f; d < 400000.0f; d *= 1.37f) out.push_back(d);
    return out;
}

const UnitSettings kSettings[] = {{false, 0}, {true, UnitSettings::kUsEnglish}, {true, 4}};

std::wstring PeerNumberText(float value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    std::string text(buffer);
    const size_t point = text.find('.');
    if (point != std::string::npos) {
        text.erase(decimals > 0 ? std::min(text.size(), point + 1 + static_cast<size_t>(decimals)) : point);
        if (decimals > 0) {
            while (text.size() > point + 1 && text.back() == '0') text.pop_back();
            if (text.size() == point + 1) text.pop_back();
        }
    }
    return std::wstring(text.begin(), text.end());
}

DistanceTexts PeerDistanceTexts(float metres, const UnitSettings& settings) {
    const UnitDistance d = settings.imperial
                               ? MakeLocalImperialDistance(metres, kTextFeetSwitch, kTextYardSwitch, settings.languageId)
                               : MakeMetricDistance(metres);
    return {metres, PeerNumberText(d.value, d.fractional), d.GetUnitText()};
}

template <class Make>
void RunTexts(benchmark::State& state, Make make) {
    const std::vector<float> distances = Distances();
    for (auto _ : state) {
        for (const UnitSettings& settings : kSettings) {
            for (const float d : distances) benchmark::DoNotOptimize(make(d, settings));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(distances.size() * std::size(kSettings)));
}

void BM_DistanceTexts(benchmark::State& state) {
    RunTexts(state, [](float d, const UnitSettings& s) { return MakeDistanceTexts(d, s); });
}
BENCHMARK(BM_DistanceTexts);

void BM_SnprintfDistanceTexts(benchmark::State& state) {
    RunTexts(state, [](float d, const UnitSettings& s) { return PeerDistanceTexts(d, s); });
}
BENCHMARK(BM_SnprintfDistanceTexts);

void BM_NumberText(benchmark::State& state) {
    RunTexts(state, [](float d, const UnitSettings&) { return NumberText(d, 1); });
}
BENCHMARK(BM_NumberText);

void BM_SnprintfNumberText(benchmark::State& state) {
    RunTexts(state, [](float d, const UnitSettings&) { return PeerNumberText(d, 1); });
}
BENCHMARK(BM_SnprintfNumberText);

class BenchRoad final : public testsupport::StubMapElement {
public:
    BenchRoad() : StubMapElement(1, 1015) {}
    bool GetDisplayNames(std::vector<std::wstring>& out) override {
        out = {L"HAMBURGER STRASSE"};
        return true;
    }
    bool GetRoadNumbers(std::vector<std::wstring>& out) override {
        out = {L"A7"};
        return true;
    }
    std::vector<int32_t> GetAreas(int) override { return {5}; }
};

class BenchMap final : public PositionMapAccess {
public:
    bool IsMapOpen() override { return true; }
    IMapElementPtr GetElement(int32_t) override { return IMapElementPtr(new BenchRoad); }
    std::wstring GetAreaName(IMapElement&, int32_t) override { return L"HAMBURG"; }
    bool GetTimeZone(IMapElement&, TimeZoneInfoPtr&) override { return false; }
    ITargetPtr MakeTarget(const IMapElementPtr&, const std::wstring&) override { return nullptr; }
};

PositionInfo BenchRecord() {
    PositionInfo record;
    record.segmentId = 1;
    record.segmentId2 = 1;
    record.matchFlag = 1;
    return record;
}

quor::RefCntPtr<MapGPSPosition> g_warm;

void BM_WarmStreetInfo(benchmark::State& state) {
    if (state.thread_index() == 0) {
        g_warm = quor::RefCntPtr<MapGPSPosition>(
            new MapGPSPosition({}, IGPSPosition::kFix, BenchRecord(), 0, std::make_shared<BenchMap>()));
        static_cast<void>(g_warm->GetStreetInfo());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_warm->GetData());
        benchmark::DoNotOptimize(g_warm->GetStreetInfo()->name.size());
    }
    if (state.thread_index() == 0) g_warm = nullptr;
}
BENCHMARK(BM_WarmStreetInfo)->Threads(4)->UseRealTime();

void BM_RebuiltStreetInfo(benchmark::State& state) {
    const auto map = std::make_shared<BenchMap>();
    const PositionInfo record = BenchRecord();
    for (auto _ : state) {
        const quor::RefCntPtr<MapGPSPosition> position(new MapGPSPosition({}, IGPSPosition::kFix, record, 0, map));
        benchmark::DoNotOptimize(position->GetData());
        benchmark::DoNotOptimize(position->GetStreetInfo()->name.size());
    }
}
BENCHMARK(BM_RebuiltStreetInfo)->Threads(4)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"distance texts, metric and imperial: ours / snprintf + std::string", "BM_DistanceTexts",
          "BM_SnprintfDistanceTexts"},
         {"number text, 1 decimal: ours / snprintf + std::string", "BM_NumberText", "BM_SnprintfNumberText"},
         {"street info, 4 readers: warm cache / rebuilt each call", "BM_WarmStreetInfo", "BM_RebuiltStreetInfo"}});
}
