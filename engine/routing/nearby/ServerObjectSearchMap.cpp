#include "engine/routing/nearby/ServerObjectSearchMap.h"

#include <cstdint>
#include <limits>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/routing/location/IServerObject.h"

GeoRect ServerObjectSearchMap::GetBounds() { return server_.GetBounds(); }

IElementIteratorPtr ServerObjectSearchMap::GetElementsInRect(const GeoRect& rect, int32_t low, int32_t high) {
    // The lowest high means "every code" (low >= high) and has no predecessor.
    if (high == std::numeric_limits<int32_t>::min()) return server_.GetElementsInRect(rect, 0, -1);
    return server_.GetElementsInRect(rect, low, high - 1);
}
