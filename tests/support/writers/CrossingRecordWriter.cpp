/*
 * Packs crossing points into a record whose words combine numbers with flag bits; AreaListWords
 * prepares the lists that the points carry.
 */
#include "tests/support/writers/CrossingRecordWriter.h"

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/PackedIdListWriter.h"

namespace testsupport {

std::vector<uint32_t> AreaListWords(const std::vector<uint32_t>& areas) {
    if (areas.empty()) return {0xFFFFFFFFu};
    std::vector<uint32_t> words = areas;
    // The list has no count, so the top bit marks its end: areas 7 and 9 become 7 and 0x80000009.
    words.back() |= 0x80000000u;
    return words;
}

std::vector<uint8_t> EncodeCrossingRecord(bool withAreaLists, const std::vector<CrossingPoint>& points,
                                          int pointCount) {
    ByteWriter out;
    // An override changes the stated count alone; every given point is still written.
    const auto count = static_cast<uint16_t>(pointCount < 0 ? points.size() : static_cast<size_t>(pointCount));
    out.U16(static_cast<uint16_t>((count & 0x7FFF) | (withAreaLists ? 0x8000 : 0)));
    for (const CrossingPoint& point : points) {
        // Widths 1 to 4 are stored as 0 to 3 in the top two bits.
        out.U32((point.element & 0x0FFFFFFFu) | (point.firstBelowSecond ? 1u << 28 : 0) |
                (point.firstNotBelowSecond ? 1u << 29 : 0) | static_cast<uint32_t>(point.deltaWidth - 1) << 30);
        PutStreetField(out, point.delta, point.deltaWidth);
        if (withAreaLists) {
            for (uint32_t word : point.areaWords) out.U32(word);
        }
    }
    return out.Data();
}

}  // namespace testsupport
