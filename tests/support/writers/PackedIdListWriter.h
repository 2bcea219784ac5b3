#pragma once
// Encodes packed id list records of the street files: the header byte (base width - 1, delta
// width - 1, count width, mode), the count, the base, the deltas as given; optionally
// followed by a parallel value list (PagedDataWriter's PackedList).
#include <cstdint>
#include <vector>

namespace testsupport {

class ByteWriter;

// An unsigned little-endian field of 0 to 4 bytes, as every street record stores them.
void PutStreetField(ByteWriter& out, uint32_t value, int width);

struct PackedIdList {
    static constexpr uint8_t kCentred = 0x40;
    static constexpr uint8_t kRunning = 0x80;

    uint8_t mode = kCentred;
    int countWidth = 1;  // 0 to 3
    uint32_t count = 0;
    int baseWidth = 1;   // 1 to 4
    int deltaWidth = 1;  // 1 to 4
    uint32_t base = 0;
    std::vector<uint32_t> deltas;

    std::vector<uint8_t> Encode() const;
    // The header byte alone.
    uint8_t Header() const;
};

// A running list of ascending values with 4-byte deltas.
PackedIdList RunningIdList(const std::vector<uint32_t>& values);
// A chained parallel list (kind 8) of any values, with the zero escape for a decrease.
std::vector<uint8_t> ChainedParallelList(const std::vector<uint32_t>& values);
// A list record followed by its parallel list.
std::vector<uint8_t> WithParallel(const PackedIdList& list, const std::vector<uint8_t>& parallel);

}  // namespace testsupport
