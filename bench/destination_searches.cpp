// The destination dialogs' list and street searches on a scripted address database.
// NameListSearch::Prepare with an empty text (every name kept) on 1k, 10k and 100k names,
// beside the floor of that work: std::stable_sort of the same records by the same
// collation. And the street search's worst keystroke: a text that finds nothing in a root
// area with the second street query, so that six primary and six secondary queries run.
// HouseNumberListSearch::First on a street of 5000 numbers (read, sorted, first delivered).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/dialogs/search/HouseNumberListSearch.h"
#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/StreetSearch.h"
#include "bench/RatioReporter.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "foundation/pointers/IntfPtr.h"
#include "search/address/AddressRecordLink.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoStreetResult.h"
#include "tests/search/FakeStreetData.h"

namespace {

// Runs the dialogs' search classes against a link that answers from memory, so that no database
// reading enters the figures. One static BenchLink serves all the benchmarks; each of them first
// calls LinkWith to set how many names it holds, then wraps it in a handle for the search. Name
// lists are generated from a fixed seed, so the list search and the plain sort it is compared with
// work on equal records. Street queries get empty results, and house numbers come from a list
// filled on first use.
class EmptyList final : public IAddressResultList {
public:
    bool Next() override { return false; }
    AddressEntryPtr Current() const override { return nullptr; }
    bool HasCurrent() const override { return false; }
};

class BenchLink final : public AddressRecordLink {
public:
    bool IsCoreOpen() const override { return true; }
    int32_t GetCurrentLanguage() override { return 49; }
    CountryRecordPtr GetCountryRecord(int32_t, int32_t) override { return nullptr; }
    StateRecordPtr GetStateRecord(uint16_t, int32_t) override { return nullptr; }
    CityRecordPtr GetCityRecord(int32_t) override { return nullptr; }
    std::wstring GetAreaName(int32_t) override { return {}; }
    IMapElementPtr GetMapObject(int32_t) override { return nullptr; }
    bool GetCountryTypeCodes(int32_t, std::set<int32_t>&) override { return false; }
    bool GetPlaceTypeCodes(int32_t, std::set<int32_t>&) override { return false; }
    bool GetCityTypeCodes(const CityRecord&, std::set<int32_t>&) override { return false; }
    bool HasAddressDatabase() override { return true; }
    int32_t GetMapCountryCode() override { return 49; }
    // Returns a copy of the vector, so a caller may sort it while the link keeps its shuffled
    // order. The records themselves are shared and const.
    std::vector<NameListRecordPtr> GetNameList(int32_t) override { return names; }
    // The follow-on set is optional and is cleared when given, so it offers no further character;
    // the result list is empty from its first Next.
    AddressResultListPtr QueryStreets(const std::wstring&, int32_t, uint32_t, ByteBitSet* next) override {
        if (next != nullptr) next->Clear();
        return AddressResultListPtr(new EmptyList());
    }
    AddressResultListPtr QuerySecondaryStreets(const std::wstring&, int32_t, ByteBitSet& chars) override {
        chars.Clear();
        return AddressResultListPtr(new EmptyList());
    }

    // Honours the caller's limit by cutting the tail: the first max numbers in stored order are
    // kept, before any sorting.
    std::vector<std::wstring> GetHouseNumbers(const IAddressEntry&, uint32_t max) override {
        std::vector<std::wstring> out = houseNumbers;
        if (out.size() > max) out.resize(max);
        return out;
    }

    std::vector<NameListRecordPtr> names;
    std::vector<std::wstring> houseNumbers;
};

// Answers both feature bytes with a constant 1 and so needs no link of its own; the base gets an
// empty pointer.
class SecondQueryOffered final : public SearchDatabaseInfo {
public:
    SecondQueryOffered() : SearchDatabaseInfo(quor::IntfPtr<IRariDidCoreLink>()) {}
    uint8_t GetFeatureByte1() override { return 1; }
    uint8_t GetFeatureByte2() override { return 1; }
};

// Place names of two to four syllables in a shuffled order, a few unnamed.
std::vector<NameListRecordPtr> Names(size_t count) {
    static const char* const kSyllables[] = {"ber", "lin", "ham",   "burg", "kir", "chen", "dorf", "au",
                                             "wei", "ler", "stadt", "bach", "tal", "feld", "hau",  "sen"};
    std::vector<NameListRecordPtr> out;
    // The fixed seed makes the list depend on count alone, so a rebuilt list of the same size is
    // identical.
    uint32_t seed = 12345;
    for (size_t i = 0; i < count; ++i) {
        std::wstring name;
        seed = seed * 1103515245u + 12345u;
        // The draw uses bits 16 and up, because the low bits of such a generator repeat after
        // short periods. The unsigned product wraps modulo 2^32, which is well defined.
        const uint32_t parts = 2 + (seed >> 16) % 3;
        for (uint32_t p = 0; p < parts; ++p) {
            seed = seed * 1103515245u + 12345u;
            for (const char* c = kSyllables[(seed >> 16) % 16]; *c != 0; ++c) name.push_back(static_cast<wchar_t>(*c));
        }
        // Turns an ASCII small letter into its capital, 'b' (98) into 'B' (66). This relies on
        // syllables that start with a small ASCII letter and on at least two of them per name.
        name[0] = static_cast<wchar_t>(name[0] - 32);
        // Unnamed are 0, 997, 1994 and so on: 2 of 1000 names, 11 of 10000, 101 of 100000. They
        // take the comparison branch for missing names.
        const bool named = i % 997 != 0;
        out.push_back(std::make_shared<const NameListRecord>(
            NameListRecord{static_cast<int32_t>(i), named, named ? name : L"", 49, 0}));
    }
    return out;
}

quor::RefCntPtr<BenchLink>& LinkWith(size_t count) {
    static quor::RefCntPtr<BenchLink> link(new BenchLink());
    // Rebuilds only when the size differs, and before the caller's timed loop. A count of 0 drops
    // the names but leaves houseNumbers alone.
    if (link->names.size() != count) link->names = Names(count);
    return link;
}

void BM_NameListPrepare(benchmark::State& state) {
    quor::RefCntPtr<BenchLink>& link = LinkWith(static_cast<size_t>(state.range(0)));
    const quor::IntfPtr<IRariDidCoreLink> handle = quor::MakeIntfPtr<IRariDidCoreLink>(link);
    for (auto _ : state) {
        // A new search per pass, so no prepared list carries over; its construction is part of the
        // time.
        NameListSearch search(L"", 0, -1);
        search.SetCoreLink(handle);
        benchmark::DoNotOptimize(search.Prepare());
        // An empty text has to keep the unnamed records too, or the item count below would claim
        // more work than was done.
        if (search.GetKeptCount() != link->names.size()) state.SkipWithError("not every name kept");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StableSortFloor(benchmark::State& state) {
    quor::RefCntPtr<BenchLink>& link = LinkWith(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        // The copy belongs inside the loop: sorting one vector again and again would measure
        // already sorted input from the second pass on.
        std::vector<NameListRecordPtr> records = link->GetNameList(49);
        std::stable_sort(records.begin(), records.end(), [](const NameListRecordPtr& a, const NameListRecordPtr& b) {
            // Unnamed records go first. Two unnamed ones compare as equal, which keeps the
            // ordering strict and leaves them in input order.
            if (!a->named || !b->named) return !a->named && b->named;
            return CompareNames(a->name.c_str(), b->name.c_str()) < 0;
        });
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StreetWorstKeystroke(benchmark::State& state) {
    quor::RefCntPtr<BenchLink>& link = LinkWith(0);
    auto* country = new GeoCountryResult();
    const GeoResultPtr root(country);
    country->SetCode(48);
    StreetSearch search(root, L"Hauptstrasse");
    search.SetCoreLink(quor::MakeIntfPtr<IRariDidCoreLink>(link));
    search.SetDatabaseInfo(SearchDatabaseInfoPtr(new SecondQueryOffered()));
    for (auto _ : state) {
        GeoResultPtr result;
        search.First(result);
        // The link has no streets, so a result would mean that some path other than the fruitless
        // search was timed.
        if (result) state.SkipWithError("found a street");
    }
}

void BM_HouseNumberFirst(benchmark::State& state) {
    quor::RefCntPtr<BenchLink>& link = LinkWith(0);
    // The library may call this function several times while it settles the iteration count; the
    // list is filled only once.
    if (link->houseNumbers.empty()) {
        // Numbers in the order a street file lists them: by side, some with letters.
        for (int i = 0; i < static_cast<int>(HouseNumberListSearch::kMaxNumbers); ++i) {
            // Even i counts up and odd i counts down: 0, 1, 2, 3 give 1, 2500, 2, 2499. With 5000
            // entries each number from 1 to 2500 comes twice, and the sort gets unsorted input.
            const int n = (i % 2 == 0 ? i : 5000 - i) / 2 + 1;
            link->houseNumbers.push_back(std::to_wstring(n) + (i % 7 == 0 ? L"a" : L""));
        }
    }
    auto* street = new GeoStreetResult();
    const GeoResultPtr parent(street);
    street->SetNameRecord(searchtest::Entry(L"Hauptstrasse", 4, 4));
    const quor::IntfPtr<IRariDidCoreLink> handle = quor::MakeIntfPtr<IRariDidCoreLink>(link);
    for (auto _ : state) {
        // Built anew in each pass, so that reading and sorting are timed along with the first
        // delivery.
        HouseNumberListSearch search(parent, L"", 0);
        search.SetCoreLink(handle);
        GeoResultPtr first;
        search.First(first);
        if (!first) state.SkipWithError("no number");
    }
}

BENCHMARK(BM_HouseNumberFirst)->Unit(benchmark::kMicrosecond);
// Each Arg becomes range(0) and a name suffix such as /1000, which the comparison table in main
// has to repeat exactly.
BENCHMARK(BM_NameListPrepare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StableSortFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreetWorstKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"list prepare vs stable_sort 1k", "BM_NameListPrepare/1000", "BM_StableSortFloor/1000"},
         {"list prepare vs stable_sort 10k", "BM_NameListPrepare/10000", "BM_StableSortFloor/10000"},
         {"list prepare vs stable_sort 100k", "BM_NameListPrepare/100000", "BM_StableSortFloor/100000"}});
}
