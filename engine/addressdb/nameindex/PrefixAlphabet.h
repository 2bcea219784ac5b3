#pragma once
// The alphabet of a prefix tree: its characters, sorted as signed bytes, each with the set
// of characters that can follow it in a stored name.
#include <array>
#include <cstdint>
#include <vector>

class PrefixAlphabet {
public:
    // A count A, then A entries of a character and a successor set of ceil(A / 8) bytes.
    // False when the entries do not fit in the block or A exceeds 256. An empty block is an
    // empty alphabet.
    [[nodiscard]] bool Parse(const uint8_t* data, uint32_t size);

    uint32_t Size() const { return static_cast<uint32_t>(chars_.size()); }
    uint8_t CharAt(uint32_t entry) const { return chars_[entry]; }
    // Entry index of a character, -1 when it is not in the alphabet.
    int32_t Find(uint8_t c) const;
    // The number of child bits of a node with character c.
    uint32_t SuccessorCount(uint8_t c) const;
    // The character of child bit j of a node with character c (j below SuccessorCount).
    uint8_t ChildCharacter(uint8_t c, uint32_t j) const;

private:
    std::vector<uint8_t> chars_;
    std::vector<std::vector<uint32_t>> successors_;  // entry indices per entry, ascending
};
