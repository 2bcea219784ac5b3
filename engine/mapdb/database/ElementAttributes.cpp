#include "engine/mapdb/database/ElementAttributes.h"

namespace {

// Bits [from, from + count) of value, placed at bit `to`.
uint32_t Move(uint32_t value, int from, int count, int to) {
    return ((value >> from) & ((1u << count) - 1u)) << to;
}

}  // namespace

uint32_t MakeElementAttributes(uint32_t flags) {
    // Direction bits 0-1: 0 -> 2, 1 -> 1, 2 -> 3, 3 -> 0.
    static constexpr uint32_t kDirection[4] = {2, 1, 3, 0};
    return Move(flags, 30, 1, 4) | (kDirection[flags & 3u] << 9) | Move(flags, 19, 1, 11) | Move(flags, 15, 4, 12) |
           Move(flags, 26, 4, 16) | Move(flags, 21, 4, 20) | Move(flags, 31, 1, 24) | Move(flags, 20, 1, 25) |
           Move(flags, 14, 1, 26);
}
