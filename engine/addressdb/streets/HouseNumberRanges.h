#pragma once
// House-number ranges of the street file "CStreetHN.bin". A street's record holds a 16-bit
// group count and per group a byte D (bits 0-1 area width - 1, bits 2-3 sub-block count), the
// area number and the sub-blocks. A sub-block holds a byte F (bits 0-1 start width - 1, bits
// 2-3 delta width - 1, bits 4-5 count width 0 to 3 where 0 means one range, bit 6 odd numbers,
// bit 7 no lookups), the range count K, the start and 2K - 1 deltas (length, gap, length, ...).
// Ranges are stored halved: n stands for 2n + 1 in an odd sub-block and 2n in an even one.
// Failures are recorded: 18 a record that cannot be read or runs past its page, 17 no room.
#include <cstdint>
#include <vector>

class AreaRecordTable;
class PagedDataFile;

// A half-open interval [from, to) of house numbers of one parity.
struct HouseNumberRange {
    uint32_t from = 0;
    uint32_t to = 0;
    bool operator==(const HouseNumberRange&) const = default;
};

// Every range of every group merged into the sorted, disjoint list of its parity.
[[nodiscard]] bool ReadHouseNumberRanges(PagedDataFile& reader, uint32_t offset, std::vector<HouseNumberRange>& even,
                                         std::vector<HouseNumberRange>& odd);

// The city numbers of the areas whose group has the number, sorted; groupCount the groups.
[[nodiscard]] bool FindHouseNumberAreas(PagedDataFile& reader, AreaRecordTable& areas, uint32_t offset,
                                        uint32_t houseNumber, std::vector<uint32_t>& cities, uint32_t& groupCount);

// Whether the group of the area has the number.
[[nodiscard]] bool GroupHasHouseNumber(PagedDataFile& reader, uint32_t offset, uint32_t houseNumber, uint32_t area,
                                       bool& found);
