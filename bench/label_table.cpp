// Label entry lookups over the four budgeted tables of a search, against one flat array per
// level (what a search without memory budgets would use).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/routing/search/LabelTable.h"
#include "engine/routing/search/RouteCalculator.h"

namespace {

constexpr int kLevels = 4;
constexpr int kLookups = 1 << 16;
// Node counts of a large map's levels; each level's budget covers the nodes a search touches.
constexpr std::array<uint32_t, kLevels> kNodes{300000, 150000, 40000, 8000};

std::vector<std::pair<int, uint32_t>> MakeLookups() {
    const std::array<uint16_t, kLevels> budgets = RouteCalculator::LevelBudgetsFor(kLevels, kNodes);
    std::mt19937 random(4);
    std::vector<std::pair<int, uint32_t>> lookups;
    for (int i = 0; i < kLookups; ++i) {
        const int level = static_cast<int>(random() % kLevels);
        // Stay inside the pages the budget allows.
        const uint32_t pages = std::max<uint32_t>(budgets[level] / 4, 1);
        const uint32_t limit = std::min(kNodes[level], pages * LabelTable::kPageEntries);
        lookups.emplace_back(level, static_cast<uint32_t>(random() % limit));
    }
    return lookups;
}

void BM_LabelTableGetEntry(benchmark::State& state) {
    const std::array<uint16_t, kLevels> budgets = RouteCalculator::LevelBudgetsFor(kLevels, kNodes);
    std::array<LabelTable, kLevels> tables;
    for (int k = 0; k < kLevels; ++k) {
        if (!tables[k].Init(budgets[k], kNodes[k])) state.SkipWithError("no table");
    }
    const auto lookups = MakeLookups();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (const auto& [level, index] : lookups) {
            LabelEntry* entry = tables[level].GetEntry(index);
            sum += entry->flags;
            entry->flags ^= 1;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LabelTableGetEntry);

void BM_FlatArrays(benchmark::State& state) {
    std::array<std::vector<LabelEntry>, kLevels> tables;
    for (int k = 0; k < kLevels; ++k) tables[k].resize(kNodes[k]);
    const auto lookups = MakeLookups();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (const auto& [level, index] : lookups) {
            LabelEntry* entry = &tables[level][index];
            sum += entry->flags;
            entry->flags ^= 1;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FlatArrays);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"budgeted label tables vs flat arrays", "BM_LabelTableGetEntry", "BM_FlatArrays"}});
}
