#pragma once
// The per-area POI index of a map: one file holding, for each area, a block of POI
// entries, and the table from area id to the block's byte offset. Block: 32-bit count,
// a further 32-bit word unless the header is short, then per entry 16-bit flags, 16-bit
// code, 32-bit POI id, 8-bit name length and the name's bytes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/poisearch/Forward.h"

class AreaPoiIndexTable {
public:
    std::wstring path;
    bool inArchive = false;
    bool shortHeader = false;
    std::map<AreaId, uint32_t> offsets;

    bool Has(AreaId id) const { return offsets.find(id) != offsets.end(); }
};

// Entries of one block in data (the block from its count on): those with flags below 256
// whose code passes the filter, as results. Reading stops at the first entry that does not
// lie whole inside data.
void ParseAreaPoiBlock(const uint8_t* data, size_t size, bool shortHeader, const PoiCategory& filter,
                       PoiResultList& pool, std::vector<PoiResult>& out);
