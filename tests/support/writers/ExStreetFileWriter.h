#pragma once
// Writes "ExStreet.stre" in its two layouts, all words 32-bit little-endian.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace testsupport {

// Version 0: a block (key, value, next offset) at each given offset, the file padded to size.
struct ExStreetBlock {
    uint32_t offset = 0;
    uint32_t key = 0;
    uint32_t value = 0;
    uint32_t next = 0;
};
std::vector<uint8_t> ExStreetChainFile(const std::vector<ExStreetBlock>& blocks, size_t size);

// Version 1: the table offset, filler up to it, then the (key, offset) pairs.
std::vector<uint8_t> ExStreetTableFile(const std::vector<std::pair<uint32_t, uint32_t>>& pairs,
                                       uint32_t tableOffset = 4);

}  // namespace testsupport
