#pragma once
// BMP files as the format lays them out: 14-byte file header, an info header (40 bytes,
// or 108 for a version 4 header), bit-field masks after a 40-byte header, the colour
// table (blue, green, red, 0) and the pixel rows padded to 4 bytes, bottom-up for a
// positive height.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

struct BmpImage {
    int32_t width = 0;
    int32_t height = 0;  // negative: rows stored top-down
    uint16_t bits = 24;
    uint32_t compression = 0;          // 3: bit fields
    uint32_t headerSize = 40;          // 40 or 108
    std::vector<uint32_t> masks;       // red, green, blue[, alpha] for bit fields
    std::vector<uint32_t> palette;     // 0x00RRGGBB entries
    uint32_t coloursUsed = 0;          // written as is
    // Row-major, top row first: indices for up to 8 bits, 0x00RRGGBB for 24 bits, the raw
    // value for 16 and 32 bits.
    std::vector<uint32_t> pixels;
};

std::vector<uint8_t> WriteBmp(const BmpImage& image);

// Offsets of header fields, for tests that spoil them.
constexpr size_t kBmpOffsetPixelOffset = 10;
constexpr size_t kBmpOffsetHeight = 22;
constexpr size_t kBmpOffsetCompression = 30;
constexpr size_t kBmpOffsetColoursUsed = 46;

}  // namespace testsupport
