/*
 * Serves one list of elements as everything a map matcher asks for: rectangle and id lookups, a
 * road graph, a route cursor, and records for a mini map folder. The source and the graph share
 * the list and the query counters with the fixture, so elements added or changed later also show
 * in sources and graphs already handed out, and the test can read how often they were asked. A
 * route is worked out when it is requested and keeps its own copies, as do the single elements the
 * source returns, so neither follows later changes.
 */
#include "tests/support/MatchMapFixture.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/positioning/matcher/IMapElementSource.h"
#include "engine/positioning/matcher/IRoadGraph.h"
#include "engine/positioning/matcher/IRouteItemCursor.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/support/MiniMapFolder.h"

namespace testsupport {

namespace {

constexpr uint32_t kDirectionMask = 3u << 9;

// Only the low two bits of the code count: 1 becomes 0x200 and 3 becomes 0x600.
uint32_t DirectionAttributes(int32_t code) { return (static_cast<uint32_t>(code) & 3u) << 9; }

// Swaps the one-way codes 1 and 3 and keeps 0, 2 and all other attribute bits: 0x200 becomes 0x600
// and back. Route() needs this because a one-way code is relative to the point order, which it
// reverses as well.
uint32_t FlipDirection(uint32_t attributes) {
    const uint32_t code = attributes >> 9 & 3u;
    const uint32_t flipped = code == 1 ? 3 : code == 3 ? 1 : code;
    return (attributes & ~kDirectionMask) | flipped << 9;
}

// Holds its own copy of the record, because the fixture's vector may move its contents when
// another element is added.
class FakeElement : public IMapElement {
public:
    explicit FakeElement(const MatchMapElement& e) : e_(e) {}

    int32_t GetId() const override { return e_.id; }
    uint8_t GetTypeByte() const override { return 'l'; }
    int GetShapeClass() const override { return 0; }
    GeoRect GetBounds() const override {
        if (e_.points.empty()) return GeoRect{};
        // Starts from the first point, not from a default rectangle, whose own coordinates could
        // stretch the box.
        GeoRect r{e_.points[0].x, e_.points[0].y, e_.points[0].x, e_.points[0].y};
        for (const GeoPoint& p : e_.points) {
            r.x0 = std::min(r.x0, p.x);
            r.y0 = std::min(r.y0, p.y);
            r.x1 = std::max(r.x1, p.x);
            r.y1 = std::max(r.y1, p.y);
        }
        return r;
    }
    int GetPointCount() const override { return static_cast<int>(e_.points.size()); }
    // An index outside the points throws std::out_of_range.
    GeoPoint GetPoint(int i) const override { return e_.points.at(static_cast<size_t>(i)); }
    uint16_t GetTypeCode() const override { return e_.typeCode; }
    uint32_t GetAttributes() const override { return e_.attributes; }
    const wchar_t* GetName() override { return L""; }
    std::vector<int32_t> GetAreas(int) override { return {}; }
    const wchar_t* GetPostalCode() override { return L""; }
    bool GetDisplayNames(std::vector<std::wstring>&) override { return false; }
    bool GetRoadNumbers(std::vector<std::wstring>&) override { return false; }
    bool GetAllNames(std::vector<std::wstring>&) override { return false; }
    bool GetPoints(std::vector<GeoPoint>& out) override {
        out = e_.points;
        return !out.empty();
    }
    // Adds up the distances between neighbouring points; with fewer than two points the loop does
    // not run and the length is 0.
    double GetLength() override {
        double length = 0.0;
        for (size_t i = 1; i < e_.points.size(); ++i)
            length += GeoDistance(e_.points[i - 1].x, e_.points[i - 1].y, e_.points[i].x, e_.points[i].y);
        return length;
    }
    uint16_t GetCountryCode() override { return 0; }
    uint16_t GetStateNumber() override { return 0; }
    bool GetAreaNames(int, std::vector<std::wstring>&) override { return false; }
    int32_t GetAreaId() override { return 0; }

private:
    MatchMapElement e_;
};

// Stands on the first element from the start, so a caller reads Current() before the first Next().
// With two elements, Next() returns true once and then false, and the index stays at the end from
// there on.
class FakeIterator : public IElementIterator {
public:
    explicit FakeIterator(std::vector<IMapElementPtr> elements) : elements_(std::move(elements)) {}
    bool Next() override {
        if (index_ < elements_.size()) ++index_;
        return IsValid();
    }
    IMapElementPtr Current() const override { return IsValid() ? elements_[index_] : nullptr; }
    bool IsValid() const override { return index_ < elements_.size(); }

private:
    std::vector<IMapElementPtr> elements_;
    size_t index_ = 0;
};

class FakeSource : public IMapElementSource {
public:
    FakeSource(std::shared_ptr<const std::vector<MatchMapElement>> elements, std::shared_ptr<MatchMapQueries> queries)
        : elements_(std::move(elements)), queries_(std::move(queries)) {}

    // As the map database: codeFrom <= code < codeTo, or every code when codeFrom >= codeTo;
    // an element is inside when its box meets the rectangle.
    IElementIteratorPtr GetElements(const GeoRect& rect, int32_t codeFrom, int32_t codeTo) override {
        // Counted before the search, so a query that finds nothing counts too.
        ++queries_->rectQueries;
        std::vector<IMapElementPtr> found;
        for (const MatchMapElement& e : *elements_) {
            // The upper code is exclusive: 1001 to 1100 misses kLastRoadCode, 1001 to 1101
            // includes it.
            const bool codeOk = codeFrom >= codeTo || (e.typeCode >= codeFrom && e.typeCode < codeTo);
            // An element without points has no real box, so it must be dropped before the overlap
            // test.
            if (!codeOk || e.points.empty()) continue;
            if (FakeElement(e).GetBounds().Intersects(rect)) found.push_back(IMapElementPtr(new FakeElement(e)));
        }
        return IElementIteratorPtr(new FakeIterator(std::move(found)));
    }
    // Gives null for an unknown id and for an element marked by LoseOnLookup(), which
    // GetElements() still returns. Failed lookups are counted as well.
    IMapElementPtr GetElement(int32_t elementId) override {
        ++queries_->elementLookups;
        for (const MatchMapElement& e : *elements_)
            if (e.id == elementId && !e.missingOnLookup) return IMapElementPtr(new FakeElement(e));
        return nullptr;
    }

private:
    std::shared_ptr<const std::vector<MatchMapElement>> elements_;
    std::shared_ptr<MatchMapQueries> queries_;
};

// Both ends of the code range are included, and two points are required so that the element has a
// start and an end to use as nodes. Tunnel codes such as 1604 lie outside the range and never
// enter the graph.
bool IsRoad(const MatchMapElement& e) {
    return e.typeCode >= MatchMapFixture::kRoadCode && e.typeCode <= MatchMapFixture::kLastRoadCode && e.points.size() >= 2;
}

class FakeGraph : public IRoadGraph {
public:
    FakeGraph(std::shared_ptr<const std::vector<MatchMapElement>> elements, std::shared_ptr<MatchMapQueries> queries)
        : elements_(std::move(elements)), queries_(std::move(queries)) {}

    // Works in two passes: the first picks one road end as the node, the second collects the roads
    // that touch exactly that point. The links are cleared first, so a failed query leaves them
    // empty.
    bool FindNode(GeoPoint point, float radius, int32_t elementId, std::vector<RoadGraphLink>& links) const override {
        ++queries_->nodeQueries;
        links.clear();
        bool found = false;
        bool foundOnHint = false;
        double best = 0.0;
        GeoPoint node;
        for (const MatchMapElement& e : *elements_) {
            if (!IsRoad(e)) continue;
            for (const GeoPoint& end : {e.points.front(), e.points.back()}) {
                const double d = GeoDistance(point.x, point.y, end.x, end.y);
                // An end exactly at the radius still counts.
                if (d > radius) continue;
                const bool onHint = e.id == elementId;
                // An end of the hinted element beats a nearer end of another one: with radius 10,
                // a hinted end at 8 wins over a foreign end at 3.
                if (found && (foundOnHint && !onHint)) continue;
                // Between ends of equal rank only a strictly nearer one replaces the choice, so a
                // tie keeps the element added first. A hinted end found after a foreign one passes
                // both checks and takes over at any distance within the radius.
                if (found && foundOnHint == onHint && d >= best) continue;
                found = true;
                foundOnHint = onHint;
                best = d;
                node = end;
            }
        }
        if (!found) return false;
        for (const MatchMapElement& e : *elements_) {
            if (!IsRoad(e)) continue;
            // Coordinates are compared exactly, so roads meet only where a test gives them
            // identical points. A closed road that starts and ends at the node is listed twice,
            // once for each end.
            if (e.points.front() == node) links.push_back(RoadGraphLink{e.id, e.linkKind});
            if (e.points.back() == node) links.push_back(RoadGraphLink{e.id, e.linkKind});
        }
        return true;
    }

private:
    std::shared_ptr<const std::vector<MatchMapElement>> elements_;
    std::shared_ptr<MatchMapQueries> queries_;
};

// Attributes and shape are already turned to the driving direction when Route() fills this in, so
// the cursor hands them out unchanged.
struct FakeRouteItem {
    RouteItemRecord record;
    bool reversed = false;
    bool hasShape = false;
    std::vector<GeoPoint> shape;
};

class FakeRoute : public IRouteItemCursor {
public:
    explicit FakeRoute(std::vector<FakeRouteItem> items) : items_(std::move(items)) {}
    bool IsValid() const override { return index_ < items_.size(); }
    RouteItemRecord Current() const override { return IsValid() ? items_[index_].record : RouteItemRecord{}; }
    // Answers only for the item the cursor stands on: after Next(), a record read earlier gets
    // false unless its element id is the same. On false the output is left as it was.
    bool GetShape(const RouteItemRecord& item, std::vector<GeoPoint>& out) override {
        if (!IsValid() || items_[index_].record.elementId != item.elementId || !items_[index_].hasShape) return false;
        out = items_[index_].shape;
        return true;
    }
    bool Next() override {
        if (index_ < items_.size()) ++index_;
        return IsValid();
    }

private:
    std::vector<FakeRouteItem> items_;
    size_t index_ = 0;
};

// Map flags bits 0-1 for a one-way code, as the element store's reader maps them back.
uint32_t FlagsForDirection(uint32_t code) {
    // Indexed by one-way code: two-way code 0 gives both bits (3), code 1 gives 1 and code 3 gives
    // 2.
    static constexpr uint32_t kFlags[4] = {3, 1, 0, 2};
    return kFlags[code & 3u];
}

// Rounds instead of cutting off, since a float degree may lie just below the intended value and
// would lose a unit. 8.5 degrees give 850000.
int32_t FileUnits(float degrees) { return static_cast<int32_t>(std::lround(static_cast<double>(degrees) * 100000.0)); }

}  // namespace

int32_t MatchMapFixture::AddRoad(std::vector<GeoPoint> points, int32_t directionCode, uint16_t typeCode) {
    return AddElement(typeCode, std::move(points), directionCode);
}

int32_t MatchMapFixture::AddElement(uint16_t typeCode, std::vector<GeoPoint> points, int32_t directionCode) {
    // Taken before the element is appended, so the first id is 1. Elements are never removed,
    // which keeps the ids unique.
    const int32_t id = static_cast<int32_t>(elements_->size()) + 1;
    MatchMapElement& e = elements_->emplace_back();
    e.id = id;
    e.typeCode = typeCode;
    e.attributes = DirectionAttributes(directionCode);
    e.points = std::move(points);
    return id;
}

void MatchMapFixture::SetLinkKind(int32_t elementId, int kind) {
    for (MatchMapElement& e : *elements_)
        if (e.id == elementId) e.linkKind = kind;
}

void MatchMapFixture::LoseOnLookup(int32_t elementId) {
    for (MatchMapElement& e : *elements_)
        if (e.id == elementId) e.missingOnLookup = true;
}

IRoadGraphPtr MatchMapFixture::Graph() const { return IRoadGraphPtr(new FakeGraph(elements_, queries_)); }

// Stores just the id; the element is looked up when Route() is called, so it may be added after
// its route item.
void MatchMapFixture::AddRouteItem(int32_t elementId, bool reversed) { route_.push_back({elementId, reversed}); }

IMapElementSourcePtr MatchMapFixture::Source() const {
    return IMapElementSourcePtr(new FakeSource(elements_, queries_));
}

// Resolves every route item against the elements as they are now. An id without element still
// yields an item, with its id set and no shape, so the cursor has as many items as were added.
IRouteItemCursorPtr MatchMapFixture::Route() const {
    std::vector<FakeRouteItem> items;
    for (const RouteItem& r : route_) {
        FakeRouteItem item;
        item.record.elementId = r.elementId;
        item.reversed = r.reversed;
        for (const MatchMapElement& e : *elements_) {
            if (e.id != r.elementId) continue;
            // The flip and the reversal of the points below belong together: doing one without the
            // other would turn the one-way direction around.
            item.record.attributes = r.reversed ? FlipDirection(e.attributes) : e.attributes;
            item.shape = e.points;
            if (r.reversed) std::reverse(item.shape.begin(), item.shape.end());
            item.hasShape = !e.points.empty();
        }
        items.push_back(std::move(item));
    }
    return IRouteItemCursorPtr(new FakeRoute(std::move(items)));
}

// The ids in the folder differ from the fixture's: the store numbers its elements from 128, and a
// new folder already holds three, so fixture id 1 becomes 131 there. Link kinds and lookup losses
// are not written.
void MatchMapFixture::WriteInto(MiniMapFolder& map) const {
    for (const MatchMapElement& e : *elements_) {
        std::vector<std::pair<int32_t, int32_t>> points;
        for (const GeoPoint& p : e.points) points.emplace_back(FileUnits(p.x), FileUnits(p.y));
        ElementDef written = Polyline(points, e.typeCode);
        // The shift leaves higher attribute bits in place; FlagsForDirection() masks them off.
        written.flags = FlagsForDirection(e.attributes >> 9);
        map.elements.elements.push_back(written);
    }
}

}  // namespace testsupport
