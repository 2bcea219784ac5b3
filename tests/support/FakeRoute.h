#pragma once
// Route results over a plain list of items with known lengths and shapes, for the helpers
// that only walk a route and ask for its item shapes.
#include <cstdint>
#include <list>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/result/RouteResult.h"

namespace testsupport {

struct FakeRouteItem {
    int32_t linkId = 0;
    int32_t length = 0;  // metres
    std::vector<GeoPoint> shape;
};

// The two branch lists at one item's junction.
struct FakeJunctionLinks {
    std::list<SideRoadEntry> allowed;
    std::list<SideRoadEntry> forbidden;
};
using FakeJunctionList = std::vector<FakeJunctionLinks>;

class FakeRouteIterator final : public IRouteIterator {
public:
    // Link shapes answer GetShape for the other roads of junctions, after the items.
    explicit FakeRouteIterator(std::shared_ptr<const std::vector<RouteElement>> items, int index = 0,
                               std::shared_ptr<const FakeJunctionList> links = {},
                               std::shared_ptr<const std::vector<RouteElement>> linkShapes = {})
        : items_(std::move(items)), index_(index), links_(std::move(links)), linkShapes_(std::move(linkShapes)) {}

    bool Next() override {
        ++index_;
        return IsValid();
    }
    bool Previous() override {
        --index_;
        return IsValid();
    }
    const RouteElement* Current() override { return IsValid() ? &(*items_)[static_cast<size_t>(index_)] : &empty_; }
    bool IsValid() const override { return index_ >= 0 && index_ < Count(); }
    // The lists given for the current item; without lists the outputs stay as they are.
    void GetJunctionLinks(std::list<SideRoadEntry>& allowed, std::list<SideRoadEntry>& forbidden) override {
        if (!links_) return;
        allowed.clear();
        forbidden.clear();
        if (!IsValid() || static_cast<size_t>(index_) >= links_->size()) return;
        allowed = (*links_)[static_cast<size_t>(index_)].allowed;
        forbidden = (*links_)[static_cast<size_t>(index_)].forbidden;
    }
    bool GetShape(const RouteShapeKey& key, std::vector<GeoPoint>& out) override {
        out.clear();
        for (const auto* list : {items_.get(), linkShapes_.get()}) {
            if (list == nullptr) continue;
            for (const RouteElement& item : *list) {
                if (item.linkId == key.linkId && item.position == key.point) {
                    out = item.polyline;
                    return true;
                }
            }
        }
        return false;
    }
    RouteIteratorPtr CreateIterator() override {
        return RouteIteratorPtr(new (std::nothrow) FakeRouteIterator(items_, 0, links_, linkShapes_));
    }
    RouteIteratorPtr Clone() override {
        return RouteIteratorPtr(new (std::nothrow) FakeRouteIterator(items_, index_, links_, linkShapes_));
    }
    int Count() const override { return static_cast<int>(items_->size()); }
    const RouteElement* PeekNext() override {
        return index_ + 1 < Count() ? &(*items_)[static_cast<size_t>(index_) + 1] : &empty_;
    }

private:
    std::shared_ptr<const std::vector<RouteElement>> items_;
    int index_;
    std::shared_ptr<const FakeJunctionList> links_;
    std::shared_ptr<const std::vector<RouteElement>> linkShapes_;
    RouteElement empty_;
};

// An element on the link that starts at its first shape point.
inline RouteElement MakeFakeElement(int32_t linkId, int32_t length, int32_t time, std::vector<GeoPoint> shape) {
    RouteElement e;
    e.linkId = linkId;
    e.length = length;
    e.time = time;
    if (!shape.empty()) e.position = shape.front();
    e.polyline = std::move(shape);
    return e;
}

// A result with status 8 holding a route over the items (each item starts at its first
// shape point).
inline RouteResult MakeFakeRouteResult(const std::vector<FakeRouteItem>& items) {
    auto elements = std::make_shared<std::vector<RouteElement>>();
    int32_t total = 0;
    for (const FakeRouteItem& item : items) {
        elements->push_back(MakeFakeElement(item.linkId, item.length, 0, item.shape));
        total += item.length;
    }
    return RouteResult(RouteResult::kRouteAvailable, RouteIteratorPtr(new (std::nothrow) FakeRouteIterator(elements)),
                       total, 0, ILocationPartPtr(), ILocationPartPtr());
}

}  // namespace testsupport
