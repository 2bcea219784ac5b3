// The map database's own searches over a dense generated map of 40,000 overlapping
// elements: FindElementAt (the named element nearest a point among those whose boxes hold
// it), FindAlongRoute (wanted elements within 100 m of a 40-point route) and
// CollectTypeCodesInRect (the typed codes of a screen), each against the plain linear scan
// over the same elements held decoded in memory that one would write instead. The scan
// reads no file: a second row gives the type-code search a store whose caches hold the
// whole map (the map opened a second time, with larger caches), so it too reads no file
// once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/BenchMap.h"
#include "bench/RatioReporter.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/AlongRouteHit.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/PlanarGeometry.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/NameFileWriter.h"

namespace {

constexpr uint32_t kSide = 200;         // cells per side: 40,000 elements
constexpr int32_t kCell = 100;          // file units (0.001 degree)
constexpr int32_t kSpan = 250;          // each box spans 2.5 cells: about six boxes hold a point
constexpr uint32_t kScreenCells = 24;   // about 0.024 degrees: a screen at street zoom
constexpr int kRouteWidth = 100;        // metres
constexpr uint16_t kCodes = 40;
constexpr uint32_t kTypedFlag = 0x4000;
constexpr double kStartDistance = 4000.0;
constexpr double kCloseEnough = 200.0;
constexpr int kWholeIndexPages = 512;  // the index has about 320 pages of 4 KB
constexpr int kWholeDataPages = 64;    // the data about 20 of 32 KB

struct MemoryElement {
    int32_t id;
    GeoRect rect;
    uint16_t typeCode;
    bool typed;
};

class SearchFixture {
public:
    SearchFixture() {
        const auto cells = benchfiles::MortonOrderedCells(kSide);
        testsupport::ElementStoreWriter w;
        w.pageSize = 4096;
        w.mapKind = 1;  // no area database: the map opens without its optional files
        testsupport::NameFileWriter names;
        const int32_t name = names.Add("Hauptstr./B27");
        int32_t id = 128;
        for (auto [cx, cy] : cells) {
            const int32_t x = static_cast<int32_t>(cx) * kCell;
            const int32_t y = static_cast<int32_t>(cy) * kCell;
            const auto code = static_cast<uint16_t>(1 + (cx * 7 + cy * 3) % kCodes);
            testsupport::ElementDef e =
                testsupport::Polyline({{x + 10, y + 10}, {x + kSpan, y + 120}, {x + 60, y + kSpan}}, code);
            e.nameRef = name;
            const bool typed = (cx + cy) % 2 == 0;
            if (typed) e.flags = kTypedFlag;
            w.elements.push_back(e);
            memory_.push_back({id++,
                               {(x + 10) * 1e-5f, (y + 10) * 1e-5f, (x + kSpan) * 1e-5f, (y + kSpan) * 1e-5f},
                               code,
                               typed});
        }
        const testsupport::ElementStoreFiles files = w.Build();
        map_.Open(files, names.Build());
        if (!wholeMap_.OpenMapFile(L"\\map.rid", kWholeIndexPages, kWholeDataPages, false, nullptr)) {
            throw std::runtime_error("cannot open the map a second time");
        }

        std::mt19937 rng(5);
        const float extent = kSide * kCell * 1e-5f;
        for (int i = 0; i < 256; ++i) {
            points_.push_back({static_cast<float>(rng() % 100000) / 100000.0f * extent,
                               static_cast<float>(rng() % 100000) / 100000.0f * extent});
            const float x = static_cast<float>(rng() % (kSide - kScreenCells)) * kCell * 1e-5f;
            const float y = static_cast<float>(rng() % (kSide - kScreenCells)) * kCell * 1e-5f;
            const float side = kScreenCells * kCell * 1e-5f;
            screens_.push_back({x, y, x + side, y + side});
        }
        // A route across the map in 39 legs of about 700 m, wandering north and south.
        std::vector<GeoPoint> route;
        for (int i = 0; i < 40; ++i) {
            const float wobble = static_cast<float>(rng() % 1000) / 1000.0f * 0.004f;
            route.push_back({0.01f + 0.0045f * static_cast<float>(i), 0.09f + wobble});
        }
        routes_.push_back(route);
        for (uint16_t c = 1; c <= 10; ++c) wanted_.insert(c);
    }
    benchfiles::BenchMap map_;
    MapDatabase& database_ = map_.Database();
    // Closed before map_ removes the files.
    FileCachePtr wholeCache_ = FileCache::Create(1024);
    MapDatabase wholeMap_{wholeCache_};
    std::vector<MemoryElement> memory_;
    std::vector<GeoPoint> points_;
    std::vector<GeoRect> screens_;
    std::vector<std::vector<GeoPoint>> routes_;
    IntKeyMap wanted_;
};

SearchFixture& Shared() {
    static SearchFixture fixture;
    return fixture;
}

bool Holds(const GeoRect& r, GeoPoint p) { return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1; }

bool Meets(const GeoRect& a, const GeoRect& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

// The same rule as the database: codes 900-999 and from 1100 on never qualify; every
// element here is named.
int32_t ScanElementAt(GeoPoint p) {
    double best = kStartDistance;
    int32_t result = 0;
    for (const MemoryElement& e : Shared().memory_) {
        if (!Holds(e.rect, p) || (e.typeCode >= 900 && e.typeCode <= 999) || e.typeCode >= 1100) continue;
        const GeoPoint c = e.rect.Center();
        const double d = GeoDistance(p.x, p.y, c.x, c.y);
        if (d < best) {
            best = d;
            result = e.id;
            if (d < kCloseEnough) break;
        }
    }
    return result;
}

// Every wanted element whose centre lies in the route's box widened by the width, measured
// against every segment.
size_t ScanAlongRoute(const std::vector<GeoPoint>& route) {
    GeoRect box{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (const GeoPoint& q : route) {
        box.x0 = std::min(box.x0, q.x);
        box.y0 = std::min(box.y0, q.y);
        box.x1 = std::max(box.x1, q.x);
        box.y1 = std::max(box.y1, q.y);
    }
    box.Inflate(0.0015f, 0.001f);  // 100 m and more at these latitudes
    size_t hits = 0;
    for (const MemoryElement& e : Shared().memory_) {
        if (Shared().wanted_.count(e.typeCode) == 0) continue;
        const GeoPoint c = e.rect.Center();
        if (!Holds(box, c)) continue;
        double best = std::numeric_limits<double>::max();
        for (size_t s = 0; s + 1 < route.size(); ++s) {
            const GeoPoint q = ClosestPointOnSegment(c, route[s], route[s + 1]);
            best = std::min(best, GeoDistance(c.x, c.y, q.x, q.y));
        }
        if (best < kRouteWidth) ++hits;
    }
    return hits;
}

size_t ScanTypeCodes(const GeoRect& r) {
    std::set<int32_t> codes;
    for (const MemoryElement& e : Shared().memory_) {
        if (e.typed && Meets(e.rect, r)) codes.insert(e.typeCode);
    }
    return codes.size();
}

void BM_FindElementAt(benchmark::State& state) {
    const auto& points = Shared().points_;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Shared().database_.FindElementAt(points[i++ & 255]));
}
BENCHMARK(BM_FindElementAt);

void BM_ScanElementAt(benchmark::State& state) {
    const auto& points = Shared().points_;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ScanElementAt(points[i++ & 255]));
}
BENCHMARK(BM_ScanElementAt);

void BM_FindAlongRoute(benchmark::State& state) {
    std::vector<AlongRouteHit> hits;
    for (auto _ : state) {
        hits.clear();
        benchmark::DoNotOptimize(
            Shared().database_.FindAlongRoute(Shared().routes_, kRouteWidth, 2, Shared().wanted_, hits));
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_FindAlongRoute);

void BM_ScanAlongRoute(benchmark::State& state) {
    size_t hits = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hits = ScanAlongRoute(Shared().routes_[0]));
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ScanAlongRoute);

void RunTypeCodes(benchmark::State& state, MapDatabase& database) {
    const auto& screens = Shared().screens_;
    size_t i = 0;
    IntKeyMap codes;
    for (auto _ : state) {
        codes.clear();
        benchmark::DoNotOptimize(database.CollectTypeCodesInRect(codes, screens[i++ & 255]));
    }
}

void BM_CollectTypeCodesInRect(benchmark::State& state) { RunTypeCodes(state, Shared().database_); }
BENCHMARK(BM_CollectTypeCodesInRect);

void BM_CollectTypeCodesInRectCached(benchmark::State& state) { RunTypeCodes(state, Shared().wholeMap_); }
BENCHMARK(BM_CollectTypeCodesInRectCached);

void BM_ScanTypeCodes(benchmark::State& state) {
    const auto& screens = Shared().screens_;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ScanTypeCodes(screens[i++ & 255]));
}
BENCHMARK(BM_ScanTypeCodes);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"element at a point vs linear scan", "BM_FindElementAt", "BM_ScanElementAt"},
                                 {"along a route vs linear scan", "BM_FindAlongRoute", "BM_ScanAlongRoute"},
                                 {"type codes of a screen vs linear scan", "BM_CollectTypeCodesInRect",
                                  "BM_ScanTypeCodes"},
                                 {"type codes, whole map cached vs linear scan", "BM_CollectTypeCodesInRectCached",
                                  "BM_ScanTypeCodes"}});
}
