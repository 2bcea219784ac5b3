// The map matcher's nearest pieces: per fix, every piece of the loaded area is measured
// with the area metric and ordered, then the first NumberMapSegmentCheck (20) are read.
// Ours (NearestSegmentList through MapArea::GetNearest) beside a plain linear scan into a
// vector that std::sort orders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/MapArea.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "foundation/geo/GeoOffset.h"

namespace {

// Both benchmarks build the same pieces and fixes, set the same area metric and then handle one
// fix per iteration, cycling through the list. One asks the map area for the pieces rank by rank,
// the other measures and sorts them all in a fresh vector. Each adds up the distances it reads,
// which gives the optimizer a result it has to keep. Filling the area or the piece vector happens
// before the timed loop.
const GeoPoint kCentre{8.5f, 49.5f};
constexpr int kChecked = 20;
constexpr int kFixes = 16;

// Short pieces strewn over a 600 m square, as a dense town centre gives them.
std::vector<RoadSegment> Pieces(int count) {
    // The fixed seed makes every call with the same count return the same pieces, so both sides
    // measure identical input.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> at(-300.0f, 300.0f);
    std::uniform_real_distribution<float> step(-40.0f, 40.0f);
    std::vector<RoadSegment> pieces;
    for (int i = 0; i < count; ++i) {
        const GeoPoint a = GeoOffsetPointF(kCentre, at(rng), at(rng));
        const GeoPoint b = GeoOffsetPointF(a, step(rng), step(rng));
        // Four consecutive pieces share one id and are numbered 1 to 4 within it: i = 5 gives id
        // 2, piece 2.
        pieces.push_back(RoadSegment{i / 4 + 1, a, b, 0, static_cast<int16_t>(i % 4 + 1)});
    }
    return pieces;
}

// Fixes that move a few metres each, so every one orders the list anew.
std::vector<MatchedPosition> Fixes() {
    std::vector<MatchedPosition> fixes;
    for (int i = 0; i < kFixes; ++i) {
        // Consecutive fixes lie about 3.6 m apart (3 and 2 m along the axes). The last is offset
        // by 45 and 30 m, well inside the square of pieces.
        const GeoPoint p = GeoOffsetPointF(kCentre, 3.0f * static_cast<float>(i), 2.0f * static_cast<float>(i));
        MatchedPosition m;
        m.fix.longitude = p.x;
        m.fix.latitude = p.y;
        fixes.push_back(m);
    }
    return fixes;
}

// The metric is one shared instance, so each benchmark sets it before measuring and does not
// depend on which ran earlier.
void UseArea() {
    AreaMetric::Instance().SetScale(400);
    AreaMetric::Instance().SetRect(AreaBoundsAround(kCentre, 200));
}

void NearestList(benchmark::State& state) {
    UseArea();
    MapArea area(nullptr);
    for (const RoadSegment& s : Pieces(static_cast<int>(state.range(0))))
        area.AddSegment(s.id, s.start, s.end, s.directionCode, s.pieceIndex);
    const std::vector<MatchedPosition> fixes = Fixes();
    float sum = 0.0f;
    size_t next = 0;
    for (auto _ : state) {
        const MatchedPosition& fix = fixes[next++ % fixes.size()];
        RoadSegment s;
        float d = 0.0f;
        // The index is a rank, 0 being asked for first; the first false ends the loop before d is
        // added.
        for (int i = 0; i < kChecked && area.GetNearest(fix, static_cast<size_t>(i), s, d); ++i) sum += d;
        benchmark::DoNotOptimize(sum);
    }
}
// The argument becomes part of the benchmark's name ("NearestList/500"), so a changed size has to
// be changed for the other benchmark and in main too.
BENCHMARK(NearestList)->Arg(500)->Arg(3000)->Arg(10000);

void LinearScanSort(benchmark::State& state) {
    UseArea();
    const std::vector<RoadSegment> pieces = Pieces(static_cast<int>(state.range(0)));
    const std::vector<MatchedPosition> fixes = Fixes();
    struct Entry {
        RoadSegment segment;
        float distance;
    };
    float sum = 0.0f;
    size_t next = 0;
    for (auto _ : state) {
        const MatchedPosition& fix = fixes[next++ % fixes.size()];
        const GeoPoint p{fix.fix.longitude, fix.fix.latitude};
        std::vector<Entry> entries;
        entries.reserve(pieces.size());
        // Truncation makes near distances tie: 12.2 and 12.9 both count as 12. std::sort leaves
        // the order of ties open, but the sum below stays the same because tied entries add equal
        // values.
        for (const RoadSegment& s : pieces) entries.push_back({s, std::trunc(AreaDistanceToSegment(p, s))});
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
        // Keeps the loop inside the vector should a size below 20 be registered.
        const size_t checked = std::min(entries.size(), static_cast<size_t>(kChecked));
        for (size_t i = 0; i < checked; ++i) sum += entries[i].distance;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(LinearScanSort)->Arg(500)->Arg(3000)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Comparison> comparisons;
    for (const char* n : {"500", "3000", "10000"})
        comparisons.push_back({std::string("nearest 20 of ") + n + " pieces", std::string("NearestList/") + n,
                               std::string("LinearScanSort/") + n});
    return bench::RunWithRatios(argc, argv, comparisons);
}
