#pragma once
// A region or postal region of the map: its name in the asked language, the default name,
// its number (or postal-region code) and the language code the name has.
#include <cstdint>
#include <string>

#include "foundation/pointers/RefCntPtr.h"

class MapDatabase;

struct RegionEntry {
    MapDatabase* database = nullptr;
    std::wstring name;
    std::wstring defaultName;
    int32_t number = 0;
    int32_t code = 0;
};

using RegionEntryPtr = quor::RefCntPtr<RegionEntry>;
