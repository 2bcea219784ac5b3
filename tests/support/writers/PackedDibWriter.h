#pragma once
// Packed DIBs as style files carry icons: a BMP file without its 14-byte file header (the
// 40-byte info header, the colour table and the padded pixel rows).
#include <cstdint>
#include <vector>

#include "tests/support/writers/BmpWriter.h"

namespace testsupport {

// Throws std::invalid_argument for a header other than 40 bytes.
std::vector<uint8_t> WritePackedDib(const BmpImage& image);

// Offsets of header fields in a packed DIB.
constexpr size_t kDibOffsetWidth = 4;
constexpr size_t kDibOffsetHeight = 8;
constexpr size_t kDibOffsetPlanes = 12;
constexpr size_t kDibOffsetBits = 14;
constexpr size_t kDibOffsetCompression = 16;
constexpr size_t kDibOffsetColoursUsed = 32;

}  // namespace testsupport
