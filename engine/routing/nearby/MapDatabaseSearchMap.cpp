/*
 * Forwards each call to the map database, which is held by reference and must therefore outlive
 * this object.
 */
#include "engine/routing/nearby/MapDatabaseSearchMap.h"

#include "engine/mapdb/database/MapDatabase.h"

GeoRect MapDatabaseSearchMap::GetBounds() { return database_.GetBounds(); }

IElementIteratorPtr MapDatabaseSearchMap::GetElementsInRect(const GeoRect& rect, int32_t low, int32_t high) {
    return database_.GetElements(rect, low, high);
}

std::wstring MapDatabaseSearchMap::GetAreaName(AreaId id) { return database_.GetAreaName(id); }
