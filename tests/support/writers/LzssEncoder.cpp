/*
 * Compresses bytes into literals and back references and packs these into flagged groups of eight.
 * LzssEncode finds matches through hash chains over the input and builds an item list, which
 * LzssWriteItems checks and turns into bytes.
 */
#include "tests/support/writers/LzssEncoder.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr size_t kRingSize = 4096;
constexpr size_t kStartPosition = 4078;
constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 18;
constexpr size_t kHashSize = 1u << 14;
constexpr size_t kMaxChain = 256;
constexpr size_t kNone = SIZE_MAX;

// The first byte shifted by 6 reaches at most 16320, so all three bytes fit the 14-bit table
// index. Different triples may share a slot, so matches are still compared byte by byte.
size_t Hash3(const uint8_t* p) { return ((p[0] << 6) ^ (p[1] << 3) ^ p[2]) & (kHashSize - 1); }

}  // namespace

std::vector<uint8_t> LzssWriteItems(const std::vector<LzssItem>& items) {
    std::vector<uint8_t> out;
    size_t flagAt = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % 8 == 0) {
            // The flag byte's index is kept and its bits are set as items arrive. An index stays
            // valid when the vector grows.
            flagAt = out.size();
            out.push_back(0);
        }
        const LzssItem& item = items[i];
        if (item.literal) {
            out[flagAt] |= static_cast<uint8_t>(1u << (i % 8));
            out.push_back(item.byte);
        } else {
            if (item.ringPosition >= kRingSize || item.length < kMinMatch || item.length > kMaxMatch) {
                throw std::invalid_argument("LZSS reference out of range");
            }
            out.push_back(static_cast<uint8_t>(item.ringPosition & 0xFF));
            // Ring position 0xABC with length 5 becomes BC A2: the high nibble holds the
            // position's top bits, the low one length - 3.
            out.push_back(static_cast<uint8_t>(((item.ringPosition >> 8) << 4) | (item.length - kMinMatch)));
        }
    }
    return out;
}

std::vector<uint8_t> LzssEncode(const uint8_t* data, size_t size) {
    // Matches come from the last 4096 bytes already coded; a reference copies byte by byte
    // through the ring, so a match may overlap the bytes it produces.
    std::vector<size_t> head(kHashSize, kNone);
    std::vector<size_t> prev(size, kNone);
    std::vector<LzssItem> items;
    auto insert = [&](size_t at) {
        if (at + kMinMatch > size) return;
        const size_t h = Hash3(data + at);
        prev[at] = head[h];
        head[h] = at;
    };
    size_t pos = 0;
    while (pos < size) {
        size_t bestLength = 0;
        size_t bestFrom = 0;
        if (pos + kMinMatch <= size) {
            const size_t limit = std::min(kMaxMatch, size - pos);
            size_t candidate = head[Hash3(data + pos)];
            for (size_t chain = 0; candidate != kNone && chain < kMaxChain; ++chain, candidate = prev[candidate]) {
                // Chains run from the newest position to the oldest, so every later candidate
                // would be even farther away.
                if (pos - candidate > kRingSize) break;
                size_t len = 0;
                while (len < limit && data[candidate + len] == data[pos + len]) ++len;
                if (len > bestLength) {
                    bestLength = len;
                    bestFrom = candidate;
                    if (len == limit) break;
                }
            }
        }
        if (bestLength >= kMinMatch) {
            // Input position 0 sits at ring position 4078 and position 18 wraps to 0. For "aaaaaa"
            // the items are the literal a and a reference to 4078 of length 5.
            const auto ring = static_cast<uint16_t>((kStartPosition + bestFrom) % kRingSize);
            items.push_back({false, 0, ring, static_cast<uint8_t>(bestLength)});
            // Positions inside the match are entered too, so later matches can start there.
            for (size_t i = 0; i < bestLength; ++i) insert(pos + i);
            pos += bestLength;
        } else {
            items.push_back({true, data[pos]});
            insert(pos);
            ++pos;
        }
    }
    return LzssWriteItems(items);
}
