#pragma once
// The map element at or near a position: rectangle queries around the centre of box,
// growing pass by pass (0.0001, 0.0002, 0.0004, ... degrees more on every side) until one
// qualifies or passes run out.
//
// Without a wanted name, the first point element of a pass wins (a point whose type code
// has flag 0x800 wins at once, over everything); lines compete by planar distance only
// while no point has been met. With a wanted name, the first element carrying it wins; if
// none does, the first named point met. Type codes 1100, 1410, 1420, 1500, 1990 and 1991,
// and those in excluded, are never returned.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class IElementSearchMap;

// Returns out: null when nothing qualifies, when map is null, or when the box's centre lies
// outside [x0, x1) x [y0, y1) of the map's bounds. low and high go to the map unchanged.
IMapElementPtr& FindElementNear(IMapElementPtr& out, IElementSearchMap* map, const GeoRect& box,
                                const std::wstring& wantedName, const IntKeyMap& excluded, int32_t low,
                                int32_t high, int32_t passes, bool nameRequired);
IMapElementPtr& FindElementNear(IMapElementPtr& out, IElementSearchMap* map, const GeoRect& box,
                                const std::wstring& wantedName, int32_t low, int32_t high, int32_t passes,
                                bool nameRequired);

// Index i (1 <= i < count) of the end point of the segment nearest to p; later segments
// win ties; 0 for fewer than two points.
int NearestSegmentIndex(GeoPoint p, const std::vector<GeoPoint>& shape);
