/*
 * Computes all sizes first, because the file header states them before the data, then writes the
 * headers, masks, palette and rows in that order.
 */
#include "tests/support/writers/BmpWriter.h"

#include <cstdlib>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

std::vector<uint8_t> WriteBmp(const BmpImage& image) {
    const uint32_t rows = static_cast<uint32_t>(std::abs(image.height));
    // Rounds the row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, giving 4 units or
    // 16 bytes.
    const uint32_t stride = ((static_cast<uint32_t>(image.width) * image.bits + 31) / 32) * 4;
    // A longer header holds the masks itself, so they must not be counted or written a second
    // time.
    const bool masksAfterHeader = image.compression == 3 && image.headerSize == 40;
    const uint32_t maskBytes = masksAfterHeader ? static_cast<uint32_t>(image.masks.size()) * 4 : 0;
    const uint32_t offset = 14 + image.headerSize + maskBytes + static_cast<uint32_t>(image.palette.size()) * 4;
    ByteWriter w;
    w.Str("BM").U32(offset + stride * rows).U16(0).U16(0).U32(offset);
    w.U32(image.headerSize).I32(image.width).I32(image.height).U16(1).U16(image.bits).U32(image.compression);
    w.U32(stride * rows).I32(2835).I32(2835).U32(image.coloursUsed).U32(0);
    if (image.headerSize > 40) {
        // Four mask words are written in every case, with 0 for those not given; the rest of the
        // header is zero-filled.
        for (size_t i = 0; i < 4; ++i) w.U32(i < image.masks.size() ? image.masks[i] : 0);
        w.PadTo(14 + image.headerSize);
    }
    if (masksAfterHeader)
        for (uint32_t m : image.masks) w.U32(m);
    for (uint32_t c : image.palette) w.U8(c & 0xFF).U8((c >> 8) & 0xFF).U8((c >> 16) & 0xFF).U8(0);
    for (uint32_t r = 0; r < rows; ++r) {
        // pixels starts with the top row, so a positive height reads it from the last row
        // backwards.
        const uint32_t y = image.height > 0 ? rows - 1 - r : r;
        std::vector<uint8_t> row(stride, 0);
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t v = image.pixels[static_cast<size_t>(y) * image.width + x];
            switch (image.bits) {
                case 1: case 4: case 8: {
                    const uint32_t bitPos = static_cast<uint32_t>(x) * image.bits;
                    // The leftmost pixel takes the highest bits. At 4 bits, pixel 0 is shifted by
                    // 4 and pixel 1 by 0, sharing one byte. Values must fit the bit depth or they
                    // spill into neighbouring pixels.
                    row[bitPos / 8] |= static_cast<uint8_t>(v << (8 - image.bits - bitPos % 8));
                    break;
                }
                case 16:
                    row[x * 2] = v & 0xFF;
                    row[x * 2 + 1] = (v >> 8) & 0xFF;
                    break;
                case 24:
                    row[x * 3] = v & 0xFF;
                    row[x * 3 + 1] = (v >> 8) & 0xFF;
                    row[x * 3 + 2] = (v >> 16) & 0xFF;
                    break;
                default:
                    for (int k = 0; k < 4; ++k) row[x * 4 + k] = (v >> (8 * k)) & 0xFF;
                    break;
            }
        }
        w.Bytes(row);
    }
    return w.Data();
}

}  // namespace testsupport
