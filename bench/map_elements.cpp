// MapDatabase::GetElements over a screen-sized rectangle of a generated map of 100,000
// elements, walked element by element (element objects built, geometry read), against a
// plain in-memory filter over the same elements held decoded: elements per second and the
// hit rates of the store's index and data page caches.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/BenchMap.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/NameFileWriter.h"

namespace {

constexpr uint32_t kSide = 317;  // cells per side: 100,489 elements
constexpr int32_t kCell = 100;   // file units (0.001 degree)
constexpr uint32_t kScreenCells = 24;  // about 0.24 x 0.24 degrees: a screen at street zoom

struct MemoryElement {
    GeoRect rect;
    uint16_t typeCode;
    std::vector<GeoPoint> points;
};

using benchfiles::WriteBytes;

// Holds the same elements twice, once in a generated map and once decoded in memory_, plus the
// query rectangles. Both benchmark sides must see equal data, so a change to the geometry or type
// codes has to go into both.
class MapFixture {
public:
    MapFixture() {
        const auto cells = benchfiles::MortonOrderedCells(kSide);
        testsupport::ElementStoreWriter w;
        w.pageSize = 4096;
        w.mapKind = 1;  // no area database: the map opens without its optional files
        for (auto [cx, cy] : cells) {
            const int32_t x = static_cast<int32_t>(cx) * kCell;
            const int32_t y = static_cast<int32_t>(cy) * kCell;
            // The line stays 10 or more units inside its 100-unit cell, so elements of
            // neighbouring cells never touch.
            const std::vector<std::pair<int32_t, int32_t>> pts = {
                {x + 10, y + 10}, {x + 60, y + 20}, {x + 70, y + 80}, {x + 20, y + 90}};
            // Codes run from 0 to 39 along the diagonals, so the range 0 to 10 picks about a
            // quarter of the elements.
            const auto code = static_cast<uint16_t>((cx + cy) % 40);
            w.elements.push_back(testsupport::Polyline(pts, code));
            // The rectangle is the bounding box of the four points, scaled by 1e-5 from file
            // units. Cell (3, 2) starts at (300, 200) and gives 0.0031, 0.0021, 0.0037, 0.0029
            // with code 5.
            MemoryElement m{{(x + 10) * 1e-5f, (y + 10) * 1e-5f, (x + 70) * 1e-5f, (y + 90) * 1e-5f}, code, {}};
            for (auto [px, py] : pts) m.points.push_back({px * 1e-5f, py * 1e-5f});
            memory_.push_back(std::move(m));
        }
        const testsupport::ElementStoreFiles files = w.Build();
        testsupport::NameFileWriter names;
        names.Add("Hauptstr./B27");
        map_.Open(files, names.Build());
        std::mt19937 rng(11);
        for (int i = 0; i < 256; ++i) {
            // The remainder is at most 292, and 292 + 24 = 316 stays within the 317 cells, so no
            // rectangle leaves the map. Its edges lie on cell borders with a side of 24 * 100 *
            // 1e-5 = 0.024, so it holds 24 * 24 = 576 elements before any filter on codes.
            const float x = static_cast<float>(rng() % (kSide - kScreenCells)) * kCell * 1e-5f;
            const float y = static_cast<float>(rng() % (kSide - kScreenCells)) * kCell * 1e-5f;
            const float side = kScreenCells * kCell * 1e-5f;
            screens_.push_back({x, y, x + side, y + side});
        }
    }
    benchfiles::BenchMap map_;
    // Bound while map_ is being set up and before Open runs, so it must stay declared after map_.
    MapDatabase& database_ = map_.Database();
    std::vector<MemoryElement> memory_;
    std::vector<GeoRect> screens_;
};

// The map is built on the first call. The run functions make that call before their loops, which
// keeps the building out of the timing.
MapFixture& Shared() {
    static MapFixture fixture;
    return fixture;
}

int64_t WalkDatabase(const GeoRect& rect, int32_t codeFrom, int32_t codeTo) {
    IElementIteratorPtr it = Shared().database_.GetElements(rect, codeFrom, codeTo);
    int64_t count = 0;
    float sum = 0;
    // The iterator already stands on its first element when valid, so the loop reads Current
    // before it calls Next.
    for (bool more = it->IsValid(); more; more = it->Next()) {
        IMapElementPtr element = it->Current();
        // Reading the last point makes the walk touch the geometry, as FilterMemory does with
        // points.back(). It needs at least one point per element; the fixture gives each four.
        sum += element->GetPoint(element->GetPointCount() - 1).x;
        ++count;
    }
    benchmark::DoNotOptimize(sum);
    return count;
}

int64_t FilterMemory(const GeoRect& r, int32_t codeFrom, int32_t codeTo) {
    int64_t count = 0;
    float sum = 0;
    for (const MemoryElement& e : Shared().memory_) {
        // Rectangles that only touch count as overlapping; an element is skipped when it lies
        // wholly to one side on either axis.
        if (e.rect.x1 < r.x0 || e.rect.x0 > r.x1 || e.rect.y1 < r.y0 || e.rect.y0 > r.y1) continue;
        // The code range is half open, and an empty one switches the filter off: 5, 5 lets all
        // codes through, while 0, 10 keeps 0 to 9.
        if (codeFrom < codeTo && (e.typeCode < codeFrom || e.typeCode >= codeTo)) continue;
        sum += e.points.back().x;
        ++count;
    }
    benchmark::DoNotOptimize(sum);
    return count;
}

// Takes the counter values from before the loop, because the shared store keeps counting across
// benchmarks. If requests went from 400 to 1000 and hits from 350 to 890, the rate is 540 / 600 =
// 0.9. With no requests it reports 0 rather than dividing by zero.
void ReportCaches(benchmark::State& state, uint32_t indexRequests, uint32_t indexHits, uint32_t dataRequests,
                  uint32_t dataHits) {
    const ElementStore& store = Shared().database_.GetElementStore();
    const double index = store.GetIndexCache().GetRequests() - indexRequests;
    const double data = store.GetDataCache().GetRequests() - dataRequests;
    state.counters["index_hit_rate"] = index > 0 ? (store.GetIndexCache().GetHits() - indexHits) / index : 0;
    state.counters["data_hit_rate"] = data > 0 ? (store.GetDataCache().GetHits() - dataHits) / data : 0;
}

void RunDatabase(benchmark::State& state, int32_t codeFrom, int32_t codeTo) {
    const auto& screens = Shared().screens_;
    ElementStore& store = Shared().database_.GetElementStore();
    const uint32_t indexRequests = store.GetIndexCache().GetRequests();
    const uint32_t indexHits = store.GetIndexCache().GetHits();
    const uint32_t dataRequests = store.GetDataCache().GetRequests();
    const uint32_t dataHits = store.GetDataCache().GetHits();
    size_t i = 0;
    int64_t items = 0;
    // The mask wraps the index after 255, which works because the fixture makes exactly 256
    // rectangles, a power of two.
    for (auto _ : state) items += WalkDatabase(screens[i++ & 255], codeFrom, codeTo);
    // Items are the elements found, so the rate is elements per second, while the time per
    // iteration is that of one whole screen.
    state.SetItemsProcessed(items);
    ReportCaches(state, indexRequests, indexHits, dataRequests, dataHits);
}

// Each round scans all 100,489 elements whatever the rectangle, so fewer matches mean a higher
// cost per item.
void RunMemory(benchmark::State& state, int32_t codeFrom, int32_t codeTo) {
    const auto& screens = Shared().screens_;
    size_t i = 0;
    int64_t items = 0;
    for (auto _ : state) items += FilterMemory(screens[i++ & 255], codeFrom, codeTo);
    state.SetItemsProcessed(items);
}

void BM_GetElementsScreen(benchmark::State& state) { RunDatabase(state, 5, 5); }
BENCHMARK(BM_GetElementsScreen);

void BM_MemoryFilterScreen(benchmark::State& state) { RunMemory(state, 5, 5); }
BENCHMARK(BM_MemoryFilterScreen);

void BM_GetElementsScreenCodes(benchmark::State& state) { RunDatabase(state, 0, 10); }
BENCHMARK(BM_GetElementsScreenCodes);

void BM_MemoryFilterScreenCodes(benchmark::State& state) { RunMemory(state, 0, 10); }
BENCHMARK(BM_MemoryFilterScreenCodes);

}  // namespace
