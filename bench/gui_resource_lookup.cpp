// Name lookups in a GUI resource container of 2,000 entries: the handler's FindEntry
// beside std::lower_bound over a sorted vector of the same names.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace {

// Looks up every name of one sorted list, once through the resource handler and once with
// std::lower_bound. Names() supplies both sides, so they search for the same keys in the same
// order and every key is present. Building the container, the keys and the vector stays outside
// the timed loops.
constexpr int kEntries = 2000;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < kEntries; ++i) {
        char name[40];
        // 7919 shares no factor with 100000, so the numbers do not repeat within the 2,000
        // entries: i = 1 gives 07919_b, i = 13 gives 02947_n.
        std::snprintf(name, sizeof name, "dialogs\\dlg_%05d_%c.dlg", (i * 7919) % 100000, 'a' + i % 26);
        names.push_back(name);
    }
    // std::lower_bound needs this order.
    std::sort(names.begin(), names.end());
    return names;
}

void BM_FindEntry(benchmark::State& state) {
    const std::vector<std::string> names = Names();
    testsupport::ResourceContainerWriter w;
    for (const std::string& name : names) w.Add(name, "x");
    const std::vector<uint8_t> block = w.Build();
    CGUIResourceFileHandler& handler = *CGUIResourceFileHandler::CreateInstance();
    // The block stays alive until after DeleteInstance below, so the handler can use its bytes
    // throughout.
    handler.SetResourceData(block.data(), static_cast<uint32_t>(block.size()));
    std::vector<CGUIString> wanted;
    // Converted ahead of the loop so that building strings is not timed.
    for (const std::string& name : names) wanted.emplace_back(name.c_str());
    int64_t found = 0;
    for (auto _ : state) {
        for (const CGUIString& name : wanted) found += handler.FindEntry(name);
    }
    benchmark::DoNotOptimize(found);
    CGUIResourceFileHandler::DeleteInstance();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEntries);
}
BENCHMARK(BM_FindEntry);

void BM_LowerBound(benchmark::State& state) {
    const std::vector<std::string> names = Names();
    const std::vector<std::string> wanted = names;
    int64_t found = 0;
    for (auto _ : state) {
        // Adds the index found; with every name present once, a pass adds 0 + 1 + ... + 1999 =
        // 1,999,000.
        for (const std::string& name : wanted) found += std::lower_bound(names.begin(), names.end(), name) - names.begin();
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEntries);
}
BENCHMARK(BM_LowerBound);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"FindEntry 2000 names vs lower_bound", "BM_FindEntry", "BM_LowerBound"}});
}
