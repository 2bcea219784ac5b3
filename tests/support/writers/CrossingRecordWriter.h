#pragma once
// Encodes crossing records of "CStreetCrossReps.bin": the 16-bit word W (point count, bit 15
// area lists), per point the word E (element, bit 28, bit 29, delta width - 1), the delta and,
// with area lists, the list words as given.
#include <cstdint>
#include <vector>

namespace testsupport {

struct CrossingPoint {
    uint32_t element = 0;
    uint32_t delta = 0;
    bool firstBelowSecond = true;     // bit 28
    bool firstNotBelowSecond = true;  // bit 29
    int deltaWidth = 1;
    std::vector<uint32_t> areaWords;  // written only for a record with area lists
};

// The words of an area list: bit 31 on the last one, 0xFFFFFFFF alone for an empty list.
std::vector<uint32_t> AreaListWords(const std::vector<uint32_t>& areas);

// pointCount overrides the number of points W states (-1: the points given).
std::vector<uint8_t> EncodeCrossingRecord(bool withAreaLists, const std::vector<CrossingPoint>& points,
                                          int pointCount = -1);

}  // namespace testsupport
