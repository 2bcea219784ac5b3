#include "engine/mapdb/route/FlipAttributeDirection.h"

uint32_t FlipAttributeDirection(uint32_t word) {
    // Bits 12-23: exchange each pair of neighbours.
    const uint32_t pairs = word & 0x00FFF000u;
    const uint32_t swapped = ((pairs & 0x00555000u) << 1) | ((pairs & 0x00AAA000u) >> 1);
    uint32_t out = (word & ~0x00FFF000u) | swapped;
    out ^= 1u << 27;
    const uint32_t direction = (out >> 9) & 3u;
    if (direction == 1 || direction == 3) out = (out & ~(3u << 9)) | ((4u - direction) << 9);
    return out;
}
