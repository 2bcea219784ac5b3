#pragma once
// What the searches around a position ask of the open map: its bounds and the elements in
// a rectangle. The type range goes to the map database as given: low < high takes the
// codes low <= code < high, low >= high every code.
#include <cstdint>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoRect.h"

class IElementSearchMap {
public:
    virtual ~IElementSearchMap() = default;
    // All zeros without an open map.
    virtual GeoRect GetBounds() = 0;
    // Null when nothing can be queried.
    virtual IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t low, int32_t high) = 0;
};
