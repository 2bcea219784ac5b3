#pragma once
// A snapshot of the shapes of the routes to draw: the map engine's route display list. Never
// changed after construction, so the drawing thread reads it without a lock while the next
// one is being built.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/routing/display/Forward.h"
#include "engine/routing/display/RouteShape.h"

class RouteShapeSet {
public:
    // One shape per route, in order; an entry stays null when its memory cannot be had.
    RouteShapeSet(const std::vector<RouteResult>& routes, bool withShapes);
    // Shapes taken already; null entries end the map's walk over the routes.
    explicit RouteShapeSet(std::vector<RouteShapePtr> shapes) : shapes_(std::move(shapes)) {}

    size_t Count() const { return shapes_.size(); }
    // index below Count(); may be null.
    RouteShapePtr At(size_t index) const { return shapes_[index]; }

private:
    std::vector<RouteShapePtr> shapes_;
};
