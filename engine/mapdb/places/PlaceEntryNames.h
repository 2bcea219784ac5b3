#pragma once
// The names of a country or state entry from the records of its number in "Countries.fsr"
// or "FederalStates.fsr" (entry number, name code, 64-byte name): the record in the wanted
// language gives the display name, a record with a name code above 99 the second name (and,
// minus 100, the code used when the wanted language has no name).
#include <cstdint>
#include <string>

#include "engine/mapdb/Forward.h"

struct PlaceEntryNames {
    std::wstring displayName;
    std::wstring secondName;
    uint16_t nameCode = 0;
};

// False (out unchanged) when the file holds no record of the number. Without a name in the
// wanted language both names are the second name and the code is its code minus 100 (0
// when there is none either).
[[nodiscard]] bool ReadPlaceEntryNames(const FsrFile& names, uint16_t number, uint16_t wantedCode,
                                       PlaceEntryNames& out);
