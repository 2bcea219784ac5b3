// The POI search core on a dense city: refining 5,000 results by name keystroke by
// keystroke, and running a new rectangle search, each next to what one would write
// without it (std::string names, a linear prefix filter and std::sort).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/poisearch/PoiMapSource.h"
#include "engine/mapdb/poisearch/PoiMatchView.h"
#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiResultList.h"
#include "engine/mapdb/poisearch/PoiSearch.h"
#include "tests/support/FakePoiDatabase.h"

namespace {

constexpr int kCityPois = 20000;
// City of 0.1 x 0.1 degrees; the searched rectangle holds a quarter of it, about 5,000 POIs.
constexpr int32_t kCityWest = 8600000;
constexpr int32_t kCitySouth = 50050000;
constexpr int32_t kCitySpan = 100000;

const char* const kWords[] = {"Bahnhof", "Bäckerei", "Apotheke", "Gasthaus", "Hotel", "Kirche", "Museum",
                              "Parkhaus", "Rathaus", "Schule", "Tankstelle", "Zahnarzt", "Café", "Markt",
                              "Post", "Bank", "Kino", "Theater", "Bücherei", "Sporthalle"};
const char* const kPlaces[] = {"Am Dom", "Nord", "Süd", "Zentrum", "West", "Ost", "am Main", "Altstadt"};

std::wstring Widen(const std::string& utf8Latin) {
    // The sources spell umlauts in UTF-8; the map's names are Latin-1.
    std::wstring out;
    for (size_t i = 0; i < utf8Latin.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8Latin[i]);
        if (c == 0xC3 && i + 1 < utf8Latin.size()) {
            out.push_back(static_cast<wchar_t>(0xC0 + (static_cast<unsigned char>(utf8Latin[++i]) & 0x3F)));
        } else {
            out.push_back(static_cast<wchar_t>(c));
        }
    }
    return out;
}

class CityMap : public PoiMapSource {
public:
    CityMap() {
        std::mt19937 random(7);
        for (int i = 0; i < kCityPois; ++i) {
            PoiElement e;
            e.id = i + 1;
            e.type.letter = 't';
            e.type.typeCode = static_cast<uint16_t>(random() % 200);
            e.type.nameRef = i;
            const int32_t x = kCityWest + static_cast<int32_t>(random() % kCitySpan);
            const int32_t y = kCitySouth + static_cast<int32_t>(random() % kCitySpan);
            e.box = GeoRectMicro{x, y, x, y};
            elements.push_back(e);
            names.push_back(Widen(std::string(kWords[random() % std::size(kWords)]) + " " +
                                  kPlaces[random() % std::size(kPlaces)] + " " + std::to_string(i % 97)));
        }
    }
    void QueryElements(const GeoRectMicro& r, const std::function<void(const PoiElement&)>& visit) override {
        for (const PoiElement& e : elements) {
            if (e.box.x0 <= r.x1 && e.box.x1 >= r.x0 && e.box.y0 <= r.y1 && e.box.y1 >= r.y0) visit(e);
        }
    }
    bool GetNameWithAlternates(int32_t ref, std::wstring& out) override {
        if (ref < 0 || ref >= static_cast<int32_t>(names.size())) return false;
        out = names[static_cast<size_t>(ref)];
        return true;
    }
    AreaId GetElementAreaId(int32_t, const ElementType&) override { return kNoArea; }
    bool GetElementPostalCode(int32_t, const ElementType&, std::wstring&) override { return false; }
    int GetRelatedAreas(AreaId, std::vector<AreaId>&) override { return 0; }

    std::vector<PoiElement> elements;
    std::vector<std::wstring> names;
};

// The address database around the city map.
class CityDatabase : public testsupport::FakeAddressDatabase {
public:
    CityDatabase() { mapSource = &city; }
    CityMap city;
};

CityDatabase& City() {
    static CityDatabase db;
    return db;
}

// The refinement works on a database of its own, which the rectangle runs never replace.
CityDatabase& RefineCity() {
    static CityDatabase db;
    return db;
}

PoiQuery CityQuery(int32_t shift) {
    PoiQuery q;
    q.kind = PoiQuery::kAllInArea;
    q.area = GeoRectMicro{kCityWest + shift, kCitySouth, kCityWest + shift + kCitySpan / 2, kCitySouth + kCitySpan / 2};
    q.matchMode = 0x1 | 0x8;  // name start, then any word start
    return q;
}

// Typing "BAHNH" and deleting it again, one keystroke per step.
const std::vector<std::wstring>& Keystrokes() {
    static const std::vector<std::wstring> steps = {L"b", L"ba", L"bah", L"bahn", L"bahnh", L"bahn", L"bah", L"ba"};
    return steps;
}

// A quarter of the city: about kRefineResults results, searched once.
PoiQuery RefineQuery() {
    CityDatabase& db = RefineCity();
    const PoiQuery q = CityQuery(0);
    if (db.results.Results().empty()) PoiSearch::Run(db, q);
    return q;
}

void BM_RefineByNamePerKeystroke(benchmark::State& state) {
    NameMarkers::Set('/', '\\', '~', '|');
    CityDatabase& db = RefineCity();
    PoiQuery q = RefineQuery();
    PoiMatchView view;
    NextLetterSet next;
    size_t step = 0;
    int matched = 0;
    for (auto _ : state) {
        q.name = Keystrokes()[step++ % Keystrokes().size()];
        PoiSearch::Run(db, q);
        view.Init(q, &next);
        view.EvaluateAll(db.results.Results());
        matched = 0;
        for (PoiResult& r : db.results.Results()) matched += view.Evaluate(r, nullptr) >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(matched);
    }
    state.counters["results"] = static_cast<double>(db.results.Results().size());
    state.counters["matched"] = matched;
}
BENCHMARK(BM_RefineByNamePerKeystroke)->Unit(benchmark::kMicrosecond);

std::string Upper(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// What one would write instead: filter every name by an upper-cased prefix at the name
// start or a word start, then sort the matches by name.
void BM_PlainFilterPerKeystroke(benchmark::State& state) {
    // The names of the same results.
    static_cast<void>(RefineQuery());
    std::vector<std::string> names;
    for (const PoiResult& r : RefineCity().results.Results()) names.emplace_back(r.name);
    size_t step = 0;
    size_t matched = 0;
    for (auto _ : state) {
        const std::wstring& typed = Keystrokes()[step++ % Keystrokes().size()];
        const std::string prefix = Upper(std::string(typed.begin(), typed.end()));
        std::vector<std::string> hits;
        for (const std::string& name : names) {
            const std::string upper = Upper(name);
            bool hit = upper.compare(0, prefix.size(), prefix) == 0;
            for (size_t p = upper.find(' '); !hit && p != std::string::npos; p = upper.find(' ', p + 1)) {
                hit = upper.compare(p + 1, prefix.size(), prefix) == 0;
            }
            if (hit) hits.push_back(name);
        }
        std::sort(hits.begin(), hits.end());
        matched = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["matched"] = static_cast<double>(matched);
}
BENCHMARK(BM_PlainFilterPerKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PoiSearchRunCity(benchmark::State& state) {
    NameMarkers::Set('/', '\\', '~', '|');
    CityDatabase& db = City();
    int32_t shift = 0;
    for (auto _ : state) {
        // A different rectangle each time: a new search, not a refinement.
        PoiSearch::Run(db, CityQuery(shift));
        shift = (shift + 1) % 1000;
        benchmark::DoNotOptimize(db.results.Results().data());
    }
    state.counters["results"] = static_cast<double>(db.results.Results().size());
}
BENCHMARK(BM_PoiSearchRunCity)->Unit(benchmark::kMicrosecond);

// The same scan with std::string names and std::sort by name.
void BM_PlainRectSearchCity(benchmark::State& state) {
    CityMap& map = City().city;
    struct Hit {
        std::string name;
        uint32_t id;
        uint16_t code;
    };
    int32_t shift = 0;
    size_t found = 0;
    for (auto _ : state) {
        const GeoRectMicro r = CityQuery(shift).area;
        shift = (shift + 1) % 1000;
        std::vector<Hit> hits;
        for (const PoiElement& e : map.elements) {
            if (e.box.x0 > r.x1 || e.box.x1 < r.x0 || e.box.y0 > r.y1 || e.box.y1 < r.y0) continue;
            const std::wstring& w = map.names[static_cast<size_t>(e.type.nameRef)];
            hits.push_back({std::string(w.begin(), w.end()), static_cast<uint32_t>(e.id), e.type.typeCode});
        }
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            if (a.name != b.name) return a.name < b.name;
            return a.code != b.code ? a.code < b.code : a.id < b.id;
        });
        found = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["results"] = static_cast<double>(found);
}
BENCHMARK(BM_PlainRectSearchCity)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"name keystroke on 5,000 results", "BM_RefineByNamePerKeystroke",
                                  "BM_PlainFilterPerKeystroke"},
                                 {"new rectangle search, dense city", "BM_PoiSearchRunCity", "BM_PlainRectSearchCity"}});
}
