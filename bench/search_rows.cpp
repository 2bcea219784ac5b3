// The result rows of the city and street searches: 10,000 queued results with chains of
// depth 6, each turned into its row by the list formatter (queue pop, proxy lookup,
// ancestor walk, row texts) against a plain loop over the same results that formats the
// same texts with std::wostringstream and std::wstring concatenation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/formatters/search/SearchComponent.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "bench/RatioReporter.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "foundation/strings/CGUIString.h"
#include "search/facade/AddressSearch.h"
#include "search/results/GeoResultProxy.h"

namespace {

constexpr int kResults = 10000;

// A database organised in federal states, so city rows carry the state.
class FederalInfo final : public SearchDatabaseInfo {
public:
    FederalInfo() : SearchDatabaseInfo(nullptr) {}
    uint8_t GetFeatureByte2() override { return 1; }
};

class FederalFacade final : public AddressSearch {
public:
    // Each call returns the same info object, which lives as long as the facade.
    SearchDatabaseInfoPtr GetDatabaseInfo() override { return info_; }

private:
    SearchDatabaseInfoPtr info_{new FederalInfo()};
};

// Creates one level of a chain. Chains are built from the country down but linked upwards, so a
// leaf leads to all its ancestors; a null parent marks the top. The postal code is stored as the
// info text, which the plain loop reads back.
GeoResultPtr Link(int kind, const std::wstring& name, const GeoResultPtr& parent, const wchar_t* postalCode = nullptr) {
    GeoResultPtr result(new GeoResult(kind));
    result->SetName(name.c_str());
    if (postalCode != nullptr) result->SetInfoText(postalCode);
    if (parent) result->SetParent(parent);
    return result;
}

// Results registered in the proxy, with their ids.
struct Scene {
    // Holds the leaves, and through their parents the whole chains, in the same order as ids.
    std::vector<GeoResultPtr> results;
    std::vector<int32_t> ids;
};

// City leaves: country, state, place (6), two levels below it and the leaf.
// Street leaves: country, state, place (6), street place (7), street (11) and the leaf.
Scene MakeScene(bool streets) {
    Scene scene;
    const GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    uint32_t list = 0;
    // On failure the scene stays empty, which RunFormatter reports as missing rows.
    if (!proxy->CreateList(list)) return scene;
    // One country object is shared by all chains; the other levels are created anew for each
    // result.
    const GeoResultPtr country = Link(0, L"Germany", nullptr);
    for (int i = 0; i < kResults; ++i) {
        const std::wstring n = std::to_wstring(i);
        // Five digits throughout, from 10000 to 19999.
        const std::wstring code = std::to_wstring(10000 + i);
        // The names repeat after 16 results (result 17 is in "State 1"), but each result has its
        // own state object.
        const GeoResultPtr state = Link(2, L"State " + std::to_wstring(i % 16), country);
        const GeoResultPtr place = Link(6, L"Place " + n, state, code.c_str());
        GeoResultPtr leaf;
        if (streets) {
            const GeoResultPtr part = Link(7, L"District " + n, place, code.c_str());
            leaf = Link(15, L"Leaf", Link(11, L"Street " + n, part));
        } else {
            leaf = Link(10, L"Leaf", Link(9, L"Below", Link(8, L"Area", place)));
        }
        uint32_t id = 0;
        // Stopping early leaves fewer ids than kResults, so the row count in RunFormatter no
        // longer matches.
        if (!proxy->AddResult(list, leaf, id)) break;
        scene.results.push_back(leaf);
        scene.ids.push_back(static_cast<int32_t>(id));
    }
    return scene;
}

// Installs the facade, fills the proxy, and in each iteration queues all ids and reads the rows
// back. Pushing the requests is therefore timed along with the formatting.
template <class Formatter>
void RunFormatter(benchmark::State& state, bool streets) {
    FederalFacade facade;
    OverrideSearchComponentForTesting(&facade);
    const Scene scene = MakeScene(streets);
    Formatter formatter;
    SearchListRow row;
    for (auto _ : state) {
        for (size_t i = 0; i < scene.ids.size(); ++i) static_cast<void>(formatter.PushRequest(i == 0, scene.ids[i]));
        // The request with id 0 marks the end. The loop below stops at a row with id 0 without
        // counting it, so rows must come to exactly 10,000.
        static_cast<void>(formatter.PushRequest(false, 0));
        int rows = 0;
        while (formatter.GetData(row) && row.id != 0) ++rows;
        if (rows != kResults) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(row);
    }
    state.SetItemsProcessed(state.iterations() * kResults);
    // The facade lives on this function's stack, so the override has to be withdrawn before
    // returning. The proxy is reset as well, because the library may call a benchmark function
    // several times and each call registers its results again.
    OverrideSearchComponentForTesting(std::nullopt);
    geo_result_proxy_testing::Reset();
}

// Building a std::wstring from a null pointer is undefined, so null becomes the empty text.
std::wstring Text(const wchar_t* text) { return text != nullptr ? text : L""; }

// What a user would write: walk each result's chain and stream the row's texts.
void RunPlainLoop(benchmark::State& state, bool streets) {
    // The loop below reads the results directly and needs no ids, but MakeScene has registered
    // them in the proxy too, hence the reset at the end.
    const Scene scene = MakeScene(streets);
    SearchListRow row;
    for (auto _ : state) {
        for (const GeoResultPtr& leaf : scene.results) {
            GeoResultPtr place, street, stateResult;
            for (GeoResultPtr at = leaf; at; at = at->GetParent()) {
                // The walk runs from the leaf up, and the first match is kept. In a street chain
                // (15, 11, 7, 6, 2, 0) this is the district, in a city chain (10, 9, 8, 6, 2, 0)
                // the place.
                if (at->GetKind() == (streets ? 7 : 6) && !place) place = at;
                if (at->GetKind() == 11) street = at;
                if (at->GetKind() == 2) stateResult = at;
            }
            std::wostringstream first;
            std::wostringstream second;
            // The pointers are used unchecked, which relies on MakeScene putting the needed kinds
            // into each chain. Result 5 gives "Street 5" and "10005 District 5", or as a city
            // "Place 5" and "10005 State 5".
            if (streets) {
                first << Text(street->GetName());
                second << Text(place->GetInfoText()) << L" " << Text(place->GetName());
            } else {
                first << Text(place->GetName());
                second << Text(place->GetInfoText()) << L" " + Text(stateResult->GetName());
            }
            row.firstLine = WStringToGUIString(first.str());
            row.secondLine = WStringToGUIString(second.str());
            benchmark::DoNotOptimize(row);
        }
    }
    state.SetItemsProcessed(state.iterations() * kResults);
    geo_result_proxy_testing::Reset();
}

void BM_CityListFormatter(benchmark::State& state) { RunFormatter<CCityListFormatter>(state, false); }
void BM_CityPlainLoop(benchmark::State& state) { RunPlainLoop(state, false); }
void BM_StreetListFormatter(benchmark::State& state) { RunFormatter<CStreetListFormatter>(state, true); }
void BM_StreetPlainLoop(benchmark::State& state) { RunPlainLoop(state, true); }
BENCHMARK(BM_CityListFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityPlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreetListFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreetPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace

// The names must match the registered functions exactly; these benchmarks have no arguments, so
// nothing is appended.
int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"10^4 city rows: CCityListFormatter / wostringstream loop", "BM_CityListFormatter", "BM_CityPlainLoop"},
         {"10^4 street rows: CStreetListFormatter / wostringstream loop", "BM_StreetListFormatter",
          "BM_StreetPlainLoop"}});
}
