#include "engine/addressdb/streets/StreetListRecord.h"

#include "engine/addressdb/streets/StreetFileErrors.h"
#include "foundation/files/PagedDataFile.h"
#include "platform/ByteReader.h"

bool ReadStreetValue(ByteReader& in, uint32_t width, uint32_t& value) {
    uint32_t result = 0;
    for (uint32_t i = 0; i < width; ++i) {
        uint8_t byte = 0;
        if (!in.ReadU8(byte)) return false;
        result |= static_cast<uint32_t>(byte) << (8 * i);
    }
    value = result;
    return true;
}

bool StreetBytesRemain(const ByteReader& in, uint64_t count, uint32_t width) {
    return count * width <= in.Remaining();
}
