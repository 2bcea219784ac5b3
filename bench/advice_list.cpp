// Building the advice list that a generator hands out for a route of 500 advices, and
// cloning it (every list and clone copies the whole store), next to the same records held
// as a plain std::vector<AdviceRecord> and copied. Besides the time, each benchmark reports
// the heap bytes the result holds and the allocations one operation makes, counted by the
// program's own operator new.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#define BENCH_COUNT_LIVE_BYTES
#include "bench/CountingNew.h"
#include "bench/RatioReporter.h"
#include "engine/guidance/advice/AdviceListImpl.h"
#include "engine/guidance/advice/AdviceStore.h"


namespace {

constexpr int kAdvices = 500;

// Texts of the lengths a route through a city and onto a highway gives.
AdviceRecord MakeRecord(int i) {
    AdviceRecord r;
    const std::wstring n = std::to_wstring(i);
    AdviceManoeuvre& m = r.manoeuvre;
    m.distanceToGo = 500000 - i * 1000;
    m.timeToGo = static_cast<float>(18000 - i * 36);
    m.fromStreet = L"Hauptstrasse " + n;
    m.toStreet = L"Bahnhofstrasse " + n + L" A" + n;
    m.legDistance = 1000;
    m.legTime = 36.0f;
    m.manoeuvreCode = i % 8;
    m.streetName = L"Bahnhofstrasse " + n;
    m.intersectionName = L"Kreuzung Bahnhofstrasse / Hauptstrasse";
    m.elementId = 1000 + i;
    m.nextElementId = 1001 + i;
    m.toRoadNumber = L"A" + n;
    m.toStreetName = L"Bahnhofstrasse " + n;
    m.laneInfo.fromElement = 1000 + i;
    m.laneInfo.lanes.assign(3, LaneEntry{0, 1});
    AdviceTextPart& t = r.text;
    t.roadNumber = L"A" + n;
    t.prevRoadNumber = L"B" + n;
    t.decision = L"Geometric_Setting_1";
    t.nextDirection = L"SlightRight";
    t.SetStreetType(L"Hw");
    t.destSide = L"Right";
    t.itemIndex = static_cast<uint32_t>(i * 3);
    r.phraseKey = L"[Bear] [right] [onto] #A" + n + L"# [towards] Zurich";
    r.signpostBlock.text = L"Zurich Bern Basel";
    r.signpostBlock.shortText = L"A" + n;
    return r;
}

const AdviceStore& Store() {
    static const AdviceStore store = [] {
        AdviceStore s;
        for (int i = 0; i < kAdvices; ++i) s.Append(MakeRecord(i));
        return s;
    }();
    return store;
}

const std::vector<AdviceRecord>& Records() {
    static const std::vector<AdviceRecord> records = [] {
        std::vector<AdviceRecord> v;
        for (int i = 0; i < kAdvices; ++i) v.push_back(MakeRecord(i));
        return v;
    }();
    return records;
}

std::shared_ptr<const GuidanceTextMap> Phrases() {
    static const auto phrases = std::make_shared<const GuidanceTextMap>(GuidanceTextMap{{L"x", L"[x]"}});
    return phrases;
}

// Runs make() once outside the timing to count what its result holds, then times it.
template <class Make>
void Measure(benchmark::State& state, Make make) {
    {
        const int64_t before = benchheap::liveBytes.load();
        const int64_t allocsBefore = benchheap::allocations.load();
        auto held = make();
        state.counters["held_bytes"] = static_cast<double>(benchheap::liveBytes.load() - before);
        state.counters["allocs"] = static_cast<double>(benchheap::allocations.load() - allocsBefore);
        benchmark::DoNotOptimize(held);
    }
    for (auto _ : state) {
        auto result = make();
        benchmark::DoNotOptimize(result);
    }
}

void BM_BuildAdviceList(benchmark::State& state) {
    Measure(state, [] { return std::make_shared<AdviceListImpl>(Store(), Phrases(), 0, false); });
}

void BM_BuildRecordVector(benchmark::State& state) {
    Measure(state, [] { return std::make_shared<std::vector<AdviceRecord>>(Records()); });
}

void BM_CloneAdviceList(benchmark::State& state) {
    AdviceListImpl list(Store(), Phrases(), 0, false);
    Measure(state, [&list] {
        std::shared_ptr<IAdviceList> clone;
        list.Clone(clone);
        return clone;
    });
}

void BM_CloneRecordVector(benchmark::State& state) {
    const std::vector<AdviceRecord> held = Records();
    Measure(state, [&held] { return std::make_shared<std::vector<AdviceRecord>>(held); });
}

BENCHMARK(BM_BuildAdviceList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildRecordVector)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloneAdviceList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloneRecordVector)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"advice list of 500, build", "BM_BuildAdviceList", "BM_BuildRecordVector"},
                                 {"advice list of 500, clone", "BM_CloneAdviceList", "BM_CloneRecordVector"}});
}
