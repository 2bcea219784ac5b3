#include "engine/addressdb/streets/ReadPackedField.h"

#include "platform/ByteReader.h"

bool ReadPackedField(ByteReader& in, uint8_t descriptor, uint32_t& value) {
    const uint32_t width = descriptor & 0x0Fu;
    uint32_t mask = descriptor >> 4;
    uint8_t byte = 0;
    if (!in.ReadU8(byte)) return false;
    uint32_t flag = mask & 1u;
    uint32_t result = static_cast<uint32_t>(byte) >> flag;
    uint32_t read = 1;
    while (!(flag != 0 && (byte & 1u) != 0) && read < width) {
        mask >>= 1;
        flag = mask & 1u;
        if (!in.ReadU8(byte)) return false;
        result = (result * 256u + byte) >> flag;
        ++read;
    }
    value = result;
    return true;
}
