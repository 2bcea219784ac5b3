#pragma once
// Little-endian fields of the style files over an IDataFile; a short read gives false.
#include <cstdint>
#include <cstring>

#include "foundation/files/IDataFile.h"

namespace stylefile_io {

inline bool ReadU8(IDataFile& file, uint8_t& v) { return file.Read(&v, 1) == 1; }
inline bool ReadU16(IDataFile& file, uint16_t& v) {
    uint8_t b[2];
    if (file.Read(b, 2) != 2) return false;
    v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}
inline bool ReadU32(IDataFile& file, uint32_t& v) {
    uint8_t b[4];
    if (file.Read(b, 4) != 4) return false;
    v = b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24);
    return true;
}
inline bool ReadF32(IDataFile& file, float& v) {
    uint32_t bits;
    if (!ReadU32(file, bits)) return false;
    std::memcpy(&v, &bits, 4);
    return true;
}
inline bool ReadI16(IDataFile& file, int16_t& v) {
    uint16_t u;
    if (!ReadU16(file, u)) return false;
    v = static_cast<int16_t>(u);
    return true;
}

// Reads the 32-bit length of a block at the file's position: the block's start and the end
// after it, false when the length runs past the file.
inline bool ReadBlockSpan(IDataFile& file, uint32_t& start, uint32_t& end) {
    const uint32_t at = file.Seek(0, 1);
    uint32_t length = 0;
    if (at == kDataFileSeekFailed || !ReadU32(file, length)) return false;
    const uint64_t last = uint64_t{at} + 4 + length;
    if (last > file.GetSize()) return false;
    start = at;
    end = static_cast<uint32_t>(last);
    return true;
}

inline bool WriteU8(IDataFile& file, uint8_t v) { return file.Write(&v, 1) == 1; }
inline bool WriteU16(IDataFile& file, uint16_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    return file.Write(b, 2) == 2;
}
inline bool WriteU32(IDataFile& file, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    return file.Write(b, 4) == 4;
}
inline bool WriteF32(IDataFile& file, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return WriteU32(file, bits);
}

}  // namespace stylefile_io
