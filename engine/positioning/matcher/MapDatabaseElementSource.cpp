/*
 * Passes both queries unchanged to the referenced map database, so code ranges and results mean
 * what they mean there.
 */
#include "engine/positioning/matcher/MapDatabaseElementSource.h"

#include "engine/mapdb/database/MapDatabase.h"

IElementIteratorPtr MapDatabaseElementSource::GetElements(const GeoRect& rect, int32_t codeFrom, int32_t codeTo) {
    return database_.GetElements(rect, codeFrom, codeTo);
}

IMapElementPtr MapDatabaseElementSource::GetElement(int32_t elementId) { return database_.GetElement(elementId); }
