#pragma once
// Identity of an opened map as its "MapInfo.txt" gives it.
#include <string>

struct MapInfoRecord {
    std::wstring name;
    std::wstring mapId;
    std::wstring produced;
    std::wstring provider;
    int coordinateSystem = -1;  // 0 "E", 1 "NA", 2 "EA", else -1
    int byteOrder = -1;         // 0 "LittleEndian", 1 "BigEndian", else -1
};
