/*
 * Decodes type index records field by field and finds the first record for a 16-bit key.
 */
#include "engine/mapdb/poisearch/PoiTypeIndex.h"

#include <cstring>

#include "platform/ByteReader.h"

bool PoiTypeRecord::Read(const uint8_t* record, uint32_t size) {
    if (record == nullptr || size < kMinSize) return false;
    ByteReader r(record, size);
    uint32_t poiId = 0;
    uint16_t cls = 0;
    if (!r.ReadU16LE(typeNumber) || !r.ReadU16LE(code)) return false;
    const auto* text = reinterpret_cast<const char*>(record + kNameOffset);
    // The name field is 64 bytes; a name that fills it without a terminator is taken whole, and
    // the bound keeps strnlen out of the id.
    name = std::string_view(text, strnlen(text, kIdOffset - kNameOffset));
    if (!r.Seek(kIdOffset) || !r.ReadU32LE(poiId) || !r.ReadU16LE(cls)) return false;
    id = poiId;
    poiClass = cls;
    return true;
}

bool FindByShortKey(const FsrFile& file, uint16_t key, FsrIterator& out) {
    const FsrCursor cursor = file.FindByCode(key, false);
    if (!cursor.IsValid()) return false;
    out = cursor.Iterator();
    return true;
}
