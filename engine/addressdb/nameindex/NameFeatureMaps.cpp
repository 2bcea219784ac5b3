/*
 * Numbers the features marked in stored bitmaps and looks the numbers up for characters, pairs and
 * trigrams. ReadMaps must succeed before a trigram lookup, since it sets the number at which the
 * keys of ReadTrigramKeys start. The n-gram lookups pass their result through RemapFeature, which
 * changes nothing until SetRemap has supplied columns.
 */
#include "engine/addressdb/nameindex/NameFeatureMaps.h"

#include <algorithm>

#include "foundation/text/CharTables.h"
#include "foundation/util/ByteReader.h"

namespace {

// The fold and group tables are built before any index is opened.
[[maybe_unused]] const bool s_featureMapTables = (CharTables::Init(), true);

constexpr uint32_t kBitmapWords = 8;
constexpr uint32_t kTrigramBase = 0x02000000;

bool ReadFeatureBitmap(ByteReader& in, std::array<uint32_t, kBitmapWords>& bits) {
    for (uint32_t& w : bits) {
        if (!in.ReadU32LE(w)) return false;
    }
    return true;
}

bool FeatureBitSet(const std::array<uint32_t, kBitmapWords>& bits, uint32_t v) { return (bits[v / 32] >> (v % 32)) & 1u; }

}  // namespace

// One counter runs through all maps, so a number depends on the bits set before it and the read
// order is part of the format. After a false return the tables may be partly filled and
// firstTrigram_ is unchanged.
bool NameFeatureMaps::ReadMaps(ByteReader& in) {
    uint32_t next = 1;
    std::array<uint32_t, kBitmapWords> bits{};
    for (auto& map : attributes_) {
        if (!ReadFeatureBitmap(in, bits)) return false;
        for (uint32_t v = 0; v < 256; ++v) map[v] = FeatureBitSet(bits, v) ? next++ : kNoFeature;
    }
    for (PositionTable& t : levels_) {
        if (!ReadFeatureBitmap(in, bits)) return false;
        // Character 0 takes no number even when its bit is set.
        for (uint32_t c = 0; c < 256; ++c) t.unigram[c] = c != 0 && FeatureBitSet(bits, c) ? next++ : kNoFeature;
        std::array<uint32_t, kBitmapWords> rows{};
        std::array<uint32_t, kBitmapWords> columns{};
        if (!ReadFeatureBitmap(in, rows) || !ReadFeatureBitmap(in, columns)) return false;
        int32_t rowCount = 0;
        int32_t columnCount = 0;
        for (uint32_t c = 0; c < 256; ++c) {
            t.row[c] = FeatureBitSet(rows, c) ? rowCount++ : -1;
            t.column[c] = FeatureBitSet(columns, c) ? columnCount++ : -1;
        }
        t.columns = static_cast<uint32_t>(columnCount);
        t.pairs.clear();
        // No pair bitmaps are stored for a level without rows or columns; its empty table makes
        // BigramFeature answer kNoFeature.
        if (rowCount == 0 || columnCount == 0) continue;
        t.pairs.assign(static_cast<size_t>(rowCount) * t.columns, kNoFeature);
        for (int32_t r = 0; r < rowCount; ++r) {
            if (!ReadFeatureBitmap(in, bits)) return false;
            for (uint32_t c = 0; c < 256; ++c) {
                // A bit outside the level's columns uses up no number. With 3 columns, row 1 and
                // column 2 land in slot 5.
                if (t.column[c] >= 0 && FeatureBitSet(bits, c)) t.pairs[r * t.columns + t.column[c]] = next++;
            }
        }
    }
    firstTrigram_ = next;
    return true;
}

bool NameFeatureMaps::ReadTrigramKeys(ByteReader& in) {
    uint32_t count = 0;
    // The count is checked against the bytes left before the resize, so a damaged one cannot ask
    // for memory the data does not back.
    if (!in.ReadU32LE(count) || count > kMaxTrigramKeys || count > in.Remaining() / 4) return false;
    trigramKeys_.resize(count);
    for (uint32_t& key : trigramKeys_) {
        if (!in.ReadU32LE(key)) return false;
    }
    return true;
}

uint32_t NameFeatureMaps::RemapFeature(uint32_t feature) const {
    if (feature == kNoFeature || !RemapActive()) return feature;
    return feature < remap_.size() ? remap_[feature] : kNoFeature;
}

uint32_t NameFeatureMaps::UnigramFeature(uint8_t c, int level) const {
    if (level < 0 || level >= kMatchLevels) return kNoFeature;
    return RemapFeature(levels_[level].unigram[c]);
}

uint32_t NameFeatureMaps::BigramFeature(uint8_t c1, uint8_t c2, int level) const {
    if (level < 0 || level >= kMatchLevels) return kNoFeature;
    const PositionTable& t = levels_[level];
    if (t.pairs.empty() || t.row[c1] < 0 || t.column[c2] < 0) return kNoFeature;
    return RemapFeature(t.pairs[t.row[c1] * t.columns + t.column[c2]]);
}

uint32_t NameFeatureMaps::TrigramKey(uint8_t c1, uint8_t c2, uint8_t c3) {
    return kTrigramBase + CharTables::GroupOf(c1)[0] * 65536u + CharTables::GroupOf(c2)[0] * 256u +
           CharTables::GroupOf(c3)[0];
}

// The key's position gives the number: with firstTrigram_ 500, the key at index 3 is feature 503
// before the remap. The binary search needs ascending keys, and they are kept in the order read.
uint32_t NameFeatureMaps::TrigramFeature(uint8_t c1, uint8_t c2, uint8_t c3) const {
    const uint32_t key = TrigramKey(c1, c2, c3);
    const auto it = std::lower_bound(trigramKeys_.begin(), trigramKeys_.end(), key);
    if (it == trigramKeys_.end() || *it != key) return kNoFeature;
    return RemapFeature(firstTrigram_ + static_cast<uint32_t>(it - trigramKeys_.begin()));
}
