#pragma once
// The shape of one route item as the route walk gives it, under the item's link id.
#include <cstdint>
#include <vector>

#include "foundation/geo/GeoPoint.h"

struct RouteShapeItem {
    int32_t linkId = 0;
    std::vector<GeoPoint> points;
};
