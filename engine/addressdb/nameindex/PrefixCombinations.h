#pragma once
// The attribute combinations of a prefix tree: each node tells which of them occur among the
// names below it.
#include <cstdint>
#include <vector>

struct PrefixCombination {
    uint8_t kind = 0;  // 0: the name starts with the key
    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t third = 0;  // 0: no third attribute
};

class PrefixCombinations {
public:
    // A count C and C four-byte entries; valid when longer than 4 bytes and at least
    // 4·(C + 1).
    [[nodiscard]] bool Parse(const uint8_t* data, uint32_t size);
    uint32_t Count() const { return static_cast<uint32_t>(entries_.size()); }
    const PrefixCombination& At(uint32_t i) const { return entries_[i]; }

private:
    std::vector<PrefixCombination> entries_;
};
