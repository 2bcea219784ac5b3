#pragma once
// The records of one group of a data file, as decoded from the group buffer.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct NameIndexLayout;

struct NameGroupRecord {
    std::string name;  // cut to the maximum name length
    // Third, first and second attribute (three-attribute groups only).
    std::array<uint8_t, 3> attributes{};
    bool noThirdAttribute = false;
    uint32_t value = 0;
};

struct NameGroup {
    std::vector<NameGroupRecord> records;
    // One word per column (feature-word groups only).
    std::vector<uint32_t> featureWords;
};

// Decodes a group of `count` records; false when a name or the values run past the data.
[[nodiscard]] bool DecodeNameGroup(const uint8_t* data, uint32_t size, const NameIndexLayout& layout, uint32_t count,
                                   NameGroup& group);
