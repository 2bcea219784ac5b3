#pragma once
// The stretch of road a message covers: from its primary point, extent steps along the
// points' positive offsets (direction 0) or negative offsets (direction 1), with the map
// links of every step and the rectangle around the points reached.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tmc/RouteBlockEntry.h"
#include "foundation/geo/GeoRect.h"

class TmcLocationTable;
struct TmcPoint;

struct TmcLocationChain {
    std::vector<const TmcPoint*> points;  // the primary point first
    std::vector<RouteBlockEntry> links;
    GeoRect rect;
    // The chain ended before its extent: a missing or repeated point, or too many steps.
    bool cutShort = false;
    // Links left out because the message had too many.
    size_t droppedLinks = 0;

    // bothDirections: every step also takes the list of the point it came from; a link in
    // both lists gets direction 2.
    static TmcLocationChain Build(const TmcLocationTable& table, const TmcPoint& primary, unsigned extent,
                                  unsigned direction, bool bothDirections);
};

// The box of a link's map element, in degrees; false when the map does not know the link.
using TmcLinkBounds = std::function<bool(uint32_t linkId, GeoRect& bounds)>;

// The points' box leaves out where the road bends away between them: each link's own box is
// added to rect.
void IncludeLinkBounds(GeoRect& rect, const std::vector<RouteBlockEntry>& links, const TmcLinkBounds& bounds);
