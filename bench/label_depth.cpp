// Depths of open labels: kept in the label (what the search uses) against a per-thread map
// from label to depth (the other way to keep calculating threads apart).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/routing/search/LabelDepthRegistry.h"
#include "engine/routing/search/LabelPool.h"

namespace {

constexpr int kLabels = 8191;

// The per-thread alternative: each calculating thread has its own ordered map.
struct ThreadDepthMap {
    static std::map<const SearchLabel*, int32_t>& Map() {
        thread_local std::map<const SearchLabel*, int32_t> depths;
        return depths;
    }
    static void SetDepth(const SearchLabel* label, int32_t depth) {
        if (depth <= 0) {
            Map().erase(label);
        } else {
            Map()[label] = depth;
        }
    }
    static int32_t GetDepth(const SearchLabel* label) {
        const auto& map = Map();
        const auto it = map.find(label);
        return it == map.end() ? 0 : it->second;
    }
    static void Forget(const SearchLabel* label) { Map().erase(label); }
};

// A search's pattern: set when a label is opened, read when it is expanded, forget on settle.
template <class Registry>
void Run(benchmark::State& state) {
    LabelPool pool;
    std::vector<SearchLabel*> labels;
    for (int i = 0; i < kLabels; ++i) labels.push_back(pool.Allocate());
    std::mt19937 random(5);
    std::shuffle(labels.begin(), labels.end(), random);
    for (auto _ : state) {
        int32_t depth = 1;
        for (SearchLabel* label : labels) Registry::SetDepth(label, depth++ % 200 + 1);
        int64_t sum = 0;
        for (SearchLabel* label : labels) sum += Registry::GetDepth(label);
        for (SearchLabel* label : labels) Registry::Forget(label);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_DepthInLabel(benchmark::State& state) { Run<LabelDepthRegistry>(state); }
void BM_DepthPerThreadMap(benchmark::State& state) { Run<ThreadDepthMap>(state); }
BENCHMARK(BM_DepthInLabel);
BENCHMARK(BM_DepthPerThreadMap);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"depth in label vs per-thread map", "BM_DepthInLabel", "BM_DepthPerThreadMap"}});
}
