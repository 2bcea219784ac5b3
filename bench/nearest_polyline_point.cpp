// The marker placement on a line of 10,000 vertices, beside the floor: a plain loop over the
// segments' closest points with the same flat distance, without the end-point rule.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/NearestPolylinePoint.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

constexpr size_t kVertices = 10000;

// A winding line around Munich, about 1 m between vertices.
std::vector<GeoPoint> MakeLine() {
    std::vector<GeoPoint> line;
    line.reserve(kVertices);
    for (size_t i = 0; i < kVertices; ++i) {
        const float t = static_cast<float>(i) * 0.001f;
        line.push_back(GeoPoint{11.5f + t * 0.01f, 48.1f + 0.002f * std::sin(t * 3.0f)});
    }
    return line;
}

const GeoPoint kProbe{11.5004f, 48.1013f};

void BM_NearestPolylinePoint(benchmark::State& state) {
    const std::vector<GeoPoint> line = MakeLine();
    for (auto _ : state) benchmark::DoNotOptimize(NearestPolylinePoint(kProbe, line));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kVertices));
}
BENCHMARK(BM_NearestPolylinePoint);

void BM_ClosestPointLoop(benchmark::State& state) {
    const std::vector<GeoPoint> line = MakeLine();
    for (auto _ : state) {
        GeoPoint best = line.front();
        double bestDistance = GeoDistanceFlat(best, kProbe.x, kProbe.y);
        for (size_t i = 1; i < line.size(); ++i) {
            const GeoPoint c = ClosestPointOnSegment(kProbe, line[i], line[i - 1]);
            const double d = GeoDistanceFlat(c, kProbe.x, kProbe.y);
            if (d < bestDistance) {
                best = c;
                bestDistance = d;
            }
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kVertices));
}
BENCHMARK(BM_ClosestPointLoop);

}  // namespace
