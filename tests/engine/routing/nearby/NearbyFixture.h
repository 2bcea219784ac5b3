/*
 * Keeps an in-memory map that the tests can search by rectangle. A test adds elements through
 * FakeMap and fills in their names and areas by the returned reference; a query then collects the
 * touching elements into a ListIterator. The query log stays on the map, so tests can check which
 * ranges were asked for and how often.
 */
#pragma once
// Map elements with shapes, type codes, names and areas, and a map that answers rectangle
// queries from them and records every query.
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/routing/nearby/IAreaNameSource.h"
#include "engine/routing/nearby/IElementSearchMap.h"
#include "tests/support/StubMapElement.h"

namespace nearbytest {

class FakeElement final : public testsupport::StubMapElement {
public:
    FakeElement(int32_t id, uint16_t code, int shapeClass, std::vector<GeoPoint> points)
        : StubMapElement(id, code), shapeClass_(shapeClass), points_(std::move(points)) {}

    int GetShapeClass() const override { return shapeClass_; }
    const wchar_t* GetName() override { return primary.empty() ? nullptr : primary.c_str(); }
    std::vector<int32_t> GetAreas(int kind) override {
        const auto it = areas.find(kind);
        return it != areas.end() ? it->second : std::vector<int32_t>{};
    }
    bool GetDisplayNames(std::vector<std::wstring>& out) override { return Give(display, out); }
    bool GetRoadNumbers(std::vector<std::wstring>& out) override { return Give(numbers, out); }
    bool GetAllNames(std::vector<std::wstring>& out) override { return Give(others, out); }
    bool GetPoints(std::vector<GeoPoint>& out) override {
        out = points_;
        return !points_.empty();
    }
    // Checks the points alone, edges included. A line that crosses the rectangle with no point
    // inside it is not a hit.
    bool Touches(const GeoRect& r) const {
        for (const GeoPoint& p : points_) {
            if (p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1) return true;
        }
        return false;
    }

    std::wstring primary;
    std::vector<std::wstring> display;
    std::vector<std::wstring> numbers;
    std::vector<std::wstring> others;
    std::map<int, std::vector<int32_t>> areas;

private:
    // Overwrites out even when there are no names, so nothing from an earlier call stays in it;
    // the result says whether there is a name.
    static bool Give(const std::vector<std::wstring>& names, std::vector<std::wstring>& out) {
        out = names;
        return !names.empty();
    }

    int shapeClass_;
    std::vector<GeoPoint> points_;
};

// Stands on the first element from the start, so a caller reads Current before it calls Next;
// calling Next first would skip that element. With elements A and B, Next gives true once, then
// false, and Current is null from then on.
class ListIterator final : public IElementIterator {
public:
    explicit ListIterator(std::vector<IMapElementPtr> elements) : elements_(std::move(elements)) {}
    bool Next() override { return ++index_ < elements_.size(); }
    IMapElementPtr Current() const override { return IsValid() ? elements_[index_] : IMapElementPtr(); }
    bool IsValid() const override { return index_ < elements_.size(); }

private:
    std::vector<IMapElementPtr> elements_;
    size_t index_ = 0;
};

struct Query {
    GeoRect rect;
    int32_t low;
    int32_t high;
};

// Answers in the order the elements were added, with those having a point in the rectangle.
class FakeMap final : public IElementSearchMap, public IAreaNameSource {
public:
    GeoRect bounds{0.0f, 40.0f, 20.0f, 60.0f};
    std::vector<Query> queries;
    std::map<AreaId, std::wstring> areaNames;

    // The map's counted pointer owns the element, and the element does not move when the list
    // grows, so the reference stays good while the map lives.
    FakeElement& Add(int32_t id, uint16_t code, int shapeClass, std::vector<GeoPoint> points) {
        auto* e = new FakeElement(id, code, shapeClass, std::move(points));
        elements_.emplace_back(IMapElementPtr(e), e);
        return *e;
    }

    GeoRect GetBounds() override { return bounds; }
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t low, int32_t high) override {
        // The type range is only recorded, not applied: elements outside low and high are returned
        // as well.
        queries.push_back({rect, low, high});
        std::vector<IMapElementPtr> hits;
        for (const auto& [ptr, e] : elements_) {
            if (e->Touches(rect)) hits.push_back(ptr);
        }
        return IElementIteratorPtr(new ListIterator(std::move(hits)));
    }
    std::wstring GetAreaName(AreaId id) override {
        const auto it = areaNames.find(id);
        return it != areaNames.end() ? it->second : std::wstring();
    }

private:
    std::vector<std::pair<IMapElementPtr, FakeElement*>> elements_;
};

}  // namespace nearbytest
