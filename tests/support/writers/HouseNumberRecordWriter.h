#pragma once
// Encodes house-number records of "CStreetHN.bin": the 16-bit group count, per group the byte
// D (area width - 1, sub-block count) and the area, per sub-block the byte F (start width - 1,
// delta width - 1, count width, bit 6 odd, bit 7 no lookups), the count K, the start and the
// deltas (length, gap, length, ...), all as given.
#include <cstdint>
#include <vector>

namespace testsupport {

struct HouseNumberSubBlock {
    bool odd = false;
    bool noLookup = false;
    int countWidth = 1;  // 0 to 3; 0 stores no count (one range)
    uint32_t count = 0;
    int startWidth = 1;
    int deltaWidth = 1;
    uint32_t start = 0;
    std::vector<uint32_t> deltas;
};

// A sub-block holding halved ranges [from, to), ascending, with 2-byte fields.
HouseNumberSubBlock HalvedRanges(bool odd, const std::vector<std::pair<uint32_t, uint32_t>>& ranges);
// A sub-block holding exactly the given house numbers of one parity.
HouseNumberSubBlock HouseNumbers(bool odd, const std::vector<uint32_t>& numbers);

struct HouseNumberGroup {
    uint32_t area = 0;
    int areaWidth = 2;
    std::vector<HouseNumberSubBlock> subBlocks;  // up to 3
};

std::vector<uint8_t> EncodeHouseNumberRecord(const std::vector<HouseNumberGroup>& groups);

}  // namespace testsupport
