#pragma once
// Reading records of the paged street list files: a record lies at an absolute offset and
// never crosses a 32 KB page, so its bytes are read through a cursor over the buffered page.
#include <cstdint>

class ByteReader;
class PagedDataFile;

// Offset 0 is the file's format byte, never a record: the street index uses it for "none".
constexpr uint32_t kNoStreetRecord = 0;

// A cursor over the buffered page, at the record. False with code 18 when the page cannot be read.
[[nodiscard]] bool LocateStreetRecord(PagedDataFile& reader, uint32_t offset, ByteReader& in);

// An unsigned little-endian value of 0 to 4 bytes (0 bytes give 0).
[[nodiscard]] bool ReadStreetValue(ByteReader& in, uint32_t width, uint32_t& value);

// Whether `count` items of `width` bytes remain, counted without overflow.
bool StreetBytesRemain(const ByteReader& in, uint64_t count, uint32_t width);
