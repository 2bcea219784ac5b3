/*
 * Turns a little-endian count and that many four-byte records into a list, refusing a count the
 * remaining bytes cannot hold before the list is sized.
 */
#include "engine/addressdb/nameindex/PrefixCombinations.h"

#include "foundation/util/ByteReader.h"

bool PrefixCombinations::Parse(const uint8_t* data, uint32_t size) {
    entries_.clear();
    ByteReader in(data, size);
    uint32_t count = 0;
    if (size <= 4 || !in.ReadU32LE(count) || count > in.Remaining() / 4) return false;
    entries_.resize(count);
    for (PrefixCombination& c : entries_) {
        (void)(in.ReadU8(c.kind) && in.ReadU8(c.first) && in.ReadU8(c.second) && in.ReadU8(c.third));
    }
    return true;
}
