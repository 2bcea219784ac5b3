#pragma once
// What the side operations of a location need of a calculated route: an iterator over its
// items and each item's shape. The route result adapts to it.
#include <memory>
#include <vector>

#include "foundation/geo/GeoPoint.h"

class LocationRouteIterator {
public:
    virtual ~LocationRouteIterator() = default;
    virtual bool IsValid() const = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    // The current item's shape, consecutive equal points dropped; false when it has none.
    [[nodiscard]] virtual bool GetItemShape(std::vector<GeoPoint>& points) const = 0;
};

class LocationRoute {
public:
    virtual ~LocationRoute() = default;
    // Null when the route has no items.
    virtual std::unique_ptr<LocationRouteIterator> CreateIterator() const = 0;
};
