// ElementStore::QueryRect and the walk over its result set (elements handed out per
// second, geometry decoded), against a plain linear scan over the same elements held
// decoded in memory: a small window of about 256 elements and the whole map.
// The whole-map scan over decoded elements does no reading or decoding at all, so the
// world is also measured against a fairer peer: a scan that holds the files' bytes in
// memory and decodes every element's points per query (BM_LinearDecodeWorld).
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
#include "engine/mapdb/elements/ElementType.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"
#include "tests/support/writers/ElementStoreWriter.h"

namespace {

// Compares rectangle queries on an element store on disk with scans over the same elements in
// memory. StoreFixture lays out a grid of four-point lines, writes it as store files and keeps
// three things for the peers: the decoded elements, the raw data bytes and the offset of each
// record. WalkQuery, ScanMemory and DecodeMemory each add up the last x coordinate of every hit,
// so that the geometry is really read, and return the number of hits, which the benchmarks report
// as items. The fixture is built on the first call of Shared and only read afterwards.
constexpr uint32_t kSide = 256;  // cells per side: 65536 elements
constexpr int32_t kCell = 100;   // file units
// One file unit is 10 micro units, so a cell is 1000 wide and the world 256000. The same factor
// appears wherever file coordinates become rectangles or points.
const GeoRectMicro kWorldRect{0, 0, kSide* kCell * 10, kSide* kCell * 10};

struct MemoryElement {
    GeoRectMicro rect;
    std::vector<GeoPointMicro> points;
};

class StoreFixture {
public:
    StoreFixture() {
        root_ = benchfiles::MakeDeviceRoot();
        // A Morton curve keeps neighbouring cells mostly close together in the list. The store and
        // memory_ are filled in this same order.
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
            // The box of the four points above, written out by hand, so it has to change with
            // them. Cell 0 gives 100, 100, 700, 900.
            m.rect = {(x + 10) * 10, (y + 10) * 10, (x + 70) * 10, (y + 90) * 10};
            for (auto [px, py] : pts) m.points.push_back({px * 10, py * 10});
            memory_.push_back(std::move(m));
        }
        const testsupport::ElementStoreFiles files = w.Build();
        benchfiles::WriteBytes(root_ + "/map.rid", files.rid);
        benchfiles::WriteBytes(root_ + "/map.dat", files.dat);
        if (!store_.Open(L"\\map", 64, 16)) throw std::runtime_error("cannot open the element store");
        dat_ = files.dat;
        // Where each element's geometry lies, in query order.
        std::unique_ptr<ElementResultSet> all = store_.QueryRect(kWorldRect);
        for (int i = 0; i < all->GetCount(); ++i) {
            // A record can be null; it is skipped, so offsets_ may be shorter than the result set.
            const uint8_t* record = all->GetElementType(i);
            if (record != nullptr) offsets_.push_back(ElementType::FromBytes(record).dataOffset);
        }
        std::mt19937 rng(11);
        for (int i = 0; i < 256; ++i) {
            // The start cell is 0 to 239, so a window of 16 cells ends at cell 255 at the latest,
            // inside the world. An element covers 100 to 700 of its cell's 1000 units in x and 100
            // to 900 in y, so the neighbours outside are not touched and a window hits exactly 16
            // x 16 = 256 elements.
            const int32_t x = static_cast<int32_t>(rng() % (kSide - 16)) * kCell * 10;
            const int32_t y = static_cast<int32_t>(rng() % (kSide - 16)) * kCell * 10;
            windows_.push_back({x, y, x + 16 * kCell * 10, y + 16 * kCell * 10});
        }
    }
    ~StoreFixture() {
        // The store is closed before its files are removed.
        store_.Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Declared before store_, so it is constructed earlier and destroyed later than the store.
    SfsModuleInit guard_;
    std::string root_;
    ElementStore store_;
    std::vector<MemoryElement> memory_;
    std::vector<GeoRectMicro> windows_;
    std::vector<uint8_t> dat_;
    std::vector<uint32_t> offsets_;
};

StoreFixture& Shared() {
    static StoreFixture fixture;
    return fixture;
}

const GeoRectMicro& kWorld = kWorldRect;

int64_t WalkQuery(const GeoRectMicro& rect) {
    std::unique_ptr<ElementResultSet> set = Shared().store_.QueryRect(rect);
    int64_t sum = 0;
    for (int i = 0; i < set->GetCount(); ++i) {
        const ElementShape* shape = set->GetElement(i);
        // Index count - 1 needs at least one point; every line written by the fixture has four.
        sum += shape->GetPoints()[shape->GetPointCount() - 1].x;
    }
    benchmark::DoNotOptimize(sum);
    return set->GetCount();
}

int64_t ScanMemory(const GeoRectMicro& r) {
    int64_t sum = 0;
    int64_t count = 0;
    for (const MemoryElement& e : Shared().memory_) {
        // Boxes that only touch the edge of the rectangle count as hits, here and in DecodeMemory.
        if (e.rect.x1 < r.x0 || e.rect.x0 > r.x1 || e.rect.y1 < r.y0 || e.rect.y0 > r.y1) continue;
        sum += e.points.back().x;
        ++count;
    }
    benchmark::DoNotOptimize(sum);
    return count;
}

// Reads three bytes, low byte first, and copies bit 23 into the top byte to keep the sign: FF FF
// FF becomes -1, FF FF 7F becomes 8388607.
int32_t Widen24(const uint8_t* p) {
    const uint32_t v = p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16);
    return static_cast<int32_t>((v & 0x800000u) != 0 ? v | 0xFF000000u : v);
}

// A plain decoder over the data file's bytes (polylines: count and width, first point,
// delta pairs), with the rectangle test on the decoded box.
int64_t DecodeMemory(const GeoRectMicro& r) {
    const std::vector<uint8_t>& dat = Shared().dat_;
    std::vector<GeoPointMicro> points(ElementStore::kMaxShapePoints);
    int64_t sum = 0;
    int64_t count = 0;
    for (const uint32_t offset : Shared().offsets_) {
        // Eight bytes precede the deltas: two for count and width, then three each for the first x
        // and y.
        if (offset + 8 > dat.size()) continue;
        const uint8_t* p = dat.data() + offset;
        const uint32_t header = p[0] | (p[1] << 8);
        // The count sits above the two width bits: a header of 17 means 4 points with 1 byte per
        // delta. The cap keeps n within the points buffer.
        const uint32_t n = std::min<uint32_t>(header >> 2, ElementStore::kMaxShapePoints);
        const uint32_t width = header & 3u;
        // n == 0 has to be tested first, since n - 1 would wrap around. Four points of width 1
        // need 8 + 6 = 14 bytes.
        if (n == 0 || offset + 8 + 2 * width * (n - 1) > dat.size()) continue;
        GeoPointMicro pt{Widen24(p + 2) * 10, Widen24(p + 5) * 10};
        GeoRectMicro box{pt.x, pt.y, pt.x, pt.y};
        points[0] = pt;
        const uint8_t* d = p + 8;
        for (uint32_t k = 1; k < n; ++k, d += 2 * width) {
            uint32_t dx = 0;
            uint32_t dy = 0;
            for (uint32_t b = 0; b < width; ++b) {
                // Each pair holds all bytes of dx and then all bytes of dy, low byte first.
                dx |= static_cast<uint32_t>(d[b]) << (8 * b);
                dy |= static_cast<uint32_t>(d[width + b]) << (8 * b);
            }
            // Bit 0 is the sign and the rest the size: 100 means +50 file units, 101 means -50,
            // which moves the point by 500 micro units.
            pt.x += ((dx & 1u) ? -static_cast<int32_t>(dx >> 1) : static_cast<int32_t>(dx >> 1)) * 10;
            pt.y += ((dy & 1u) ? -static_cast<int32_t>(dy >> 1) : static_cast<int32_t>(dy >> 1)) * 10;
            points[k] = pt;
            box = {std::min(box.x0, pt.x), std::min(box.y0, pt.y), std::max(box.x1, pt.x), std::max(box.y1, pt.y)};
        }
        // The box is known only after decoding, so elements outside the rectangle cost their full
        // decoding too.
        if (box.x1 < r.x0 || box.x0 > r.x1 || box.y1 < r.y0 || box.y0 > r.y1) continue;
        sum += points[n - 1].x;
        ++count;
    }
    benchmark::DoNotOptimize(sum);
    return count;
}

void BM_QueryRectWindow(benchmark::State& state) {
    const auto& windows = Shared().windows_;
    size_t i = 0;
    int64_t items = 0;
    // The mask works because there are exactly 256 windows; after the last one it starts over with
    // the first.
    for (auto _ : state) items += WalkQuery(windows[i++ & 255]);
    state.SetItemsProcessed(items);
}
BENCHMARK(BM_QueryRectWindow);

void BM_LinearScanWindow(benchmark::State& state) {
    const auto& windows = Shared().windows_;
    size_t i = 0;
    int64_t items = 0;
    // Takes the windows in the same order as BM_QueryRectWindow, so both face the same mix.
    for (auto _ : state) items += ScanMemory(windows[i++ & 255]);
    state.SetItemsProcessed(items);
}
BENCHMARK(BM_LinearScanWindow);

void BM_QueryRectWorld(benchmark::State& state) {
    int64_t items = 0;
    // The rectangle covers the whole grid, so nothing is filtered out and the cost per element
    // dominates.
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

void BM_LinearDecodeWorld(benchmark::State& state) {
    int64_t items = 0;
    for (auto _ : state) items += DecodeMemory(kWorld);
    state.SetItemsProcessed(items);
}
BENCHMARK(BM_LinearDecodeWorld);

}  // namespace
