#pragma once
// LZSS coder for SFS archive blocks: groups of a flag byte (bit 0 first; 1 = literal) and
// eight items; a reference is two bytes b0, b1 with ring position b0 + 256 * (b1 >> 4) and
// length (b1 & 15) + 3. The ring has 4096 bytes, zeroed, and writing starts at 4078.
// The output has no coding byte in front; archive writers add it.
#include <cstddef>
#include <cstdint>
#include <vector>

struct LzssItem {
    bool literal;
    uint8_t byte = 0;          // literal
    uint16_t ringPosition = 0; // reference, 0 to 4095
    uint8_t length = 0;        // reference, 3 to 18
};

// Greedy longest-match coder over the bytes written so far (window of 4096).
std::vector<uint8_t> LzssEncode(const uint8_t* data, size_t size);
inline std::vector<uint8_t> LzssEncode(const std::vector<uint8_t>& data) { return LzssEncode(data.data(), data.size()); }

// Writes the given items as they are, for hand-made and corrupt streams. The last group's
// flag byte covers only the items given; its unused bits are 0.
std::vector<uint8_t> LzssWriteItems(const std::vector<LzssItem>& items);
