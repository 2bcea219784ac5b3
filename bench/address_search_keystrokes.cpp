// Keystroke latency of the address search on 300,000 names: FindStreets and FindCities while
// a 10-character key is typed one character at a time, each keystroke with its next-character
// set and up to 5,000 results walked. Beside it what one would write without the index: the
// same folded names in a sorted std::vector, lower_bound on the prefix and a scan of the
// names that start with it. Counters: columns read, groups read and data pages changed of the
// index per keystroke.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/addressdb/index/AddressIndexImpl.h"
#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/NameIndexWriter.h"
#include "tests/support/writers/WordStartPrefixTree.h"

namespace {

// Measures how long each typed character of an address search takes and how much of the index it
// touches. One shared fixture generates the names, writes them to files as a city and a street
// index, creates an AddressIndexImpl and gives it a single search request. TypeKey then searches
// for each longer prefix of the key, walks the results and adds up the index's own counts. The
// vector benchmark types the same key over the same names, so its times compare directly. The
// fixture must be complete before timing starts, which main sees to.
constexpr size_t kNames = 300000;
constexpr size_t kResultsPerKeystroke = 5000;
constexpr size_t kKeyLength = 10;

class NoAreas final : public ICrossingAreaSource {
public:
    int32_t GetElementAreaId(int32_t) override { return -1; }
    std::vector<int32_t> GetAreasOfType(int32_t, int) override { return {}; }
};

// Members are destroyed in reverse order of declaration, so index goes first, while the sfs and
// areas it was created after still exist. Keep it last.
struct Fixture {
    std::vector<std::string> sorted;
    std::string key;
    NoAreas areas;
    SfsModuleInit sfs;
    std::unique_ptr<AddressIndexImpl> index;

    Fixture() {
        sorted = benchfiles::SortedSyllableNames(kNames * 11 / 10);
        // 330,000 names were asked for, so up to 30,000 may be lacking and the full 300,000 still
        // remain. The cut takes the end of the sort order and leaves the rest sorted, as
        // lower_bound needs.
        sorted.resize(std::min(sorted.size(), kNames));
        for (const std::string& s : sorted) {
            // There is no break, so the last fitting name in sort order supplies the key. At least
            // one must exist, because the key's length divides the totals in TypeKey.
            if (s.size() >= kKeyLength && s.compare(0, 3, "BER") == 0) key = s.substr(0, kKeyLength);
        }
        std::vector<testsupport::NameIndexRecord> records;
        for (size_t i = 0; i < sorted.size(); ++i) {
            testsupport::NameIndexRecord r;
            r.name = sorted[i];
            r.first = 0x01;
            r.second = 0x02;
            r.third = static_cast<uint8_t>(i % 4);
            // Every fourth record has no third part: i = 4 gives third 0 and noThird true, i = 5
            // gives third 1 and false.
            r.noThird = r.third == 0;
            r.value = static_cast<uint32_t>(i);
            records.push_back(r);
        }
        testsupport::NameIndexOptions o;
        o.bucketSize = 16;
        o.pageSize = 32768;  // the trigram keys must fit in one page
        o.nameStartIsWordStart = true;
        const std::string root = benchfiles::MakeDeviceRoot();
        testsupport::NameIndexFiles cities = testsupport::BuildNameIndex(records, o);
        cities.prefixTree = testsupport::WordStartPrefixTree(records);
        // Set only after the cities are built, so the block applies to the streets alone. It spans
        // all records, and its 0x0102 is the regionCode of the request below, matching the 0x01
        // and 0x02 in each record.
        o.blocks = {{0x0102, 0, static_cast<uint32_t>(records.size()), 0, 0}};
        testsupport::NameIndexFiles streets = testsupport::BuildNameIndex(records, o);
        streets.prefixTree = cities.prefixTree;
        for (const auto& [ending, bytes] : cities.ByEnding()) {
            benchfiles::WriteBytes(root + "/Cities" + std::string(ending.begin(), ending.end()), bytes);
        }
        for (const auto& [ending, bytes] : streets.ByEnding()) {
            benchfiles::WriteBytes(root + "/CStreets" + std::string(ending.begin(), ending.end()), bytes);
        }
        index = std::make_unique<AddressIndexImpl>(L"\\", areas);
        SearchRequestInfo request;
        request.countryCode = 1;
        request.regionCode = 0x0102;
        request.kindMode = 2;
        request.maskA = 1;
        request.maskB = 1;
        request.matcherFlag = 1;
        index->SetSearchRequest(request);
    }
};

// Built on the first call and then shared, so all benchmarks see the same names, key and index.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// One iteration types the whole key, so the reported time covers ten searches with their walks,
// while the counters are divided down to one keystroke.
void TypeKey(benchmark::State& state, bool streets) {
    Fixture& f = Shared();
    double columns = 0, groups = 0, pages = 0, results = 0;
    for (auto _ : state) {
        for (size_t n = 1; n <= f.key.size(); ++n) {
            const std::wstring typed(f.key.begin(), f.key.begin() + static_cast<std::ptrdiff_t>(n));
            NextLetterSet next;
            // ColumnsRead keeps a running total, so its value before the search is subtracted
            // afterwards. The index pointer can still be null before the first search, which
            // counts as 0.
            const uint32_t before = (streets ? f.index->StreetIndex() : f.index->CityIndex()) != nullptr
                                        ? (streets ? f.index->StreetIndex() : f.index->CityIndex())->ColumnsRead()
                                        : 0;
            AddressResultListPtr list = streets ? f.index->FindStreets(typed, &next) : f.index->FindCities(typed, &next);
            if (!list) std::abort();
            size_t count = 0;
            // Reading each name's size makes the walk fetch the name. After the 5,000th result
            // Next is called once more before the limit ends the loop.
            for (bool more = list->HasCurrent(); more && count < kResultsPerKeystroke; more = list->Next()) {
                benchmark::DoNotOptimize(list->Current()->Name().size());
                ++count;
            }
            // Read after the walk, so that work done while stepping through the list is included.
            // Groups and pages are added as they stand, without a value from before.
            NameSearchIndex& index = *(streets ? f.index->StreetIndex() : f.index->CityIndex());
            columns += index.ColumnsRead() - before;
            groups += index.GetGroupsRead();
            pages += index.GetDataPagesChanged();
            results += static_cast<double>(count);
        }
    }
    const double keystrokes = static_cast<double>(state.iterations() * f.key.size());
    state.counters["columns_read"] = columns / keystrokes;
    state.counters["scan_groups_read"] = groups / keystrokes;
    state.counters["scan_pages_changed"] = pages / keystrokes;
    state.counters["results"] = results / keystrokes;
    // The inverted rate gives seconds per keystroke: 1,000 keystrokes in 2 s show as 0.002.
    state.counters["keystrokes"] = benchmark::Counter(keystrokes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FindStreetsTyping(benchmark::State& state) { TypeKey(state, true); }
void BM_FindCitiesTyping(benchmark::State& state) { TypeKey(state, false); }

void BM_SortedVectorTyping(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        for (size_t n = 1; n <= f.key.size(); ++n) {
            const std::string typed = f.key.substr(0, n);
            NextLetterSet next;
            size_t count = 0;
            // Names sharing a prefix lie next to each other in sorted order, so the scan can stop
            // at the first one that differs.
            for (auto it = std::lower_bound(f.sorted.begin(), f.sorted.end(), typed);
                 it != f.sorted.end() && it->compare(0, typed.size(), typed) == 0; ++it) {
                // The set needs every match, so the scan goes on past 5,000 and only the string
                // building below is capped. For "BE", the name "BERN" adds R; a name equal to the
                // typed text adds nothing.
                if (it->size() > typed.size()) next.Add(static_cast<uint8_t>((*it)[typed.size()]));
                if (count < kResultsPerKeystroke) {
                    benchmark::DoNotOptimize(std::wstring(it->begin(), it->end()).size());
                    ++count;
                }
            }
            benchmark::DoNotOptimize(next);
        }
    }
}

BENCHMARK(BM_FindStreetsTyping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCitiesTyping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedVectorTyping)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Builds the fixture up front, so that writing the files and creating the index do not fall
    // into the first benchmark's time.
    Shared();
    return bench::RunWithRatios(argc, argv,
                                {{"FindStreets, 10 keystrokes, 300k names", "BM_FindStreetsTyping", "BM_SortedVectorTyping"},
                                 {"FindCities, 10 keystrokes, 300k names", "BM_FindCitiesTyping", "BM_SortedVectorTyping"}});
}
