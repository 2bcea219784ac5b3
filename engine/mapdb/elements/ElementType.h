#pragma once
// The 16-byte attribute record of one element, as the leaf pages of the element index
// store it.
#include <cstdint>

struct ElementType {
    static constexpr uint32_t kSize = 16;
    static constexpr uint8_t kPointLetter = 't';

    uint32_t flags = 0;       // bits 2-7 of the low byte: the element's area slot
    uint32_t dataOffset = 0;  // byte offset of the geometry in the data file
    uint16_t typeCode = 0;
    uint8_t reserved = 0;
    uint8_t letter = 0;    // 't' for a point, other letters for lines and areas
    int32_t nameRef = -1;  // -1: no name

    // Reads the 16 bytes at record (which must hold them).
    static ElementType FromBytes(const uint8_t* record);
    bool IsPoint() const { return letter == kPointLetter; }
    // 0 point ('t'), 2 area ('y' or 'z'), 1 line (any other letter).
    int GetShapeClass() const { return letter == 't' ? 0 : (letter == 'y' || letter == 'z') ? 2 : 1; }
    // Counts for the type-code searches: flag 0x4000, or a named point; never an area.
    bool IsTyped() const { return ((flags & 0x4000u) != 0 || (letter == 't' && nameRef != -1)) && GetShapeClass() != 2; }
    uint32_t AreaSlot() const { return (flags & 0xFFu) >> 2; }
};
