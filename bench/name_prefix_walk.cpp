// The characters that may follow a typed prefix among 300,000 names: our prefix tree walk
// (CollectNextCharacters over the ".trie" file, the stage test of level 0, every attribute
// combination admitted) beside what one would write without the tree: lower_bound in a
// sorted std::vector<std::string> and a scan of the names that start with the prefix.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/addressdb/nameindex/PrefixTree.h"
#include "engine/addressdb/nameindex/PrefixTreeSection.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/Win32File.h"
#include "tests/support/writers/PrefixTreeWriter.h"

namespace {

// Both benchmarks answer the same ten prefixes from the same names, so their times compare
// directly. The fixture keeps the sorted vector for the scan and writes those names to a file that
// the tree loads; it is built once and shared. One iteration covers the whole key list, so a
// reported time stands for ten prefixes, and the row label in main has to follow the list.
constexpr size_t kNames = 300000;
constexpr uint8_t kCombinations = 8;
const std::vector<std::string> kKeys = {"B", "BE", "BER", "KOE", "STA", "M", "WAL", "HOHEN", "NEUST", "Z"};

struct Fixture {
    std::vector<std::string> sorted;
    std::unique_ptr<PrefixTree> tree;
    // Declared after the tree it is opened from, so it is destroyed before it.
    PrefixTreeSectionPtr section;
    NextLetterSet all;

    Fixture() {
        sorted = benchfiles::SortedSyllableNames(kNames);
        std::vector<testsupport::PrefixTreeName> names;
        testsupport::PrefixTreeOptions options;
        for (uint8_t c = 0; c < kCombinations; ++c) options.combinations.push_back({0, c, c, c});
        // The second value indexes options.combinations and has to stay below kCombinations: name
        // 11 gets combination 3.
        for (size_t i = 0; i < sorted.size(); ++i) names.push_back({sorted[i], static_cast<uint32_t>(i % kCombinations)});
        const std::string root = benchfiles::MakeDeviceRoot();
        benchfiles::WriteBytes(root + "/names.trie", testsupport::BuildPrefixTree(names, options).bytes);
        CountedPtr<IDataFile> file(new Win32File());
        if (!file->Open(L"\\names.trie", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) std::abort();
        tree = std::make_unique<PrefixTree>();
        if (!tree->Load(file)) std::abort();
        section = tree->OpenSection(0);
        if (!section) std::abort();
        // The counter is wider than a byte because a uint8_t would wrap from 255 to 0 and the loop
        // would not end.
        for (uint32_t v = 0; v < 256; ++v) all.Add(v);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_PrefixTreeWalk(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        for (const std::string& key : kKeys) {
            NextLetterSet next;
            if (!f.section->CollectNextCharacters(key, f.all, f.all, f.all, true, 0, false, next)) std::abort();
            benchmark::DoNotOptimize(next);
        }
    }
}

void BM_SortedVectorScan(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        for (const std::string& key : kKeys) {
            NextLetterSet next;
            // Names that share a prefix are neighbours in sorted order, so the first mismatch ends
            // the scan. The cost grows with the matches: "B" visits at least every name that "BER"
            // does.
            for (auto it = std::lower_bound(f.sorted.begin(), f.sorted.end(), key);
                 it != f.sorted.end() && it->compare(0, key.size(), key) == 0; ++it) {
                // A name equal to the key has no following character; without the size test its
                // terminating zero would enter the set. The cast keeps bytes above 127 from
                // turning negative where char is signed.
                if (it->size() > key.size()) next.Add(static_cast<uint8_t>((*it)[key.size()]));
            }
            benchmark::DoNotOptimize(next);
        }
    }
}

BENCHMARK(BM_PrefixTreeWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortedVectorScan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // A fixture that cannot be built aborts here, before anything is measured.
    Shared();
    return bench::RunWithRatios(argc, argv, {{"next characters of 10 prefixes, 300k names", "BM_PrefixTreeWalk",
                                              "BM_SortedVectorScan"}});
}
