/*
 * Turns house numbers of one parity into ranges of halved numbers and packs groups of such
 * sub-blocks into a byte record. HouseNumbers merges neighbours and passes its ranges to
 * HalvedRanges, which stores a start and alternating lengths and gaps. EncodeHouseNumberRecord
 * does not check that count and deltas agree.
 */
#include "tests/support/writers/HouseNumberRecordWriter.h"

#include <stdexcept>

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/PackedIdListWriter.h"

namespace testsupport {

HouseNumberSubBlock HalvedRanges(bool odd, const std::vector<std::pair<uint32_t, uint32_t>>& ranges) {
    HouseNumberSubBlock block;
    block.odd = odd;
    block.count = static_cast<uint32_t>(ranges.size());
    block.startWidth = 2;
    block.deltaWidth = 2;
    block.start = ranges.empty() ? 0 : ranges.front().first;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (i > 0) block.deltas.push_back(ranges[i].first - ranges[i - 1].second);
        block.deltas.push_back(ranges[i].second - ranges[i].first);
    }
    return block;
}

// Numbers must rise without repeats. Even 2, 4 and 10 halve to 1, 2 and 5, giving [1,3) and [5,6),
// so start 1 and deltas 2, 2, 1.
HouseNumberSubBlock HouseNumbers(bool odd, const std::vector<uint32_t>& numbers) {
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    for (uint32_t number : numbers) {
        const uint32_t n = number >> 1;
        if (!ranges.empty() && ranges.back().second == n) {
            ranges.back().second = n + 1;
        } else {
            ranges.push_back({n, n + 1});
        }
    }
    return HalvedRanges(odd, ranges);
}

std::vector<uint8_t> EncodeHouseNumberRecord(const std::vector<HouseNumberGroup>& groups) {
    ByteWriter out;
    out.U16(static_cast<uint16_t>(groups.size()));
    for (const HouseNumberGroup& group : groups) {
        if (group.subBlocks.size() > 3) throw std::invalid_argument("at most 3 sub-blocks");
        // The sub-block count has two bits, hence the limit of 3. Area width 2 with one sub-block
        // gives 1 | 4 = 5.
        out.U8(static_cast<uint8_t>((group.areaWidth - 1) | group.subBlocks.size() << 2));
        PutStreetField(out, group.area, group.areaWidth);
        for (const HouseNumberSubBlock& block : group.subBlocks) {
            out.U8(static_cast<uint8_t>((block.startWidth - 1) | (block.deltaWidth - 1) << 2 |
                                        block.countWidth << 4 | (block.odd ? 0x40 : 0) |
                                        (block.noLookup ? 0x80 : 0)));
            PutStreetField(out, block.count, block.countWidth);
            const uint32_t ranges = block.countWidth == 0 ? 1 : block.count;
            // A stored count of 0 ends the sub-block here, without start or deltas.
            if (ranges == 0) continue;
            PutStreetField(out, block.start, block.startWidth);
            for (uint32_t d : block.deltas) PutStreetField(out, d, block.deltaWidth);
        }
    }
    return out.Data();
}

}  // namespace testsupport
