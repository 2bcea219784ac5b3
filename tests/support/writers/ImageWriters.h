#pragma once
// PNG, JPEG and GIF files made by the formats' own libraries, in memory, for the decoder
// tests.
#include <cstdint>
#include <vector>

namespace imagetest {

struct PngPicture {
    int width = 0;
    int height = 0;
    int colourType = 2;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    std::vector<uint8_t> rows;        // packed rows as libpng takes them (16-bit big-endian)
    std::vector<uint32_t> palette;    // 0x00RRGGBB
    std::vector<uint8_t> transparency;  // tRNS alphas of palette entries
    int compressionLevel = -1;  // zlib level 0..9; -1 leaves libpng's default
    int filters = -1;           // PNG_FILTER_* flags; -1 leaves libpng's adaptive choice
};
std::vector<uint8_t> EncodePng(const PngPicture& picture);

// Interleaved RGB, quality 95, no chroma subsampling.
std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb, bool progressive, bool grey = false);

// Indices into the palette (0x00RRGGBB); transparentIndex -1 for none.
std::vector<uint8_t> EncodeGif(int width, int height, const std::vector<uint32_t>& palette,
                               const std::vector<uint8_t>& indices, int transparentIndex);

}  // namespace imagetest
