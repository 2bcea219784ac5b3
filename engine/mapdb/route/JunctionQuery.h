#pragma once
// A junction of a route: which roads leave it and which of them may be taken.
#include <cstdint>
#include <list>

#include "engine/mapdb/network/GraphAddress.h"
#include "foundation/geo/GeoPoint.h"

struct SideRoadEntry {
    GeoPoint position;
    int32_t linkId = 0;
    int32_t reserved[2] = {0, 0};
    uint32_t attributes = 0;
};

struct JunctionQuery {
    GeoPoint position;
    GraphAddress node;  // page 0xFFFF: found from the entry link
    int32_t word = 0;
    int16_t level = 0;
    int32_t entryLinkId = -1;
    int32_t exitLinkId = -1;
    NodeRef exitTarget;  // out
    std::list<SideRoadEntry> allowed;    // out
    std::list<SideRoadEntry> forbidden;  // out
};

// The junction that a link leaves: its position, the link and its attribute word.
using TurnInfo = SideRoadEntry;
