// The search's bounded label heap against std::priority_queue in the same cost order: a full
// heap of 8191 labels with signed costs filled and drained.
#include <benchmark/benchmark.h>

#include <queue>
#include <random>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/routing/search/LabelHeap.h"
#include "engine/routing/search/LabelPool.h"
#include "engine/routing/search/RouteCalculator.h"

namespace {

// Fills two queues with labels of the same random costs and empties them again, so a timed pass is
// one complete push and pop cycle. MakeLabels fixes the costs, a LabelPool in each benchmark
// provides the labels, and the queues hold only pointers to them. Each pass leaves its queue
// empty, so the next one has room for all labels again.
constexpr int kLabels = 8191;

std::vector<SearchLabel*> MakeLabels(LabelPool& pool) {
    // The constant seed gives both benchmarks the same sequence of costs.
    std::mt19937 random(8191);
    std::uniform_real_distribution<float> cost(-5000.0f, 20000.0f);
    std::vector<SearchLabel*> labels;
    for (int i = 0; i < kLabels; ++i) {
        SearchLabel* label = pool.Allocate();
        label->cost = cost(random);
        labels.push_back(label);
    }
    return labels;
}

void BM_LabelHeap(benchmark::State& state) {
    LabelPool pool;
    const std::vector<SearchLabel*> labels = MakeLabels(pool);
    LabelHeap heap;
    if (!heap.Create()) state.SkipWithError("no heap");
    for (auto _ : state) {
        for (SearchLabel* label : labels) {
            if (!heap.Push(label)) state.SkipWithError("full");
        }
        float sum = 0.0f;
        while (SearchLabel* label = heap.Pop()) sum += label->cost;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LabelHeap);

struct WorseFirst {
    bool operator()(const SearchLabel* a, const SearchLabel* b) const {
        // True means that a ranks below b, and priority_queue keeps the highest rank on top. The
        // arguments are therefore swapped: when b has the better cost, a sinks and top() yields
        // the best label.
        return RouteCalculator::IsBetterCost(b->cost, a->cost);
    }
};

void BM_PriorityQueue(benchmark::State& state) {
    LabelPool pool;
    const std::vector<SearchLabel*> labels = MakeLabels(pool);
    std::vector<SearchLabel*> storage;
    storage.reserve(kLabels);
    // Moving the reserved vector in keeps its capacity, so no push reallocates while timed.
    std::priority_queue<SearchLabel*, std::vector<SearchLabel*>, WorseFirst> queue(WorseFirst{}, std::move(storage));
    for (auto _ : state) {
        for (SearchLabel* label : labels) queue.push(label);
        float sum = 0.0f;
        while (!queue.empty()) {
            sum += queue.top()->cost;
            queue.pop();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PriorityQueue);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"label heap vs std::priority_queue (8191)", "BM_LabelHeap", "BM_PriorityQueue"}});
}
