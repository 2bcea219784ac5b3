#pragma once
// A complete small map: level file, element store, names file, "MapInfo.txt", area
// database, element types, postal codes and cookie countries, plus any optional files a
// test adds. Written as a plain folder or packed as a ".map" archive. Tests change the
// public members before writing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ElementStoreWriter.h"
#include "tests/support/NameFileWriter.h"

class TempDeviceRoot;

namespace testsupport {

class MiniMapFolder {
public:
    // The map's files are "<baseName>.rid", ".dat" and ".nam"; the level file names
    // "<baseName>.rid" as level 0.
    std::string baseName = "europe";
    ElementStoreWriter elements;
    NameFileWriter names;
    std::string mapInfo;
    std::string levels;
    // Further files by name (optional files, or replacements of the ones above).
    std::map<std::string, std::vector<uint8_t>> extraFiles;
    // Files left out of the map (by name).
    std::vector<std::string> omitted;

    // Name references of the default elements.
    int32_t mainStreetName = -1;
    int32_t marketName = -1;

    // Three default elements: a street (code 3, named), a point (code 7) and an area
    // (code 12), all around 8.5 E, 49.5 N.
    MiniMapFolder();

    std::map<std::string, std::vector<uint8_t>> Files() const;
    // Writes every file into folder (a device path without its final backslash).
    void WriteFolder(const TempDeviceRoot& root, const std::wstring& folder) const;
    std::vector<uint8_t> BuildArchive() const;
};

}  // namespace testsupport
