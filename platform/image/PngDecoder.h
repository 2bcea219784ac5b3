#pragma once
// PNG through libpng's simplified reader. Transparency (an alpha channel or tRNS) gives
// the image alpha.
#include <memory>

#include "platform/image/PixelBufferDecoder.h"

namespace kit {
class ImageSource;
}

namespace image {

class PngDecoder final : public PixelBufferDecoder {
public:
    static bool Matches(const kit::ImageSource& source);
    // Null when the header is bad or the size outside the limits.
    static std::unique_ptr<PngDecoder> Open(const kit::ImageSource& source);
    ~PngDecoder() override;

private:
    explicit PngDecoder(const kit::ImageSource& source) : source_(source) {}
    bool DecodePixels(DecodedImage& pixels) override;
    const kit::ImageSource& source_;
    bool sixteenBit_ = false;
};

}  // namespace image
