#pragma once
// The crossing representative file "CStreetCrossReps.bin": per pair of crossing streets a
// 16-bit word W (bits 0-14 point count, bit 15 explicit area lists) and the points. A point is
// a word E (bits 0-27 element X, bit 28 valid when the first street id is below the second,
// bit 29 valid otherwise, bits 30-31 delta width - 1), the delta to the second element and,
// with W bit 15, an area list of words ended by one with bit 31 set (itself an area unless it
// is 0xFFFFFFFF). Without lists a point's areas come from the map.
// Failures are recorded: 18 a record that cannot be read or runs past its page, 17 no room.
#include <cstdint>
#include <vector>

class AreaRecordTable;
class ICrossingAreaSource;
class PagedDataFile;

struct CrossingElementPair {
    uint32_t first = 0;
    uint32_t second = 0;
    bool operator==(const CrossingElementPair&) const = default;
};

// The readers the crossing walk needs besides the file.
struct CrossingSources {
    AreaRecordTable& areas;
    ICrossingAreaSource& map;
};

// The element pairs of the points valid for this order of the two street ids, in file order.
[[nodiscard]] bool ReadCrossingElements(PagedDataFile& reader, CrossingSources sources, uint32_t offset,
                                        uint32_t firstStreet, uint32_t secondStreet,
                                        std::vector<CrossingElementPair>& out);

// The same, only points whose areas include `area`.
[[nodiscard]] bool ReadCrossingElementsInArea(PagedDataFile& reader, CrossingSources sources, uint32_t offset,
                                              uint32_t firstStreet, uint32_t secondStreet, uint32_t area,
                                              std::vector<CrossingElementPair>& out);

// The city numbers of the areas of every valid point, sorted without repeats; areaCount
// counts every area of every valid point.
[[nodiscard]] bool ReadCrossingCities(PagedDataFile& reader, CrossingSources sources, uint32_t offset,
                                      uint32_t firstStreet, uint32_t secondStreet, std::vector<uint32_t>& cities,
                                      uint32_t& areaCount);
