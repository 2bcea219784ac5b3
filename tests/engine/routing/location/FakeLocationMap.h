#pragma once
// An in-memory map for locations: elements with exact shapes (and optional point lists)
// behind the retrieval handle, with the map's bounds and a record of the rectangles asked.
#include <map>
#include <memory>
#include <vector>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/location/IServerObject.h"
#include "tests/support/StubMapElement.h"

namespace locationtest {

struct FakeRoad {
    std::vector<GeoPoint> shape;
    bool hasShape = true;
    std::vector<GeoPoint> pointList;
    bool hasPointList = false;
};

inline FakeRoad Road(std::vector<GeoPoint> shape, bool hasShape = true, std::vector<GeoPoint> list = {},
                     bool hasList = false) {
    FakeRoad road;
    road.shape = std::move(shape);
    road.hasShape = hasShape;
    road.pointList = std::move(list);
    road.hasPointList = hasList;
    return road;
}

struct FakeMapState {
    std::map<int32_t, FakeRoad> roads;
    GeoRect bounds{-180.0f, -90.0f, 180.0f, 90.0f};
    std::vector<GeoRect> rects;  // asked by GetElementsInRect
    int clones = 0;
    int alive = 0;
};

using FakeElement = testsupport::StubMapElement;

class FakeElementIterator : public IElementIterator {
public:
    explicit FakeElementIterator(std::vector<int32_t> ids) : ids_(std::move(ids)) {}
    bool Next() override { return ++at_ < ids_.size(); }
    IMapElementPtr Current() const override {
        return IsValid() ? IMapElementPtr(new FakeElement(ids_[at_])) : IMapElementPtr();
    }
    bool IsValid() const override { return at_ < ids_.size(); }

private:
    std::vector<int32_t> ids_;
    size_t at_ = 0;
};

class FakeLocationMap : public IServerObject {
public:
    explicit FakeLocationMap(std::shared_ptr<FakeMapState> state) : state_(std::move(state)) { ++state_->alive; }
    ~FakeLocationMap() override { --state_->alive; }

    std::unique_ptr<IServerObject> Clone() const override {
        ++state_->clones;
        return std::make_unique<FakeLocationMap>(state_);
    }
    IMapElementPtr GetElement(int32_t id) override {
        return state_->roads.count(id) ? IMapElementPtr(new FakeElement(id)) : IMapElementPtr();
    }
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t first, int32_t last) override {
        state_->rects.push_back(rect);
        std::vector<int32_t> ids;
        if (first == kFirstRoadKind && last == kLastRoadKind) {
            for (const auto& [id, road] : state_->roads) {
                if (road.hasShape && Intersects(road.shape, rect)) ids.push_back(id);
            }
        }
        return IElementIteratorPtr(new FakeElementIterator(std::move(ids)));
    }
    GeoRect GetBounds() override { return state_->bounds; }
    bool GetShape(IMapElement& element, std::vector<GeoPoint>& points) override {
        const FakeRoad& road = state_->roads.at(element.GetId());
        points = road.shape;
        return road.hasShape;
    }
    bool GetPointList(IMapElement& element, std::vector<GeoPoint>& points) override {
        const FakeRoad& road = state_->roads.at(element.GetId());
        points = road.pointList;
        return road.hasPointList;
    }

private:
    static bool Intersects(const std::vector<GeoPoint>& shape, const GeoRect& rect) {
        if (shape.empty()) return false;
        GeoRect box{shape[0].x, shape[0].y, shape[0].x, shape[0].y};
        for (const GeoPoint& p : shape) {
            box.x0 = std::min(box.x0, p.x);
            box.y0 = std::min(box.y0, p.y);
            box.x1 = std::max(box.x1, p.x);
            box.y1 = std::max(box.y1, p.y);
        }
        return box.Intersects(rect);
    }

    std::shared_ptr<FakeMapState> state_;
};

}  // namespace locationtest
