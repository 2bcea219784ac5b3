/*
 * Unpacks a group buffer in stored order: a header of feature words or attributes, then the names,
 * then the values. Names have no offsets, so each must be consumed in full to find what follows.
 * After a false return the group may be partly filled.
 */
#include "engine/addressdb/nameindex/NameGroupRecord.h"

#include <algorithm>

#include "engine/addressdb/nameindex/NameIndexLayout.h"
#include "foundation/util/ByteReader.h"

bool DecodeNameGroup(const uint8_t* data, uint32_t size, const NameIndexLayout& layout, uint32_t count,
                     NameGroup& group) {
    group.records.assign(count, NameGroupRecord{});
    group.featureWords.clear();
    if (count > layout.groupSize || size < layout.groupHeaderSize) return false;
    ByteReader in(data, size);
    if (layout.featureWordHeader) {
        group.featureWords.resize(layout.featureCount);
        for (uint32_t& w : group.featureWords) {
            if (!in.ReadU32LE(w)) return false;
        }
    } else {
        for (NameGroupRecord& r : group.records) {
            if (!in.ReadBytes(r.attributes.data(), 3)) return false;
        }
        // The none word sits after room for a full group, also in a short last group.
        uint32_t none = 0;
        // With 5 records in groups of 32, the attributes end at byte 15 but the word is at byte
        // 96.
        if (!in.Seek(3 * layout.groupSize) || !in.ReadU32LE(none)) return false;
        for (uint32_t k = 0; k < count; ++k) group.records[k].noThirdAttribute = (none >> k) & 1u;
    }
    for (NameGroupRecord& r : group.records) {
        uint8_t shortLength = 0;
        uint32_t length = 0;
        if (!in.ReadU8(shortLength)) return false;
        length = shortLength;
        // A length byte of 0 means that a 32-bit length follows.
        if (shortLength == 0 && !in.ReadU32LE(length)) return false;
        const uint8_t* chars = in.Take(length);
        if (chars == nullptr) return false;
        // Take has already passed the full stored length, so cutting the name leaves the reader at
        // the next one.
        r.name.assign(reinterpret_cast<const char*>(chars), std::min(length, layout.maxNameLength));
    }
    for (NameGroupRecord& r : group.records) {
        if (!in.ReadU32LE(r.value)) return false;
    }
    return true;
}
