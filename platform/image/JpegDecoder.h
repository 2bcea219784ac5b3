#pragma once
// JPEG (baseline and progressive, colour or grey) through libjpeg-turbo. A file that ends
// early is bad data here, not a picture with a grey bottom.
#include <memory>

#include "platform/image/PixelBufferDecoder.h"

namespace kit {
class ImageSource;
}

namespace image {

class JpegDecoder final : public PixelBufferDecoder {
public:
    static bool Matches(const kit::ImageSource& source);
    static std::unique_ptr<JpegDecoder> Open(const kit::ImageSource& source);

private:
    explicit JpegDecoder(const kit::ImageSource& source) : source_(source) {}
    bool DecodePixels(DecodedImage& pixels) override;
    const kit::ImageSource& source_;
};

}  // namespace image
