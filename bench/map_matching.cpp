// The map matcher's time per fix in a dense town grid (about 2,000 road pieces in the
// loaded area) along a 10 Hz drive with receiver noise: without a road graph (400 m area)
// and with one (200 m area and look-ahead paths). No outside matcher does the same job, so
// this is a regression benchmark: compare with the previous build's numbers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <random>
#include <utility>
#include <vector>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/IMapElementSource.h"
#include "engine/positioning/matcher/IRoadGraph.h"
#include "engine/positioning/matcher/JumpCheckRecord.h"
#include "engine/positioning/matcher/MapMatcher.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoOffset.h"

namespace {

// Lays out a square street grid in memory and feeds a MapMatcher one noisy fix per iteration.
// GridSource serves the streets by area and by id; GridGraph, passed in the second variant, serves
// the streets that meet at a crossing. The two agree through element ids, which are positions in
// the grid's list plus one. The grid is static and outlives the matcher, as GridSource refers to
// it rather than copying it. When the fixes run out, the matcher is reset with the clock stopped
// and the drive starts again.
const GeoPoint kCentre{8.5f, 49.5f};
// 61 lines make 60 blocks each way, 1,500 m a side: 61 * 60 * 2 = 7,320 elements, or 29,280 pieces
// at four per block.
constexpr int kLines = 61;        // streets each way
constexpr float kSpacing = 25.0f;  // metres between streets
constexpr int kPiecesPerBlock = 4;
constexpr int kFixes = 600;  // one minute at 10 Hz

// Takes metres from the grid's south-west corner. half is 25 * 60 / 2 = 750, so (750, 750) is
// kCentre and (0, 0) lies 750 m west and 750 m south of it.
GeoPoint GridPoint(float east, float north) {
    const float half = kSpacing * (kLines - 1) / 2.0f;
    return GeoOffsetPointF(kCentre, east - half, north - half);
}

// A street between two neighbouring crossings: horizontal (east) or vertical (north).
class BlockElement : public IMapElement {
public:
    // points must not be empty: the rectangle starts as the first point and grows to take in the
    // rest. The body reads points_ because the parameter has been moved from.
    BlockElement(int32_t id, std::vector<GeoPoint> points) : id_(id), points_(std::move(points)) {
        bounds_ = GeoRect{points_.front().x, points_.front().y, points_.front().x, points_.front().y};
        for (const GeoPoint& p : points_) {
            bounds_.x0 = std::min(bounds_.x0, p.x);
            bounds_.y0 = std::min(bounds_.y0, p.y);
            bounds_.x1 = std::max(bounds_.x1, p.x);
            bounds_.y1 = std::max(bounds_.y1, p.y);
        }
    }
    int32_t GetId() const override { return id_; }
    uint8_t GetTypeByte() const override { return 'l'; }
    int GetShapeClass() const override { return 1; }
    GeoRect GetBounds() const override { return bounds_; }
    int GetPointCount() const override { return static_cast<int>(points_.size()); }
    GeoPoint GetPoint(int i) const override { return points_[static_cast<size_t>(i)]; }
    uint16_t GetTypeCode() const override { return 1001; }
    uint32_t GetAttributes() const override { return 0; }
    const wchar_t* GetName() override { return L""; }
    std::vector<int32_t> GetAreas(int) override { return {}; }
    const wchar_t* GetPostalCode() override { return L""; }
    bool GetDisplayNames(std::vector<std::wstring>&) override { return false; }
    bool GetRoadNumbers(std::vector<std::wstring>&) override { return false; }
    bool GetAllNames(std::vector<std::wstring>&) override { return false; }
    bool GetPoints(std::vector<GeoPoint>& out) override {
        out = points_;
        return true;
    }
    double GetLength() override { return kSpacing; }
    uint16_t GetCountryCode() override { return 0; }
    uint16_t GetStateNumber() override { return 0; }
    bool GetAreaNames(int, std::vector<std::wstring>&) override { return false; }
    int32_t GetAreaId() override { return 0; }

private:
    int32_t id_;
    std::vector<GeoPoint> points_;
    GeoRect bounds_;
};

class ListIterator : public IElementIterator {
public:
    explicit ListIterator(std::vector<IMapElementPtr> elements) : elements_(std::move(elements)) {}
    // The iterator starts on its first element, so Current is read before the first Next. With
    // three elements Next returns true twice and then false; with none, IsValid is false from the
    // start.
    bool Next() override { return ++index_ < elements_.size(); }
    IMapElementPtr Current() const override { return index_ < elements_.size() ? elements_[index_] : nullptr; }
    bool IsValid() const override { return index_ < elements_.size(); }

private:
    std::vector<IMapElementPtr> elements_;
    size_t index_ = 0;
};

// Element ids: 1 + (line * (kLines - 1) + block) * 2 + (0 east, 1 north).
struct Grid {
    std::vector<IMapElementPtr> elements;
    Grid() {
        for (int line = 0; line < kLines; ++line) {
            for (int block = 0; block + 1 < kLines; ++block) {
                for (int dir = 0; dir < 2; ++dir) {
                    std::vector<GeoPoint> points;
                    for (int k = 0; k <= kPiecesPerBlock; ++k) {
                        // At k = 4 the sum is exactly the next block's start: block 2 gives 25 *
                        // (2 + 1) = 75, as block 3 does at k = 0. Elements that meet at a crossing
                        // therefore have bit-identical end points there, which GridGraph's exact
                        // lookup depends on.
                        const float along = kSpacing * (static_cast<float>(block) + static_cast<float>(k) / kPiecesPerBlock);
                        const float across = kSpacing * static_cast<float>(line);
                        points.push_back(dir == 0 ? GridPoint(along, across) : GridPoint(across, along));
                    }
                    const auto id = static_cast<int32_t>(elements.size()) + 1;
                    elements.push_back(IMapElementPtr(new BlockElement(id, std::move(points))));
                }
            }
        }
    }
};

class GridSource : public IMapElementSource {
public:
    explicit GridSource(const Grid& grid) : grid_(grid) {}
    // Scans the whole list on each call that passes the code test, and that cost counts towards a
    // fix when Match asks for an area. The upper code is ignored; a codeFrom above 1001, the code
    // BlockElement reports, yields an empty iterator.
    IElementIteratorPtr GetElements(const GeoRect& rect, int32_t codeFrom, int32_t) override {
        std::vector<IMapElementPtr> found;
        if (codeFrom <= 1001)
            for (const IMapElementPtr& e : grid_.elements)
                if (e->GetBounds().Intersects(rect)) found.push_back(e);
        return IElementIteratorPtr(new ListIterator(std::move(found)));
    }
    IMapElementPtr GetElement(int32_t id) override {
        return id >= 1 && static_cast<size_t>(id) <= grid_.elements.size() ? grid_.elements[static_cast<size_t>(id - 1)]
                                                                          : nullptr;
    }

private:
    const Grid& grid_;
};

// Crossings of the grid, looked up by their exact position (the matcher asks at element
// ends), else by distance.
class GridGraph : public IRoadGraph {
public:
    // Each element is entered at both its ends, point 0 and point 4. A crossing inside the grid
    // thus collects four links, one on an edge three and a corner two.
    explicit GridGraph(const Grid& grid) {
        for (const IMapElementPtr& e : grid.elements)
            for (const GeoPoint end : {e->GetPoint(0), e->GetPoint(kPiecesPerBlock)})
                nodes_[Key(end)].push_back(RoadGraphLink{e->GetId(), 0}), positions_[Key(end)] = end;
    }
    bool FindNode(GeoPoint point, float radius, int32_t, std::vector<RoadGraphLink>& links) const override {
        const auto exact = nodes_.find(Key(point));
        if (exact != nodes_.end()) {
            links = exact->second;
            return true;
        }
        // Neighbouring crossings are 25 m apart, so a radius below 12.5 m can reach one at most.
        for (const auto& [key, end] : positions_) {
            if (GeoDistance(point.x, point.y, end.x, end.y) <= radius) {
                links = nodes_.at(key);
                return true;
            }
        }
        links.clear();
        return false;
    }

private:
    // Packs the bit patterns of both floats, x in the high half. Equality is exact, so a point one
    // rounding step away misses and falls to the distance search.
    static uint64_t Key(GeoPoint p) {
        uint32_t x = 0, y = 0;
        std::memcpy(&x, &p.x, 4);
        std::memcpy(&y, &p.y, 4);
        return static_cast<uint64_t>(x) << 32 | y;
    }

    std::unordered_map<uint64_t, std::vector<RoadGraphLink>> nodes_;
    std::unordered_map<uint64_t, GeoPoint> positions_;
};

// Along the middle street, east, at 54 km/h with 10-15 m of slowly turning noise.
std::vector<GpsFix> Drive() {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> turn(-0.1, 0.1);
    std::uniform_real_distribution<double> size(10.0, 15.0);
    std::vector<GpsFix> fixes;
    double angle = 0.0;
    const float middle = kSpacing * (kLines / 2);
    for (int i = 0; i < kFixes; ++i) {
        // The angle changes by at most 0.1 rad per fix, so neighbouring fixes err in much the same
        // direction.
        angle += turn(random);
        const double noise = size(random);
        // 54 km/h is 15 m/s, or 1.5 m in a tenth of a second. Before noise the drive runs from 300
        // m to 1198.5 m, about 300 m inside the grid at both ends.
        const float east = 300.0f + 1.5f * static_cast<float>(i);
        const GeoPoint p = GridPoint(east + static_cast<float>(noise * std::cos(angle)),
                                     middle + static_cast<float>(noise * std::sin(angle)));
        GpsFix f;
        f.longitude = p.x;
        f.latitude = p.y;
        f.positionState = 0;
        f.speed = 54;
        f.speedState = 0;
        f.course = 90;
        f.courseState = 0;
        f.hdop = 1.0f;
        f.utcTime = 1000u + static_cast<uint32_t>(i / 10);
        fixes.push_back(f);
    }
    return fixes;
}

void MatchPerFix(benchmark::State& state) {
    const bool withGraph = state.range(0) != 0;
    // These two are process-wide, so state left by an earlier run has to be cleared before this
    // one starts.
    AreaMetric::Instance().Reset();
    JumpCheckRecord::Instance().Reset();
    static const Grid grid;
    const std::vector<GpsFix> fixes = Drive();
    MapMatcher matcher(IMapElementSourcePtr(new GridSource(grid)),
                       withGraph ? IRoadGraphPtr(new GridGraph(grid)) : IRoadGraphPtr(), 0);
    size_t next = 0;
    std::vector<GpsFix> batch(1);
    for (auto _ : state) {
        // The resets are left out of the timing, but the first Match after them is timed like the
        // others.
        if (next == fixes.size()) {
            state.PauseTiming();
            matcher.Reset();
            JumpCheckRecord::Instance().Reset();
            next = 0;
            state.ResumeTiming();
        }
        batch[0] = fixes[next++];
        benchmark::DoNotOptimize(matcher.Match(batch));
    }
    state.counters["pieces"] = static_cast<double>(matcher.GetArea().GetSegments().size());
}
BENCHMARK(MatchPerFix)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
