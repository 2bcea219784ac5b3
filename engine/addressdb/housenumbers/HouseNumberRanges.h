#pragma once
// The house numbers of one street element: a numbering scheme per side (or one scheme for
// both sides) and the numbers at the ends of its numbered stretches. Matching gives where
// a wanted number lies along the element; listing gives every number the element covers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/housenumbers/HouseNumber.h"

struct HouseNumberRecord;

// Where a matched number lies: index steps from the element's first end, of count positions
// (steps + 1), on side 0 (left) or 1 (right).
struct HouseNumberPosition {
    uint32_t index = 0;
    uint32_t count = 0;
    uint8_t side = 0;
};

class HouseNumberRanges {
public:
    // 0: the sides are numbered separately; 2 or 4: both together; 3: odd on one side,
    // even on the other.
    uint32_t combinedScheme = 0;
    int32_t leftScheme = 0;
    int32_t rightScheme = 0;
    std::vector<HouseNumber> left;
    std::vector<HouseNumber> right;
    // 1: the numbers stand evenly spread along the element (interpolation by position).
    uint32_t interpolationMode = 1;

    void Reset();
    // From the map database's record: its leading word is the combined scheme, its wide flag
    // the interpolation mode.
    static HouseNumberRanges FromRecord(const HouseNumberRecord& record);

    [[nodiscard]] bool Match(const HouseNumber& wanted, HouseNumberPosition& out) const;
    // Appends the texts of the left side's numbers, then the right side's, and sorts the whole
    // list by character code; whether the list is not empty afterwards.
    bool ListNumbers(std::vector<std::wstring>& out) const;
};
