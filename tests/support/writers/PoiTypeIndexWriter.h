#pragma once
// Writes POI type index files: keyed record files sorted by the 16-bit type number, each
// record type number (0), code (2), 64-byte name (4), POI id (68), POI class (72).
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct PoiTypeEntry {
    uint16_t typeNumber = 0;
    uint16_t code = 0;
    std::string name;  // at most 63 bytes
    uint32_t id = 0;
    uint16_t poiClass = 0;
};

// The entries are sorted by type number (stable) before writing.
std::vector<uint8_t> BuildPoiTypeIndex(std::vector<PoiTypeEntry> entries);

}  // namespace testsupport
