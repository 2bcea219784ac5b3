// The POI result rows of a search along the route: 10^4 queued POIs, each with its distance,
// made into rows by CPoiResultFormatter (queue, result proxy lookup, distance text, UTF-8
// lines, icon lookup), against the plain loop a user would write over the same ids: look
// each up in the proxy, then the name and the distance with snprintf or std::ostringstream.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "app/formatters/base/SearchListRow.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/formatters/text/UnitSettings.h"
#include "bench/RatioReporter.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "search/results/GeoResultProxy.h"

namespace {

constexpr int kPois = 10000;

struct PoiList {
    std::vector<GeoResultPtr> results;
    std::vector<int32_t> ids;
};

// POIs in a place below a category, 150 m to about 20 km away, registered in one list.
PoiList& Pois() {
    static PoiList list = [] {
        PoiList made;
        OverrideUnitSettingsForTesting(UnitSettings{});
        GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
        uint32_t listId = 0;
        if (!proxy->CreateList(listId)) return made;
        GeoResultPtr place(new GeoResult(6));
        place->SetName(L"B-Town");
        GeoResultPtr category(new GeoResult(13));
        category->SetName(L"Fuel");
        category->SetParent(place);
        for (int i = 0; i < kPois; ++i) {
            GeoResultPtr poi(new GeoResult(GeoResult::kPoi));
            poi->SetName((L"Station " + std::to_wstring(i)).c_str());
            poi->SetParent(category);
            poi->GetAttributes()->SetInt(ResultAttributes::kDistance, 150 + (i * 37) % 20000);
            uint32_t id = 0;
            if (!proxy->AddResult(listId, poi, id)) continue;
            made.results.push_back(poi);
            made.ids.push_back(static_cast<int32_t>(id));
        }
        return made;
    }();
    return list;
}

void BM_PoiResultFormatter(benchmark::State& state) {
    const PoiList& pois = Pois();
    CPoiResultFormatter formatter;
    SearchListRow row;
    for (auto _ : state) {
        for (int32_t id : pois.ids) static_cast<void>(formatter.PushRequest(false, id));
        int64_t bytes = 0;
        while (formatter.GetData(row)) bytes += row.secondLine.GetLength();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pois.ids.size()));
}
BENCHMARK(BM_PoiResultFormatter)->Unit(benchmark::kMillisecond);

// The distance as a user formats it: tenths of kilometres from 1 km on, whole metres below.
std::string SnprintfDistance(int32_t metres) {
    char text[32];
    if (metres >= 1000) {
        std::snprintf(text, sizeof text, "%.1fkm", metres / 1000.0);
    } else {
        std::snprintf(text, sizeof text, "%dm", metres);
    }
    return text;
}

std::string StreamDistance(int32_t metres) {
    std::ostringstream out;
    if (metres >= 1000) {
        out << std::fixed << std::setprecision(1) << metres / 1000.0 << "km";
    } else {
        out << metres << "m";
    }
    return out.str();
}

template <std::string (*Distance)(int32_t)>
void PlainLoop(benchmark::State& state) {
    const PoiList& pois = Pois();
    GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    SearchListRow row;
    for (auto _ : state) {
        int64_t bytes = 0;
        for (int32_t id : pois.ids) {
            GeoResultPtr poi;
            if (!proxy->GetResult(static_cast<uint32_t>(id), poi)) continue;
            int32_t metres = 0;
            static_cast<void>(poi->GetAttributes()->GetInt(ResultAttributes::kDistance, metres));
            row.id = id;
            row.firstLine = WStringToGUIString(poi->Name());
            row.secondLine = CGUIString(Distance(metres).c_str());
            bytes += row.secondLine.GetLength();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pois.results.size()));
}
void BM_PlainLoopSnprintf(benchmark::State& state) { PlainLoop<&SnprintfDistance>(state); }
BENCHMARK(BM_PlainLoopSnprintf)->Unit(benchmark::kMillisecond);
void BM_PlainLoopOstringstream(benchmark::State& state) { PlainLoop<&StreamDistance>(state); }
BENCHMARK(BM_PlainLoopOstringstream)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"10^4 POI rows with distances: CPoiResultFormatter / snprintf loop", "BM_PoiResultFormatter",
          "BM_PlainLoopSnprintf"},
         {"10^4 POI rows with distances: CPoiResultFormatter / ostringstream loop", "BM_PoiResultFormatter",
          "BM_PlainLoopOstringstream"}});
}
