#pragma once
// One search area of the POI warner: a rectangle, or the box of a map element, and the
// interesting elements found inside it.
#include <cstdint>
#include <vector>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoRect.h"

class POIWarningArea {
public:
    virtual ~POIWarningArea() = default;

    int32_t elementId = -1;
    std::vector<IMapElementPtr> elements;
    GeoRect rect;
    bool active = false;
    bool loaded = false;
    bool rectangleMode = false;
};
