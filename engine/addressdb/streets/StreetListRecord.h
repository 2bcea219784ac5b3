#pragma once
// Reading records of the paged street list files: a record lies at an absolute offset and
// never crosses a 32 KB page, so its bytes are read through a cursor over the buffered page.
#include <cstdint>

#include "engine/addressdb/streets/StreetFileErrors.h"
#include "foundation/files/PagedDataFile.h"
#include "platform/ByteReader.h"

// Offset 0 is the file's format byte, never a record: the street index uses it for "none".
constexpr uint32_t kNoStreetRecord = 0;

// A cursor over the buffered page, at the record. False with code 18 when the page cannot be read.
// Inline: every list read starts here, most on the page already buffered.
[[nodiscard]] inline bool LocateStreetRecord(PagedDataFile& reader, uint32_t offset, ByteReader& in) {
    uint32_t inPage = 0;
    if (!reader.LoadPage(offset, inPage)) return streetfiles::Fail(streetfiles::kErrorFileAccess);
    in = ByteReader(reader.GetPage(), PagedDataFile::kPageSize);
    if (!in.Seek(inPage)) return streetfiles::Fail(streetfiles::kErrorFileAccess);
    return true;
}

// An unsigned little-endian value of 0 to 4 bytes (0 bytes give 0).
[[nodiscard]] bool ReadStreetValue(ByteReader& in, uint32_t width, uint32_t& value);

// The value of `width` (1 to 4) bytes at p, little-endian; for bytes already checked.
inline uint32_t LoadStreetValue(const uint8_t* p, uint32_t width) {
    switch (width) {
        case 1:
            return p[0];
        case 2:
            return p[0] | static_cast<uint32_t>(p[1]) << 8;
        case 3:
            return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16;
        default:
            return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                   static_cast<uint32_t>(p[3]) << 24;
    }
}

// Whether `count` items of `width` bytes remain, counted without overflow.
bool StreetBytesRemain(const ByteReader& in, uint64_t count, uint32_t width);
