#pragma once
// Where the visible area lies in the world, for scroll bars: one word per axis, the
// position in the low 16 bits and the extent in the high 16 bits, both in 1/32767 of the
// world's width (horizontal) or height (vertical, measured from the north edge).
#include <cstdint>

struct ViewScrollInfo {
    uint32_t horizontal = 0;
    uint32_t vertical = 0;

    bool operator==(const ViewScrollInfo&) const = default;

    static uint32_t Pack(int32_t position, int32_t extent) {
        return (static_cast<uint32_t>(extent) & 0xFFFFu) << 16 | (static_cast<uint32_t>(position) & 0xFFFFu);
    }
    static uint16_t Position(uint32_t word) { return static_cast<uint16_t>(word & 0xFFFFu); }
    static uint16_t Extent(uint32_t word) { return static_cast<uint16_t>(word >> 16); }
};
