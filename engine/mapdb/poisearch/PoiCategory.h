#pragma once
// The POI category filter of a query: an explicit set of 16-bit codes, or a code range.
// Codes of overmap k lie in k * 4096 + 2048 .. k * 4096 + 4095; the map's own in 0..2047.
#include <cstdint>
#include <vector>

struct PoiCategory {
    int32_t lowestCode = -1;
    int32_t endCode = -1;  // exclusive; -1: no range
    uint32_t compareWord = 0;
    std::vector<uint16_t> codes;
    uint8_t mode = 0;
    uint8_t sortByDistance = 0;

    // Same filter: limits, compared word and the explicit codes in order.
    bool SameFilter(const PoiCategory& other) const;
    bool Passes(uint16_t code) const;
    // overmap -1: the map itself.
    bool IsRelevantFor(int overmap) const;
};

// The element code of an overmap's element: (k << 12) | 0x800 | own code.
inline uint16_t OvermapCode(int overmap, uint16_t code) {
    return static_cast<uint16_t>((static_cast<uint32_t>(overmap) << 12) | 0x800u | (code & 0x7FFu));
}
