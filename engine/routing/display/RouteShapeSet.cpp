/*
 * Builds one RouteShape per route, keeping indexes aligned with the input even where an allocation
 * fails.
 */
#include "engine/routing/display/RouteShapeSet.h"

#include <new>

RouteShapeSet::RouteShapeSet(const std::vector<RouteResult>& routes, bool withShapes) {
    shapes_.reserve(routes.size());
    for (const RouteResult& route : routes) {
        shapes_.push_back(RouteShapePtr(new (std::nothrow) RouteShape(route, withShapes)));
    }
}
