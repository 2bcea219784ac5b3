#pragma once
// The POI category table of the search services, as far as the map functionality uses it.
#include <map>

#include "engine/mapdb/functionality/PoiOvermapEntry.h"

class PoiCategoryTable {
public:
    virtual ~PoiCategoryTable() = default;
    virtual void AddOvermap(const PoiOvermapEntryPtr& entry) = 0;
    virtual void RemoveOvermap(const PoiOvermapEntryPtr& entry) = 0;
    // Null when absent.
    virtual PoiOvermapEntryPtr FindOvermap(uint32_t dataKey) = 0;
    // The active overmaps by data key, ascending.
    virtual const std::map<uint32_t, PoiOvermapEntryPtr>& Overmaps() const = 0;
};
