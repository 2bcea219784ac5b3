#pragma once
// The 16-byte attribute record of one element, as the leaf pages of the element index
// store it.
#include <cstdint>

#include "foundation/util/ByteReader.h"

struct ElementType {
    static constexpr uint32_t kSize = 16;
    static constexpr uint8_t kPointLetter = 't';

    uint32_t flags = 0;       // bits 2-7 of the low byte: the element's area slot
    uint32_t dataOffset = 0;  // byte offset of the geometry in the data file
    uint16_t typeCode = 0;
    uint8_t reserved = 0;
    uint8_t letter = 0;    // 't' for a point, other letters for lines and areas
    int32_t nameRef = -1;  // -1: no name

    // Reads the 16 bytes at record (which must hold them). Inline: searches read one per
    // element they pass.
    static ElementType FromBytes(const uint8_t* record) {
        ElementType t;
        ByteReader r(record, kSize);
        uint32_t name = 0;
        (void)(r.ReadU32LE(t.flags) && r.ReadU32LE(t.dataOffset) && r.ReadU16LE(t.typeCode) && r.ReadU8(t.reserved) &&
               r.ReadU8(t.letter) && r.ReadU32LE(name));
        t.nameRef = static_cast<int32_t>(name);
        return t;
    }
    bool IsPoint() const { return letter == kPointLetter; }
    // 0 point ('t'), 2 area ('y' or 'z'), 1 line (any other letter).
    int GetShapeClass() const { return letter == 't' ? 0 : (letter == 'y' || letter == 'z') ? 2 : 1; }
    // Counts for the type-code searches: flag 0x4000, or a named point; never an area.
    bool IsTyped() const { return ((flags & 0x4000u) != 0 || (letter == 't' && nameRef != -1)) && GetShapeClass() != 2; }
    uint32_t AreaSlot() const { return (flags & 0xFFu) >> 2; }
};
