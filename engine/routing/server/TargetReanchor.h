#pragma once
// Puts a route through targets back under the vehicle: finds where on the route the vehicle
// is nearest and drops the targets that lie behind it.
#include <vector>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/location/ILocationPart.h"
#include "foundation/geo/GeoPoint.h"

struct NearestRouteItem {
    int index = 0;  // in route order
    GeoPoint point;
};

// The item whose shape passes nearest to p and the nearest point on it; on equal distances
// the later segment wins. `walk` starts at the route's first item and is moved.
NearestRouteItem FindNearestRouteItem(IRouteIterator* walk, GeoPoint p);

// Drops the targets whose links the route passes before item `itemIndex` (in list order, one
// target per matching item), then, of two or more left, those before the one nearest to p.
// `walk` starts at the route's first item and is moved.
void DropPassedTargets(std::vector<ILocationPartPtr>& targets, IRouteIterator* walk, int itemIndex, GeoPoint p);
