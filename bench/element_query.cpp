// ElementStore::QueryRect and the walk over its result set (elements handed out per
// second, geometry decoded), against a plain linear scan over the same elements held
// decoded in memory: a small window of about 256 elements and the whole map.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"
#include "tests/support/ElementStoreWriter.h"

namespace {

constexpr uint32_t kSide = 256;  // cells per side: 65536 elements
constexpr int32_t kCell = 100;   // file units

struct MemoryElement {
    GeoRectMicro rect;
    std::vector<GeoPointMicro> points;
};

class StoreFixture {
public:
    StoreFixture() {
        root_ = benchfiles::MakeDeviceRoot();
        const auto cells = benchfiles::MortonOrderedCells(kSide);
        testsupport::ElementStoreWriter w;
        w.pageSize = 4096;
        for (auto [cx, cy] : cells) {
            const int32_t x = static_cast<int32_t>(cx) * kCell;
            const int32_t y = static_cast<int32_t>(cy) * kCell;
            std::vector<std::pair<int32_t, int32_t>> pts = {
                {x + 10, y + 10}, {x + 60, y + 20}, {x + 70, y + 80}, {x + 20, y + 90}};
            w.elements.push_back(testsupport::Polyline(pts));
            MemoryElement m;
            m.rect = {(x + 10) * 10, (y + 10) * 10, (x + 70) * 10, (y + 90) * 10};
            for (auto [px, py] : pts) m.points.push_back({px * 10, py * 10});
            memory_.push_back(std::move(m));
        }
        const testsupport::ElementStoreFiles files = w.Build();
        benchfiles::WriteBytes(root_ + "/map.rid", files.rid);
        benchfiles::WriteBytes(root_ + "/map.dat", files.dat);
        if (!store_.Open(L"\\map", 64, 16)) throw std::runtime_error("cannot open the element store");
        std::mt19937 rng(11);
        for (int i = 0; i < 256; ++i) {
            const int32_t x = static_cast<int32_t>(rng() % (kSide - 16)) * kCell * 10;
            const int32_t y = static_cast<int32_t>(rng() % (kSide - 16)) * kCell * 10;
            windows_.push_back({x, y, x + 16 * kCell * 10, y + 16 * kCell * 10});
        }
    }
    ~StoreFixture() {
        store_.Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    SfsModuleInit guard_;
    std::string root_;
    ElementStore store_;
    std::vector<MemoryElement> memory_;
    std::vector<GeoRectMicro> windows_;
};

StoreFixture& Shared() {
    static StoreFixture fixture;
    return fixture;
}

const GeoRectMicro kWorld{0, 0, kSide* kCell * 10, kSide* kCell * 10};

int64_t WalkQuery(const GeoRectMicro& rect) {
    std::unique_ptr<ElementResultSet> set = Shared().store_.QueryRect(rect);
    int64_t sum = 0;
    for (int i = 0; i < set->GetCount(); ++i) {
        const ElementShape* shape = set->GetElement(i);
        sum += shape->GetPoints()[shape->GetPointCount() - 1].x;
    }
    benchmark::DoNotOptimize(sum);
    return set->GetCount();
}

int64_t ScanMemory(const GeoRectMicro& r) {
    int64_t sum = 0;
    int64_t count = 0;
    for (const MemoryElement& e : Shared().memory_) {
        if (e.rect.x1 < r.x0 || e.rect.x0 > r.x1 || e.rect.y1 < r.y0 || e.rect.y0 > r.y1) continue;
        sum += e.points.back().x;
        ++count;
    }
    benchmark::DoNotOptimize(sum);
    return count;
}

void BM_QueryRectWindow(benchmark::State& state) {
    const auto& windows = Shared().windows_;
    size_t i = 0;
    int64_t items = 0;
    for (auto _ : state) items += WalkQuery(windows[i++ & 255]);
    state.SetItemsProcessed(items);
}
BENCHMARK(BM_QueryRectWindow);

void BM_LinearScanWindow(benchmark::State& state) {
    const auto& windows = Shared().windows_;
    size_t i = 0;
    int64_t items = 0;
    for (auto _ : state) items += ScanMemory(windows[i++ & 255]);
    state.SetItemsProcessed(items);
}
BENCHMARK(BM_LinearScanWindow);

void BM_QueryRectWorld(benchmark::State& state) {
    int64_t items = 0;
    for (auto _ : state) items += WalkQuery(kWorld);
    state.SetItemsProcessed(items);
}
BENCHMARK(BM_QueryRectWorld);

void BM_LinearScanWorld(benchmark::State& state) {
    int64_t items = 0;
    for (auto _ : state) items += ScanMemory(kWorld);
    state.SetItemsProcessed(items);
}
BENCHMARK(BM_LinearScanWorld);

}  // namespace
