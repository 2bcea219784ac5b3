#pragma once
// BMP files ("BM" file header and an info header of 12, 40, 52, 56, 108 or 124 bytes):
// 1, 4 and 8 bits with a colour table, 16 and 32 bits with bit fields (or the default
// 5-5-5 and 8-8-8), 24 bits; rows bottom-up or top-down. Compressed files (run lengths)
// are refused, as is every count, offset or index that the file's bytes do not hold.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/image/PixelBufferDecoder.h"

class ByteReader;

namespace kit {
class ImageSource;
}

namespace image {

class BmpFileDecoder final : public PixelBufferDecoder {
public:
    static bool Matches(const kit::ImageSource& source);
    static std::unique_ptr<BmpFileDecoder> Open(const kit::ImageSource& source);

private:
    explicit BmpFileDecoder(const kit::ImageSource& source) : source_(source) {}
    struct InfoHeader {
        int64_t width = 0;
        int64_t height = 0;
        uint16_t planes = 0;
        uint16_t bits = 0;
        uint32_t compression = 0;
        uint32_t coloursUsed = 0;
    };
    bool ReadHeader();
    bool ReadInfoHeader(ByteReader& reader, uint32_t headerSize, InfoHeader& info);
    bool ReadMasks(uint32_t compression, uint32_t headerSize, size_t& headerEnd);
    bool DecodePixels(DecodedImage& pixels) override;

    const kit::ImageSource& source_;
    uint16_t bits_ = 0;
    bool bottomUp_ = true;
    uint32_t pixelOffset_ = 0;
    uint32_t masks_[4] = {};  // red, green, blue, alpha
    uint32_t paletteOffset_ = 0;
    uint32_t paletteEntries_ = 0;
    uint32_t paletteEntrySize_ = 4;
};

}  // namespace image
