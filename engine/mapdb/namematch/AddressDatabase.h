#pragma once
// What the name-index scans and the POI search read of the address database of one map.
// The address database itself comes with its own subsystem; tests give a fake.
#include <vector>

#include "engine/mapdb/poisearch/Forward.h"

class FsrFile;
class ReadWriteLock;

class AddressDatabase {
public:
    virtual ~AddressDatabase() = default;

    // Taken shared around the start of a name-index lookup.
    virtual ReadWriteLock& GetLock() = 0;
    // Keyed record files of names (16-bit or 32-bit key, then the name as text); null or
    // closed when the map has none.
    virtual const FsrFile* GetPrimaryNameIndex() = 0;
    virtual const FsrFile* GetSecondNameIndex() = 0;

    // The map itself, as the POI scans see it; null while no map is open.
    virtual PoiMapSource* GetPoiMap() = 0;
    // The POI overmaps attached to the map, in order.
    virtual const std::vector<PoiOvermap*>& GetPoiOvermaps() = 0;
    // Null when the map has no type index.
    virtual const PoiTypeIndex* GetPoiTypeIndex() = 0;
    // Null when the map has no per-area POI index.
    virtual const AreaPoiIndexTable* GetAreaPoiIndex() = 0;
    // The results of the last POI search; lives as long as the database.
    virtual PoiResultList& GetPoiResults() = 0;
};
