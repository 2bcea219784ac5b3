// The searches' name filter over 100,000 wide city and street names, in candidates per
// second, with the heap allocations per call counted (the filter must make none). Beside it
// the same matcher fed through a converted std::string per candidate, as one would write it
// without the filter's stack buffer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/NameMatcher.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "platform/text/TextConvert.h"

namespace {

// Runs a name filter over 100,000 generated names and compares it with the same matcher fed a
// freshly converted string each time. The replaced global allocation functions bump this
// per-thread counter, and the filter benchmark reads it before and after its loop, reporting an
// error if it moved. Being thread-local, it leaves out what other threads allocate. Both
// benchmarks take the same names, filter texts and levels, which lets main pair them by their
// argument strings.
thread_local size_t tAllocations = 0;

}  // namespace

// Every allocation of the program counted, on malloc underneath (gcc cannot see that the
// pairs match).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    ++tAllocations;
    // malloc may return null for a size of zero, which would look like a failure, so at least one
    // byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Reports failure by returning null instead of throwing; the attempt is counted either way.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++tAllocations;
    return std::malloc(size == 0 ? 1 : size);
}
// The array forms forward to the scalar ones, which do the counting, so an array allocation counts
// once.
void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every replaced delete ends in free because the matching new takes its memory from malloc. Both
// sides have to change together.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr size_t kNames = 100000;

const wchar_t* const kCities[] = {L"M\u00FCnchen", L"K\u00F6ln", L"D\u00FCsseldorf", L"N\u00FCrnberg",
                                  L"Frankfurt am Main", L"Bad Homburg vor der H\u00F6he", L"Freiburg im Breisgau",
                                  L"G\u00F6ttingen", L"Saarbr\u00FCcken", L"Berlin", L"Hamburg", L"Z\u00FCrich",
                                  L"Esslingen", L"Ulm"};
const wchar_t* const kStreetHeads[] = {L"Bahnhof", L"Haupt", L"Kirch", L"Schul", L"Garten", L"M\u00FChlen",
                                       L"Linden", L"Goethe", L"Schiller", L"Friedrich-Ebert-", L"K\u00F6nigs",
                                       L"Am M\u00FChlbach", L"Markt"};
const wchar_t* const kStreetTails[] = {L"stra\u00DFe", L"weg", L"platz", L"gasse", L"allee", L" Stra\u00DFe"};

std::vector<std::wstring> MakeNames() {
    // The fixed seed gives the same random sequence in each run, so timings from separate runs
    // stay comparable.
    std::mt19937 random(17);
    std::vector<std::wstring> names;
    names.reserve(kNames);
    for (size_t i = 0; i < kNames; ++i) {
        std::wstring name;
        if (random() % 2 == 0) {
            name = kCities[random() % std::size(kCities)];
        } else {
            name = std::wstring(kStreetHeads[random() % std::size(kStreetHeads)]) +
                   kStreetTails[random() % std::size(kStreetTails)];
        }
        if (random() % 3 == 0) name += L" " + std::to_wstring(random() % 200);
        names.push_back(std::move(name));
    }
    return names;
}

const std::vector<std::wstring>& Names() {
    static const std::vector<std::wstring> names = MakeNames();
    return names;
}

// The first benchmark argument indexes this array. A new entry also needs its index in both
// ArgsProduct lists and a higher loop bound in main.
const wchar_t* const kFilters[] = {L"BAHNHOF", L"BAHNHOF STR", L"MUENCHEN"};

void BM_NameFilterMatches(benchmark::State& state) {
    const NameFilter filter(kFilters[state.range(0)], SearchLevelMask(static_cast<int>(state.range(1))));
    const std::vector<std::wstring>& names = Names();
    NextLetterSet next;
    size_t i = 0;
    int matches = 0;
    // Read only once the filter, the name list and the letter set exist, so that their own
    // allocations stay out of the count.
    const size_t allocationsBefore = tAllocations;
    for (auto _ : state) {
        const bool found = filter.Matches(names[i].c_str(), &next);
        // Wraps by comparison, since the number of names is not a power of two and a bit mask
        // would not work.
        i = i + 1 == names.size() ? 0 : i + 1;
        matches += found;
        benchmark::DoNotOptimize(found);
    }
    // Taken before state.counters is touched, because adding a counter allocates as well.
    const size_t allocations = tAllocations - allocationsBefore;
    state.counters["heap_per_call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("the name filter used the heap");
    benchmark::DoNotOptimize(matches);
}
BENCHMARK(BM_NameFilterMatches)->ArgsProduct({{0, 1, 2}, {1, 4}})->MinTime(0.05);

// The same matcher, each candidate converted into a std::string first.
void BM_ConvertedMatch(benchmark::State& state) {
    const NameMatcher matcher(std::wstring_view(kFilters[state.range(0)]), SearchLevelMask(static_cast<int>(state.range(1))), true);
    const std::vector<std::wstring>& names = Names();
    NextLetterSet next;
    size_t i = 0;
    int matches = 0;
    for (auto _ : state) {
        // Both the wide copy and the converted string are built for each candidate. That cost is
        // what this peer adds to the matching itself.
        const std::string bytes = platform::WideToCp1252(std::wstring(names[i].c_str()));
        i = i + 1 == names.size() ? 0 : i + 1;
        // One unsigned comparison checks both ends of the range 0 to GetCount() - 1: a result of
        // -1 turns into 4294967295 and fails it.
        const bool found = static_cast<unsigned>(matcher.Match(bytes, &next, nullptr)) < static_cast<unsigned>(matcher.GetCount());
        matches += found;
        benchmark::DoNotOptimize(found);
    }
    benchmark::DoNotOptimize(matches);
}
BENCHMARK(BM_ConvertedMatch)->ArgsProduct({{0, 1, 2}, {1, 4}})->MinTime(0.05);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Comparison> comparisons;
    for (int filter = 0; filter < 3; ++filter) {
        for (const int level : {1, 4}) {
            // Yields "0/1" to "2/4", the form in which the library appends two arguments to a
            // benchmark's name. The loops must cover the same values as the ArgsProduct lists.
            const std::string args = std::to_string(filter) + "/" + std::to_string(level);
            comparisons.push_back({"filter " + std::to_string(filter) + ", level " + std::to_string(level),
                                   "BM_NameFilterMatches/" + args, "BM_ConvertedMatch/" + args});
        }
    }
    return bench::RunWithRatios(argc, argv, comparisons);
}
