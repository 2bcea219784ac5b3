#pragma once
// One route for the map renderer: the route result and, when asked for, the shapes of its
// items in route order, taken once so the drawing thread never walks the route itself.
#include <vector>

#include "engine/routing/display/RouteShapeItem.h"
#include "engine/routing/result/RouteResult.h"

class RouteShape {
public:
    RouteShape(RouteResult route, bool withShapes);

    const RouteResult& Route() const { return route_; }
    // Empty without shapes or without a route.
    const std::vector<RouteShapeItem>& Items() const { return items_; }

private:
    RouteResult route_;
    std::vector<RouteShapeItem> items_;
};
