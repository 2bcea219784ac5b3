// StreetCursor over 5,000 candidates of a city rectangle while a name is typed one character
// at a time: each keystroke makes a new cursor (the cache keeps the entries and forgets their
// levels), measured to the first result and through all results. The peer is the plain
// approach: match every candidate, stable-sort the matches by level, then hand them out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/database/StreetSearchCache.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetresults/Street.h"
#include "engine/addressdb/streetsearch/StreetCursor.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/namematch/NameMatcher.h"
#include "foundation/sfs/SfsModuleInit.h"

namespace {

constexpr size_t kCandidates = 5000;
// Prefix, word start and loose stages, three levels.
constexpr int32_t kMatchMode = 1 | 8 | 64;
constexpr uint16_t kPoiCode = 500;

struct Fixture {
    Fixture() {
        const std::vector<std::string> names = benchfiles::SortedSyllableNames(kCandidates);
        for (size_t i = 0; i < names.size(); ++i) {
            entries.emplace_back(names[i], static_cast<int32_t>(i + 1), nullptr, kPoiCode, 0);
        }
        // The name typed: one from the middle of the list.
        const std::string& target = names[names.size() / 2];
        for (size_t n = 1; n <= target.size() && n <= 10; ++n) prefixes.emplace_back(target.begin(), target.begin() + n);
        query.kind = StreetQuery::kRect;
        query.settings.matchMode = kMatchMode;
        adb.GetSearchCache().Install(query, entries);
    }
    SfsModuleInit sfs;
    FileCachePtr cache = FileCache::Create(64);
    MapDatabase db{cache};
    AddressDatabaseImpl adb{&db};
    std::vector<StreetCandidate> entries;
    std::vector<std::wstring> prefixes;
    StreetQuery query;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_CursorTyping(benchmark::State& state) {
    Fixture& f = Shared();
    const bool all = state.range(0) != 0;
    int64_t results = 0;
    for (auto _ : state) {
        for (const std::wstring& prefix : f.prefixes) {
            StreetQuery q = f.query;
            q.name = prefix;
            StreetCursor cursor(f.adb, q, nullptr);
            if (!cursor.IsValid()) continue;
            ++results;
            if (all) {
                while (cursor.Next()) ++results;
            }
            benchmark::DoNotOptimize(cursor.Current());
        }
    }
    state.counters["results_per_iteration"] =
        static_cast<double>(results) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

// What one would write without the cursor: match all, sort by level, take in turn.
void BM_SortTyping(benchmark::State& state) {
    Fixture& f = Shared();
    const bool all = state.range(0) != 0;
    int64_t results = 0;
    for (auto _ : state) {
        for (const std::wstring& prefix : f.prefixes) {
            NameMatcher matcher(std::wstring_view(prefix), kMatchMode, true);
            std::vector<std::pair<int, size_t>> matched;
            for (size_t i = 0; i < f.entries.size(); ++i) {
                const int level = matcher.Match(f.entries[i].Name(), nullptr, nullptr);
                if (level >= 0 && level < matcher.GetCount()) matched.emplace_back(level, i);
            }
            std::stable_sort(matched.begin(), matched.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            const size_t take = all ? matched.size() : std::min<size_t>(1, matched.size());
            for (size_t k = 0; k < take; ++k) {
                const StreetCandidate& e = f.entries[matched[k].second];
                StreetPtr street(new Street(f.adb, static_cast<uint32_t>(e.id), -1, -1, 0));
                benchmark::DoNotOptimize(street);
                ++results;
            }
        }
    }
    state.counters["results_per_iteration"] =
        static_cast<double>(results) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

BENCHMARK(BM_CursorTyping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortTyping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Shared();
    return bench::RunWithRatios(argc, argv,
                                {{"first result per keystroke, 5000 candidates", "BM_CursorTyping/0", "BM_SortTyping/0"},
                                 {"all results per keystroke, 5000 candidates", "BM_CursorTyping/1", "BM_SortTyping/1"}});
}
