#include "foundation/sfs/SfsHuffmanTable.h"

#include <cstring>

namespace sfsinflate {

namespace {

constexpr HuftEntry kInvalidEntry{0, kOpInvalid, 0};

void Fill(HuftEntry* entries, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) entries[i] = kInvalidEntry;
}

}  // namespace

HuftResult HuftBuild(const uint8_t* lengths, unsigned n, const HuftAlphabet& alphabet, unsigned wantedRoot,
                     bool buildIncomplete, HuftTable& table) {
    unsigned count[kMaxCodeLength + 1] = {};
    for (unsigned i = 0; i < n; ++i) ++count[lengths[i]];

    unsigned maxLen = kMaxCodeLength;
    while (maxLen > 0 && count[maxLen] == 0) --maxLen;
    if (maxLen == 0) {
        table.needed = 2;
        if (table.capacity < 2) return HuftResult::kTooSmall;
        table.rootBits = 1;
        Fill(table.entries, 0, 2);
        return HuftResult::kOk;
    }
    unsigned minLen = 1;
    while (count[minLen] == 0) ++minLen;
    unsigned root = wantedRoot;
    if (root < minLen) root = minLen;
    if (root > maxLen) root = maxLen;

    int left = 1;
    for (unsigned len = 1; len <= kMaxCodeLength; ++len) {
        left <<= 1;
        left -= static_cast<int>(count[len]);
        if (left < 0) return HuftResult::kOverSubscribed;
    }
    const bool incomplete = left > 0 && !(maxLen == 1 && count[1] == 1);
    if (incomplete && !buildIncomplete) return HuftResult::kIncomplete;

    // Symbols sorted by code length, then by value: the canonical code order.
    unsigned offset[kMaxCodeLength + 2] = {};
    for (unsigned len = 1; len <= kMaxCodeLength; ++len) offset[len + 1] = offset[len] + count[len];
    uint16_t sorted[320];
    for (unsigned sym = 0; sym < n; ++sym) {
        if (lengths[sym] != 0) sorted[offset[lengths[sym]]++] = static_cast<uint16_t>(sym);
    }
    const unsigned codes = offset[kMaxCodeLength + 1];  // after the loop: end of the last length

    // Entries are written only while they fit; past that the layout is only measured, so
    // that the caller can retry with a table of table.needed entries.
    size_t used = size_t{1} << root;
    bool fits = used <= table.capacity;
    HuftEntry* const entries = table.entries;
    // A complete code fills every entry itself; only the gaps of an incomplete one (the
    // lone one-bit code included) need marking invalid first.
    const bool gaps = left > 0;
    if (fits && gaps) Fill(entries, 0, used);
    table.rootBits = root;

    const unsigned rootMask = (1u << root) - 1;
    unsigned huff = 0;      // current code, bit-reversed
    unsigned subLow = ~0u;  // first-level index of the open second-level table
    size_t subStart = 0;
    unsigned subBits = 0;
    unsigned remaining[kMaxCodeLength + 1];
    std::memcpy(remaining, count, sizeof remaining);

    for (unsigned k = 0; k < codes; ++k) {
        const unsigned sym = sorted[k];
        const unsigned len = lengths[sym];
        HuftEntry e;
        e.bits = static_cast<uint8_t>(len);
        if (sym < alphabet.simpleCount) {
            e.op = sym < 256 ? kOpLiteral : kOpEndOfBlock;
            e.value = static_cast<uint16_t>(sym);
        } else {
            e.op = alphabet.extra[sym - alphabet.simpleCount];
            e.value = alphabet.base[sym - alphabet.simpleCount];
        }

        if (len <= root) {
            if (fits) {
                for (unsigned i = huff; i <= rootMask; i += 1u << len) entries[i] = e;
            }
        } else {
            if ((huff & rootMask) != subLow) {
                // Open a second-level table just wide enough for the codes that share
                // this prefix (they come next in canonical order).
                subBits = len - root;
                int room = 1 << subBits;
                while (subBits + root < maxLen) {
                    room -= static_cast<int>(remaining[subBits + root]);
                    if (room <= 0) break;
                    ++subBits;
                    room <<= 1;
                }
                subStart = used;
                used += size_t{1} << subBits;
                fits = fits && used <= table.capacity;
                subLow = huff & rootMask;
                if (fits) {
                    if (gaps) Fill(entries, subStart, used);
                    entries[subLow] = HuftEntry{static_cast<uint8_t>(root), static_cast<uint8_t>(kOpSubtable + subBits),
                                                static_cast<uint16_t>(subStart)};
                }
            }
            if (fits) {
                for (unsigned i = huff >> root; i < (1u << subBits); i += 1u << (len - root)) {
                    entries[subStart + i] = e;
                }
            }
        }
        --remaining[len];

        // Next code of this length in bit-reversed order.
        unsigned incr = 1u << (len - 1);
        while (huff & incr) incr >>= 1;
        huff = incr != 0 ? (huff & (incr - 1)) + incr : 0;
    }
    table.needed = used;
    // Subtable indexes are 16 bits wide; 15-bit codes never need more than that.
    if (!fits || used > 0x10000) return HuftResult::kTooSmall;
    return incomplete ? HuftResult::kIncomplete : HuftResult::kOk;
}

}  // namespace sfsinflate
