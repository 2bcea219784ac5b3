#pragma once
// The kit's own decoders: the header is read when the decoder is opened (and the size
// checked), the pixels once on the first Decode into 8-bit RGBA, then written into each
// bitmap in its own format.
#include <cstdint>

#include "platform/image/DecodedImage.h"
#include "platform/kit/ImageDecoder.h"

namespace image {

class PixelBufferDecoder : public kit::ImageDecoder {
public:
    int32_t GetWidth() override { return width_; }
    int32_t GetHeight() override { return height_; }
    bool HasAlpha() override { return hasAlpha_; }
    [[nodiscard]] bool Decode(kit::KitBitmap& bitmap) override;
    [[nodiscard]] bool DecodeAlpha(kit::KitBitmap& bitmap) override;

protected:
    // Fills pixels_ (allocated by the decoder at width_ x height_); false for bad data.
    virtual bool DecodePixels(DecodedImage& pixels) = 0;

    int32_t width_ = 0;
    int32_t height_ = 0;
    bool hasAlpha_ = false;

private:
    bool EnsureDecoded();
    DecodedImage pixels_;
    int state_ = 0;  // 0 not tried, 1 decoded, -1 failed
};

}  // namespace image
