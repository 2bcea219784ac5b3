/*
 * Loads a character table in which each entry carries a bit set of the characters that may follow
 * it, and answers which child character belongs to a position. Lookups use binary search in signed
 * byte order, so 0x80 to 0xFF sort before 0x00 and the table must be stored that way. A character
 * not in the table counts as having the whole alphabet as successors.
 */
#include "engine/addressdb/nameindex/PrefixAlphabet.h"

#include <algorithm>

#include "foundation/util/ByteReader.h"

namespace {

constexpr uint32_t kMaxAlphabetEntries = 256;

bool AlphabetOrderLess(uint8_t a, uint8_t b) { return static_cast<int8_t>(a) < static_cast<int8_t>(b); }

}  // namespace

bool PrefixAlphabet::Parse(const uint8_t* data, uint32_t size) {
    chars_.clear();
    successors_.clear();
    if (size == 0) return true;
    ByteReader in(data, size);
    uint32_t count = 0;
    if (!in.ReadU32LE(count) || count > kMaxAlphabetEntries) return false;
    const uint32_t setBytes = (count + 7) / 8;
    // Ten entries need 2 set bytes each, so 10 * 3 + 4 = 34 bytes; this check covers the reads
    // below.
    if (uint64_t{count} * (1 + setBytes) + 4 > size) return false;
    chars_.resize(count);
    successors_.resize(count);
    for (uint32_t e = 0; e < count; ++e) {
        (void)in.ReadU8(chars_[e]);
        const uint8_t* set = in.Take(setBytes);
        for (uint32_t j = 0; j < count; ++j) {
            if (set[j / 8] & (0x80u >> (j % 8))) successors_[e].push_back(j);
        }
    }
    return true;
}

int32_t PrefixAlphabet::Find(uint8_t c) const {
    const auto it = std::lower_bound(chars_.begin(), chars_.end(), c, AlphabetOrderLess);
    return it != chars_.end() && *it == c ? static_cast<int32_t>(it - chars_.begin()) : -1;
}

uint32_t PrefixAlphabet::SuccessorCount(uint8_t c) const {
    const int32_t e = Find(c);
    return e < 0 ? Size() : static_cast<uint32_t>(successors_[e].size());
}

uint8_t PrefixAlphabet::ChildCharacter(uint8_t c, uint32_t j) const {
    const int32_t e = Find(c);
    if (e < 0) return j < Size() ? chars_[j] : 0;
    const auto& next = successors_[e];
    return j < next.size() ? chars_[next[j]] : 0;
}
