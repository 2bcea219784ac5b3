#pragma once
// The links of the route ahead of the vehicle, as block entries for the router: what is
// left of the matched link, then whole route items until the wanted distance is covered.
#include <cstdint>
#include <vector>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/service/BlockCodes.h"
#include "engine/tmc/RouteBlockEntry.h"
#include "foundation/geo/GeoPoint.h"

struct PositionInfo;

// Metres from the matched point to the end of the matched link in the direction of travel.
// The first shape point equal to the link's recorded start means travel along the shape (to
// its last point), one equal to the recorded end travel against it (to its first point);
// 0 when no point matches or the position is not on a link.
double DistanceLeftOnLink(const PositionInfo& position, const std::vector<GeoPoint>& linkShape);

// Entries for the remaining items from the iterator's current one while the distance
// (starting at `alreadyCovered`) stays below `distance`; each blocks its link in both
// directions. The iterator is moved.
std::vector<RouteBlockEntry> CollectBlockAhead(IRouteIterator* remaining, double alreadyCovered, int distance);

