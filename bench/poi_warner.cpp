// One evaluation of the POI warner: five scan slots of 200 POIs each with the traffic
// check, in a region of 20000 more POIs, next to a plain scan that tests every POI of the
// map on every position.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/routing/location/IServerObject.h"
#include "foundation/geo/GeoDistance.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "navcore/poiwarner/PoiWarnerGeometry.h"
#include "tests/navcore/poiwarner/PoiWarnerFakes.cpp"
#include "tests/support/FakeRoute.h"

namespace {

constexpr int kPoisPerSlot = 200;
constexpr int kMessages = 50;
// The rest of the region's speed cameras, away from the vehicle.
constexpr int kRegionPois = 20000;
// The first road is the one the vehicle drives on; the benchmark's route is made of these same
// four, in this order.
constexpr int32_t kRoads[] = {100, 201, 202, 203};
constexpr float kStep = 0.00005f;  // about 5.5 m
const std::wstring kAttributes = L"section=POIWarner~Direction=1~Angle=180";

// The world holds a plain pointer to the tmc member, so a Scene must stay where it was built and
// outlive whatever uses its world. Both benchmarks declare it first, so it is destroyed last.
struct Scene {
    std::shared_ptr<poiwarnertest::WarnerWorld> world = std::make_shared<poiwarnertest::WarnerWorld>();
    poiwarnertest::FakeTmc tmc;

    Scene() {
        world->tmc = &tmc;
        // Four roads one after the other northwards, each with its POIs along it.
        int32_t id = 1;
        // Each road is 200 * 0.00005 = 0.01 degree long, about 1.1 km, and begins at the latitude
        // where the one before ends: 47.00, 47.01, 47.02 and 47.03.
        for (size_t r = 0; r < std::size(kRoads); ++r) {
            const float south = 47.0f + static_cast<float>(r) * kPoisPerSlot * kStep;
            const float north = south + kPoisPerSlot * kStep;
            world->map->Add(new poiwarnertest::FakeElement(kRoads[r], 1001, {{8.0f, south}, {8.0f, north}}));
            for (int i = 0; i < kPoisPerSlot; ++i) {
                const float lat = south + static_cast<float>(i) * kStep;
                world->map->Add(new poiwarnertest::FakeElement(id++, 610, {{8.0001f, lat}}, kAttributes));
            }
        }
        // A grid of 200 columns and 100 rows. Its nearest column, at 8.1 degrees east, is over 7
        // km from the roads at 8.0, so these POIs add to the map's size but lie beyond the scan's
        // distance limit.
        for (int i = 0; i < kRegionPois; ++i) {
            const float lon = 8.1f + static_cast<float>(i % 200) * 0.01f;
            const float lat = 46.0f + static_cast<float>(i / 200) * 0.02f;
            world->map->Add(new poiwarnertest::FakeElement(id++, 610, {{lon, lat}}, kAttributes));
        }
        // The areas overlap: each is 0.01 degree high and starts 0.0002 degree north of the one
        // before, and all of them span the roads' longitude.
        for (int i = 0; i < kMessages; ++i) {
            const float lat = 47.0f + static_cast<float>(i) * 0.0002f;
            tmc.Add(10000 + i, 1477, GeoRect{7.99f, lat, 8.01f, lat + 0.01f}, L"A1", L"stationary traffic");
        }
    }
    // Alternates between one and two steps north of the first road's start, so successive
    // evaluations never get the same point while the surroundings stay practically equal.
    PositionInfo At(int step) const {
        PositionInfo p;
        p.segmentId = kRoads[0];
        p.matchedPoint = GeoPoint{8.0f, 47.0f + static_cast<float>(step % 2 + 1) * kStep};
        p.speed = 120;
        return p;
    }
};

void BM_WarnerProcessPosition(benchmark::State& state) {
    Scene scene;
    POIWarnerImpl warner(quor::IntfPtr<IRariDidCoreLink>(), poiwarnertest::MakeServices(scene.world));
    warner.EnableWarnings(true);
    warner.SetProcessTMC(true);
    auto items = std::make_shared<std::vector<RouteElement>>(4);
    // The vector's size of 4 has to match kRoads, which is indexed by the same i.
    for (size_t i = 0; i < items->size(); ++i) (*items)[i].linkId = kRoads[i];
    warner.OnRouteProgress(RouteIteratorPtr(new testsupport::FakeRouteIterator(items, 2)), nullptr);
    int step = 0;
    size_t entries = 0;
    for (auto _ : state) {
        // The position is handed over first, then evaluated, and the warnings are read after that;
        // the timing covers all three.
        warner.TakePosition(scene.At(step++));
        warner.ProcessPosition();
        entries = warner.GetCurrentWarnings()->entries.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}

// What one writes without slots: every POI of the map is tested on every position, and the
// same entries are made.
void BM_ScanEveryPoi(benchmark::State& state) {
    Scene scene;
    std::unique_ptr<IServerObject> map = poiwarnertest::MapHandle(scene.world->map);
    std::unique_ptr<IPoiWarnerServices> services = poiwarnertest::MakeServices(scene.world);
    const double margin = std::cos(30.0 * 3.14159265358979 / 180.0);
    int step = 0;
    size_t entries = 0;
    for (auto _ : state) {
        const PositionInfo p = scene.At(step++);
        // The speed in km/h becomes metres covered in 40 seconds: 120 * 40 / 3.6 is about 1333 m,
        // some 240 POI steps, which reaches into the second road.
        const double limit = p.speed * 40.0 / 3.6;
        WarningSet warned;
        const IElementIteratorPtr all = map->GetElementsInRect(GeoRect{-180.0f, -90.0f, 180.0f, 90.0f}, 610, 610);
        for (; all && all->IsValid(); all->Next()) {
            const IMapElementPtr poi = all->Current();
            const GeoPoint at = poi->GetPoint(0);
            const auto* details = dynamic_cast<const IMapElementDetails*>(poi.Get());
            const double metres = GeoDistanceFlat(p.matchedPoint, at.x, at.y);
            // The distance test comes first because it rejects nearly all POIs; the attribute text
            // is parsed just for those that also pass the course window.
            if (metres < limit && poiwarner::InCourseWindow(GeoBearing(p.matchedPoint, at), p.matchedHeading, 40.0) &&
                poiwarner::MatchesPOIDirection(poiwarner::ReadPOIDirection(details->GetAttributeText()),
                                               p.matchedHeading, margin)) {
                WarningEntry entry;
                entry.poiResult = services->CreatePoiResult(*poi, static_cast<int32_t>(metres));
                entry.distance = static_cast<float>(metres);
                entry.point = at;
                warned.entries.push_back(std::move(entry));
            }
        }
        // The messages are walked but add no entries; DoNotOptimize keeps the compiler from
        // dropping the reads.
        const std::unique_ptr<TmcMessageIterator> messages =
            scene.tmc.FindMessages(GeoRect{-180.0f, -90.0f, 180.0f, 90.0f}, {1477});
        for (; messages && messages->IsValid(); messages->Next()) benchmark::DoNotOptimize(messages->Current());
        entries = warned.entries.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}

BENCHMARK(BM_WarnerProcessPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanEveryPoi)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv, {{"POI warner, one position, 5 slots x 200 POIs", "BM_WarnerProcessPosition", "BM_ScanEveryPoi"}});
}
