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
    // Rebuilds the table from the main category file and reattaches the overmaps; true when
    // any file loaded. The map side's own uses need neither this nor ReloadNames.
    virtual bool LoadFromFile(const PoiOvermapEntryPtr& /*entry*/) { return false; }
    // Reads the category names again in the current language.
    virtual bool ReloadNames() { return false; }
};
