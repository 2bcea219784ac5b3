#pragma once
// The map matcher's view of a calculated route, over a walk of the route's elements.
#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/positioning/matcher/IRouteItemCursor.h"

class RouteIteratorCursor final : public IRouteItemCursor {
public:
    explicit RouteIteratorCursor(RouteIteratorPtr walk) : walk_(std::move(walk)) {}

    bool IsValid() const override { return walk_ != nullptr && walk_->IsValid(); }
    RouteItemRecord Current() const override;
    // The element's polyline as the walk completed it, else the walk's shape of it.
    [[nodiscard]] bool GetShape(const RouteItemRecord& item, std::vector<GeoPoint>& out) override;
    bool Next() override { return walk_ != nullptr && walk_->Next(); }

private:
    RouteIteratorPtr walk_;
};
