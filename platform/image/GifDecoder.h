#pragma once
// GIF through giflib: the first frame on the logical screen, its transparent colour as
// alpha. Pixels the frame leaves uncovered are transparent.
#include <memory>

#include "platform/image/PixelBufferDecoder.h"

namespace kit {
class ImageSource;
}

namespace image {

class GifDecoder final : public PixelBufferDecoder {
public:
    static bool Matches(const kit::ImageSource& source);
    static std::unique_ptr<GifDecoder> Open(const kit::ImageSource& source);

private:
    explicit GifDecoder(const kit::ImageSource& source) : source_(source) {}
    bool DecodePixels(DecodedImage& pixels) override;
    const kit::ImageSource& source_;
};

}  // namespace image
