// The POI search along the route: the time to the first 4 results on a 50 km route over a
// dense POI map, next to what one would write without the chunked walk (one corridor query
// over the whole route, then the hits sorted by their distance along it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/BenchMap.h"
#include "bench/RatioReporter.h"
#include "search/alongroute/MapDatabaseCorridorMap.h"
#include "search/alongroute/POIAlongRouteSearchImpl.h"
#include "tests/search/alongroute/AlongRouteFakes.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/NameFileWriter.h"

namespace {

using namespace alongroutetest;

// 200 road items of 250 m eastwards along 48 degrees north (file units of 0.00001 degree).
constexpr int kItems = 200;
// At 48 degrees north a degree of longitude is about 74.5 km, so 336 units (0.00336 degree) come
// to about 250 m. The route items give their length as a literal 250, so the two have to change
// together.
constexpr int32_t kItemUnits = 336;
constexpr int32_t kWest = 800000;
constexpr int32_t kNorth = 4800000;
// A POI every 10 m of route, alternately left and right, 20 to 900 m off, 40 type codes.
constexpr int32_t kPoiStepUnits = 13;
// The codes run from 600 to 639. They have to stay below 1000, because the constructor's check
// takes a code of 1000 or more for a road.
constexpr uint16_t kFirstPoiCode = 600;
constexpr int kPoiCodes = 40;
// The store numbers its elements from here in the order they are written.
constexpr int32_t kFirstElementId = 128;
constexpr int kWanted = 4;

// Four of the 40 POI codes are wanted, about one POI in ten; the others have to be passed over.
const std::vector<std::set<int32_t>> kFavourites = {{600, 601}, {610}, {620}};

class AlongRouteWorld {
public:
    AlongRouteWorld() {
        testsupport::ElementStoreWriter w;
        w.pageSize = 4096;
        w.mapKind = 1;
        std::vector<testsupport::FakeRouteItem> items;
        // The roads are written before the POIs, so that road i gets the id 128 + i and its route
        // item can name it without a lookup. Each road starts where the one before it ends, which
        // makes the route one unbroken line.
        for (int i = 0; i < kItems; ++i) {
            const int32_t x0 = kWest + i * kItemUnits;
            // Stretches of motorway between ordinary roads.
            const auto roadClass = static_cast<uint16_t>((i / 20) % 2 == 0 ? 1010 : 1005);
            w.elements.push_back(testsupport::Polyline({{x0, kNorth}, {x0 + kItemUnits, kNorth}}, roadClass));
            items.push_back({kFirstElementId + i, 250,
                             {{x0 * 1e-5f, kNorth * 1e-5f}, {(x0 + kItemUnits) * 1e-5f, kNorth * 1e-5f}}});
        }
        int n = 0;
        for (int32_t x = kWest; x < kWest + kItems * kItemUnits; x += kPoiStepUnits, ++n) {
            // 37 and 800 share no factor, so the offset takes each value from 18 to 817 once
            // before it repeats. For n = 2 it is 18 + 74 = 92 units, about 100 m, to the north
            // because n is even.
            const int32_t off = 18 + (n * 37) % 800;  // ~20 to 900 m north or south
            const int32_t y = n % 2 == 0 ? kNorth + off : kNorth - off;
            w.elements.push_back(testsupport::PointElement(x, y, static_cast<uint16_t>(kFirstPoiCode + n % kPoiCodes)));
        }
        pois_ = n;
        testsupport::NameFileWriter names;
        names.Add("Bundesstr.");
        map_.Open(w.Build(), names.Build());
        // Spot check of roads 0, 37, 74, 111, 148 and 185. With a shifted numbering the route
        // items would name other elements and the timings would mean nothing, so the setup throws
        // instead.
        for (int i = 0; i < kItems; i += 37) {
            IMapElementPtr road = map_.Database().GetElement(kFirstElementId + i);
            if (!road || road->GetTypeCode() < 1000) throw std::runtime_error("road ids differ from the store's");
        }

        route_ = testsupport::MakeFakeRouteResult(items);
        manager_->target = quor::RefCntPtr<FakeTarget>(new FakeTarget(route_));
        link_->everyPoi = true;
        // The lambda keeps a pointer to this world, which therefore must not move or die while the
        // link can still call it. The static in World() keeps it in place.
        link_->corridorMap = [this] { return std::make_unique<MapDatabaseCorridorMap>(map_.Database()); };
        // The chunked search gets the codes as three categories, the whole-route query as one
        // union (600, 601, 610, 620), so both look for the same types.
        for (size_t i = 0; i < kFavourites.size(); ++i) {
            categories_.push_back(MakeCategory(L"Favourite", kFavourites[i], static_cast<int32_t>(i + 1)));
            for (int32_t code : kFavourites[i]) types_.insert(code);
        }
    }

    std::unique_ptr<POIAlongRouteSearchImpl> Search() {
        auto search = std::make_unique<POIAlongRouteSearchImpl>(quor::MakeIntfPtr<IRouteManager>(manager_), 400, 300,
                                                                categories_, 4);
        search->SetCoreLink(quor::MakeIntfPtr<IRariDidCoreLink>(link_));
        return search;
    }
    MapDatabase& Database() { return map_.Database(); }
    const RouteResult& Route() const { return route_; }
    const IntKeyMap& Types() const { return types_; }
    int Pois() const { return pois_; }

private:
    benchfiles::BenchMap map_;
    RouteResult route_;
    quor::RefCntPtr<FakeAlongRouteLink> link_{new FakeAlongRouteLink};
    quor::RefCntPtr<FakeRouteManager> manager_{new FakeRouteManager};
    std::vector<quor::IntfPtr<ISearchResult>> categories_;
    IntKeyMap types_;
    int pois_ = 0;
};

// Built on the first call and then shared. Both benchmarks call it ahead of their timing loop, so
// the map's construction is not measured.
AlongRouteWorld& World() {
    static AlongRouteWorld world;
    return world;
}

void BM_AlongRouteFirstResults(benchmark::State& state) {
    AlongRouteWorld& world = World();
    auto search = world.Search();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        GeoResultPtr result;
        // One First and at most three Next calls: after the fourth result found + 1 equals kWanted
        // and Next is skipped, which keeps the search for a fifth out of the timing. A null result
        // ends the loop early with the lower count.
        for (search->First(result); result && found < kWanted; ++found) {
            if (found + 1 < kWanted) search->Next(result);
        }
        benchmark::DoNotOptimize(result);
    }
    if (found < kWanted) state.SkipWithError("fewer than 4 results");
    state.counters["pois"] = world.Pois();
}
BENCHMARK(BM_AlongRouteFirstResults)->Unit(benchmark::kMicrosecond);

void BM_WholeRouteQuery(benchmark::State& state) {
    AlongRouteWorld& world = World();
    size_t found = 0;
    for (auto _ : state) {
        std::vector<std::vector<GeoPoint>> polylines;
        std::vector<int32_t> offsets;
        int32_t offset = 0;
        RouteIteratorPtr items = world.Route().CreateIterator();
        // Polylines and offsets grow in step, so a hit's polyline index also finds the route
        // distance at which its item starts: item 3 starts at 750 m.
        for (bool more = items->IsValid(); more; more = items->Next()) {
            polylines.push_back(items->Current()->polyline);
            offsets.push_back(offset);
            offset += items->Current()->length;
        }
        std::vector<AlongRouteHit> hits;
        {
            SharedLockScope shared(world.Database().GetLock());
            (void)world.Database().FindAlongRoute(polylines, 300, 2, world.Types(), hits);
        }
        // A hit's distance counts from the start of its own polyline, so hits of different items
        // compare only after the offset is added: 40 m along item 2 is 540 m along the route.
        const auto fromStart = [&](const AlongRouteHit& hit) {
            return hit.along + offsets[static_cast<size_t>(hit.polyline)];
        };
        std::sort(hits.begin(), hits.end(),
                  [&](const AlongRouteHit& a, const AlongRouteHit& b) { return fromStart(a) < fromStart(b); });
        std::vector<IMapElementPtr> first;
        for (size_t i = 0; i < hits.size() && first.size() < kWanted; ++i) {
            first.push_back(world.Database().GetElement(hits[i].elementId));
        }
        found = first.size();
        benchmark::DoNotOptimize(first.data());
    }
    if (found < kWanted) state.SkipWithError("fewer than 4 results");
}
BENCHMARK(BM_WholeRouteQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The second and third strings are the names under which BENCHMARK registers the functions, so
    // renaming a function means renaming it here too.
    return bench::RunWithRatios(argc, argv,
                                {{"first 4 POIs along a 50 km route", "BM_AlongRouteFirstResults",
                                  "BM_WholeRouteQuery"}});
}
