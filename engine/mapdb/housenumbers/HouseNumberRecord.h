#pragma once
// House numbers of one street element: the numbering scheme of each side and the numbers at
// the ends of its numbered stretches.
#include <cstdint>
#include <vector>

struct HouseNumberListEntry {
    int32_t number = 0;
    int16_t suffix = 0;  // the record's suffix byte, sign-extended
};

struct HouseNumberRecord {
    uint32_t reserved = 0;
    int32_t leftScheme = 0;
    int32_t rightScheme = 0;
    std::vector<HouseNumberListEntry> left;
    std::vector<HouseNumberListEntry> right;
    // Set when a scheme is above 9; then zero numbers are kept.
    uint32_t wide = 1;

    // The state after a failed lookup.
    void Clear() { *this = HouseNumberRecord(); }
};

// Whether the first (or, for longer lists, the last) stretch of a side spans at most
// maxSpan numbers; only the schemes 2, 3, 4, 12, 13 and 14 are tested.
bool HouseNumberSpanOk(const std::vector<HouseNumberListEntry>& list, int32_t scheme, uint32_t maxSpan);
