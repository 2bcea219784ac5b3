#include "foundation/files/DecodePackedValue.h"

#include "foundation/util/ByteReader.h"

namespace {

// An unsigned little-endian value of 1 to 4 bytes.
bool ReadValue(ByteReader& in, uint32_t width, uint32_t& value) {
    value = 0;
    for (uint32_t i = 0; i < width; ++i) {
        uint8_t byte = 0;
        if (!in.ReadU8(byte)) return false;
        value |= static_cast<uint32_t>(byte) << (8 * i);
    }
    return true;
}

// Little-endian value of 1 to 4 bytes at p, for bytes already checked.
inline uint32_t LoadValue(const uint8_t* p, uint32_t width) {
    uint32_t value = p[0];
    if (width > 1) value |= static_cast<uint32_t>(p[1]) << 8;
    if (width > 2) value |= static_cast<uint32_t>(p[2]) << 16;
    if (width > 3) value |= static_cast<uint32_t>(p[3]) << 24;
    return value;
}

}  // namespace

bool DecodePackedValue(const uint8_t* page, size_t pageSize, size_t position, uint32_t count, uint32_t index,
                       uint32_t& out) {
    ByteReader in(page, pageSize);
    uint8_t header = 0;
    if (!in.Seek(position) || !in.ReadU8(header)) return false;
    const uint32_t firstWidth = (header & 3u) + 1;
    const uint32_t stepWidth = ((header >> 2) & 3u) + 1;
    const uint8_t kind = header >> 4;
    uint32_t first = 0;
    if (!ReadValue(in, firstWidth, first)) return false;
    out = first;
    if (kind != kPackedListCentred && kind != kPackedListChained) return false;
    if (index >= count) return false;

    uint32_t step = 0;
    if (kind == kPackedListCentred) {
        if (count % 2 == 1 && index == count / 2) return true;
        const bool below = index < count / 2;
        const uint32_t slot = below ? index : index - count % 2;
        if (!in.Skip(static_cast<size_t>(slot) * stepWidth) || !ReadValue(in, stepWidth, step)) return false;
        out = below ? first - step : first + step;
        return true;
    }
    uint32_t value = first;
    // When even an escape at every step stays inside the bytes, walk them unchecked.
    if (static_cast<uint64_t>(index) * 2 * stepWidth <= in.Remaining()) {
        const uint8_t* p = page + in.Position();
        for (uint32_t i = 0; i < index; ++i, p += stepWidth) {
            step = LoadValue(p, stepWidth);
            if (step != 0) {
                value += step;
            } else {
                p += stepWidth;
                value -= LoadValue(p, stepWidth);
            }
        }
        out = value;
        return true;
    }
    for (uint32_t i = 0; i < index; ++i) {
        if (!ReadValue(in, stepWidth, step)) return false;
        if (step != 0) {
            value += step;
        } else {
            if (!ReadValue(in, stepWidth, step)) return false;
            value -= step;
        }
    }
    out = value;
    return true;
}
