// A full walk over a calculated route of 5,000 elements with each element completed on
// the way (polyline read from the map, oriented, cut at start and destination, attribute
// word merged), against the same walk over elements completed before: the floor that the
// walk itself costs. Nanoseconds per element.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/result/IRouteCalculation.h"
#include "engine/routing/result/RouteItemIterator.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/NameFileWriter.h"

namespace {

constexpr int kItems = 5000;
constexpr int32_t kStep = 100;  // file units (0.001 degree) per link
// 127 records per index page, from page 1.
int32_t ElementId(int index) { return ((1 + index / 127) << 7) | (index % 127); }

// Owns a copy of the element list and hands out a pointer to it, so elements completed during a
// walk stay completed in this object and in no other. Any selector but kRouteItems gets null, and
// there is no road graph.
class Calculation final : public IRouteCalculation {
public:
    explicit Calculation(RouteElementList items) : items_(std::move(items)) {}
    RouteElementList* GetItemList(int selector) override { return selector == kRouteItems ? &items_ : nullptr; }
    IRouteRoadGraph* GetRoadGraph() override { return nullptr; }

private:
    RouteElementList items_;
};

// A road of kItems links, each of four points, running east then back west in rows so the
// map stays compact; every third link is stored against the driving direction.
class RouteFixture {
public:
    RouteFixture() {
        root_ = benchfiles::MakeDeviceRoot();
        testsupport::ElementStoreWriter w;
        w.pageSize = 4096;
        w.mapKind = 1;
        for (int i = 0; i < kItems; ++i) {
            // Rows of 100 links, each running east: link 99 ends at x = 110000 and link 100 starts
            // back at x = 100000, one row up.
            const int32_t x = 100000 + (i % 100) * kStep;
            const int32_t y = 100000 + (i / 100) * kStep;
            std::vector<std::pair<int32_t, int32_t>> pts = {
                {x, y}, {x + 30, y + 5}, {x + 70, y - 5}, {x + kStep, y}};
            // Links 2, 5, 8 and so on have their stored points reversed, while position below
            // still holds the driving start (x, y). The walk has to turn these polylines round.
            const bool backwards = i % 3 == 2;
            if (backwards) std::reverse(pts.begin(), pts.end());
            w.elements.push_back(testsupport::Polyline(pts, 3));
            RouteElement e;
            e.position = {x * 1e-5f, y * 1e-5f};
            // Ids must follow the order in which elements are pushed to the writer. Index 0 gives
            // 128, index 126 gives 254 and index 127 gives 256, as the low seven bits never reach
            // 127.
            e.linkId = ElementId(i);
            e.length = 111;
            e.time = 8;
            e.street[1] = 0x38;
            e.street[2] = 0x05;
            items_.elements.push_back(e);
        }
        // The route starts 20 units into the first link and ends 60 units into the last, so both
        // end polylines have something to cut.
        items_.elements.front().position.x += 20 * 1e-5f;
        items_.destination = {items_.elements.back().position.x + 60 * 1e-5f, items_.elements.back().position.y};
        const testsupport::ElementStoreFiles files = w.Build();
        benchfiles::WriteBytes(root_ + "/route.rid", files.rid);
        benchfiles::WriteBytes(root_ + "/route.dat", files.dat);
        testsupport::NameFileWriter names;
        names.Add("Ring");
        benchfiles::WriteBytes(root_ + "/route.nam", names.Build());
        const std::string info = "[MapImport]\r\nVersion=6.3\r\n[PostImport]\r\nVersion=6.3\r\n";
        benchfiles::WriteBytes(root_ + "/MapInfo.txt", std::vector<uint8_t>(info.begin(), info.end()));
        if (!database_->OpenMapFile(L"\\route.rid", 64, 64, false, nullptr)) throw std::runtime_error("no map");
    }
    ~RouteFixture() {
        database_->Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // items_ itself is never walked, so each call yields elements not yet completed. If the
    // allocation fails, the nothrow form gives an empty pointer.
    RouteCalculationPtr Fresh() const { return RouteCalculationPtr(new (std::nothrow) Calculation(items_)); }

    // Members are built in this order and destroyed in reverse, so guard_ outlives the cache and
    // the database.
    SfsModuleInit guard_;
    std::string root_;
    FileCachePtr cache_ = FileCache::Create(2048);
    MapDatabasePtr database_{new MapDatabase(cache_)};
    RouteElementList items_;
};

RouteFixture& Shared() {
    static RouteFixture fixture;
    return fixture;
}

size_t Walk(const RouteIteratorPtr& walk) {
    size_t points = 0;
    // Reads the current element before moving on, so the iterator must already stand on one; an
    // empty route does not fit this loop.
    do {
        points += walk->Current()->polyline.size();
    } while (walk->Next());
    return points;
}

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kItems);
    // A rate inverted is seconds per item: 10 iterations make 50,000 items, and in 0.01 s that is
    // 2e-7 s, shown as 200n.
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * kItems,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WalkCompleting(benchmark::State& state) {
    RouteFixture& f = Shared();
    for (auto _ : state) {
        // Copying 5,000 elements is kept out of the timing. A new copy is needed each time because
        // a walked route is already completed.
        state.PauseTiming();
        RouteCalculationPtr route = f.Fresh();
        state.ResumeTiming();
        const RouteIteratorPtr walk = RouteItemIterator::Create(route, f.database_, 0, false);
        if (Walk(walk) == 0) state.SkipWithError("no polylines");
    }
    Report(state);
}
BENCHMARK(BM_WalkCompleting)->Unit(benchmark::kMicrosecond);

void BM_WalkCompleted(benchmark::State& state) {
    RouteFixture& f = Shared();
    const RouteIteratorPtr first = RouteItemIterator::Create(f.Fresh(), f.database_, 0, false);
    // This untimed walk completes the elements; the walks timed below come from the same iterator
    // and find them done.
    static_cast<void>(Walk(first));
    for (auto _ : state) {
        const RouteIteratorPtr walk = first->CreateIterator();
        benchmark::DoNotOptimize(Walk(walk));
    }
    Report(state);
}
BENCHMARK(BM_WalkCompleted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"route walk, completing vs completed", "BM_WalkCompleting",
                                              "BM_WalkCompleted"}});
}
