#pragma once
// A POI overmap attached to a map: its number (0..15), its POI type index (null when
// absent) and its map.
#include "engine/mapdb/poisearch/Forward.h"

class PoiOvermap {
public:
    virtual ~PoiOvermap() = default;
    virtual int GetNumber() const = 0;
    virtual const PoiTypeIndex* GetTypeIndex() const = 0;
    virtual PoiMapSource* GetMap() = 0;
};
