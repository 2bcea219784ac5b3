#pragma once
// What country and state entries need of the name index that made them. The name index
// belongs to the address database; entries keep a plain pointer to it, so it outlives them.
//
// The name files are paged record files in the layout of the E area tree: a record holds
// its length (16 bits), a zero-terminated text from byte 30 and after the text a list of
// 32-bit file positions of other records. The record at position 0 lists the countries,
// each country record (named by its decimal number) lists its states.
#include <cstdint>

#include "engine/mapdb/Forward.h"
#include "foundation/geo/GeoRectMicro.h"

class INameIndexOwner {
public:
    virtual ~INameIndexOwner() = default;

    // The bounding rectangle of a country; all zero when it is not known. By default the
    // country record of the area database (GetAreaDatabase), all zero without one.
    virtual GeoRectMicro CountryRectangle(uint16_t country) const;
    virtual const AreaDatabase* GetAreaDatabase() const { return nullptr; }

    // Null (or closed) when the index has no such file.
    virtual const AreaTree* GetCountryNameFile() const = 0;
    virtual const AreaTree* GetStateNameFile() const = 0;
    // The 16-byte value (a rectangle) of the state record at a record offset as the
    // entries hand it out (file position x 2); all zero when it cannot be read.
    virtual GeoRectMicro ReadStateRect(int32_t recordOffset) const = 0;
};
