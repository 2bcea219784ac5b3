#pragma once
// One way the vehicle can continue from the road it was last matched to: the pieces from
// that piece onward, through the next crossings.
#include <cstdint>
#include <vector>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/positioning/matcher/RoadSegment.h"

using LookAheadPath = std::vector<RoadSegment>;

// One element of a path being explored.
struct ElementChainEntry {
    bool forward = true;  // the element's points run in travel direction
    IMapElementPtr element;
    int32_t length = 0;  // whole metres
};
