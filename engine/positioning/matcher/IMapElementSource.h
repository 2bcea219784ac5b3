#pragma once
// Where the matcher's map pieces come from: the map database's rectangle query and its
// element lookup by id. Type codes as the map database takes them: codeFrom <= code <
// codeTo, and codeFrom >= codeTo takes every code.
#include <cstdint>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoRect.h"

class IMapElementSource {
public:
    virtual ~IMapElementSource() = default;
    // Null or an iterator at its end when nothing is there.
    virtual IElementIteratorPtr GetElements(const GeoRect& rect, int32_t codeFrom, int32_t codeTo) = 0;
    // Null when there is no such element.
    virtual IMapElementPtr GetElement(int32_t elementId) = 0;
};
