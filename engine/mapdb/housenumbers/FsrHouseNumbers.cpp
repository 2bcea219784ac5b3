/*
 * Gathers an element's house numbers by finding its first record and following the cursor until it
 * runs out, adding up to one number per side from each record. The result is built in a local
 * record and moved to the caller only after both sides pass the span test, so a failure never
 * leaves half-filled data.
 */
#include "engine/mapdb/housenumbers/FsrHouseNumbers.h"

#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/util/ByteReader.h"

namespace {

// The fields read fill bytes 6 to 19: two 16-bit schemes, two 32-bit numbers and two suffix bytes.
constexpr size_t kSchemesOffset = 6;

struct PairRecord {
    uint16_t leftScheme = 0;
    uint16_t rightScheme = 0;
    int32_t leftNumber = 0;
    int32_t rightNumber = 0;
    int8_t leftSuffix = 0;
    int8_t rightSuffix = 0;
};

bool ReadPair(const uint8_t* record, uint32_t size, PairRecord& out) {
    ByteReader reader(record, size);
    uint8_t leftSuffix = 0;
    uint8_t rightSuffix = 0;
    if (!reader.Seek(kSchemesOffset) || !reader.ReadU16LE(out.leftScheme) || !reader.ReadU16LE(out.rightScheme) ||
        !reader.ReadI32LE(out.leftNumber) || !reader.ReadI32LE(out.rightNumber) || !reader.ReadU8(leftSuffix) ||
        !reader.ReadU8(rightSuffix)) {
        return false;
    }
    // The suffix is signed, so a stored 0xFF becomes -1.
    out.leftSuffix = static_cast<int8_t>(leftSuffix);
    out.rightSuffix = static_cast<int8_t>(rightSuffix);
    return true;
}

}  // namespace

bool ReadFsrHouseNumbers(const FsrFile& file, int32_t elementId, HouseNumberRecord& out, uint32_t maxSpan) {
    const uint32_t id = static_cast<uint32_t>(elementId);
    // The key is spelled out low byte first, so it does not depend on the machine's byte order: id
    // 0x00010203 becomes 03 02 01 00.
    const uint8_t key[4] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id >> 16),
                            static_cast<uint8_t>(id >> 24)};
    FsrCursor cursor = file.Find(key, sizeof key, false);
    out.Clear();
    if (!cursor.IsValid()) return false;
    HouseNumberRecord result;
    for (; cursor.IsValid(); cursor.Next()) {
        PairRecord pair;
        // One record too short to hold all fields discards the numbers already gathered.
        if (!ReadPair(cursor.Record(), cursor.RecordSize(), pair)) return false;
        result.reserved = 0;
        result.leftScheme = pair.leftScheme;
        result.rightScheme = pair.rightScheme;
        result.wide = (pair.leftScheme > 9 || pair.rightScheme > 9) ? 1 : 0;
        // Zeros are judged by the schemes of their own record, and each side separately, so left
        // and right can end up with different lengths.
        if (result.wide != 0 || pair.leftNumber != 0) result.left.push_back({pair.leftNumber, pair.leftSuffix});
        if (result.wide != 0 || pair.rightNumber != 0) result.right.push_back({pair.rightNumber, pair.rightSuffix});
    }
    if (!HouseNumberSpanOk(result.left, result.leftScheme, maxSpan) ||
        !HouseNumberSpanOk(result.right, result.rightScheme, maxSpan)) {
        return false;
    }
    out = std::move(result);
    return true;
}
