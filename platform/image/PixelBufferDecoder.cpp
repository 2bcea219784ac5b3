#include "platform/image/PixelBufferDecoder.h"

namespace image {

bool PixelBufferDecoder::EnsureDecoded() {
    if (state_ == 0) state_ = (pixels_.Allocate(width_, height_) && DecodePixels(pixels_)) ? 1 : -1;
    if (state_ < 0) pixels_ = DecodedImage();
    return state_ > 0;
}

bool PixelBufferDecoder::Decode(kit::KitBitmap& bitmap) { return EnsureDecoded() && pixels_.WriteColours(bitmap); }

bool PixelBufferDecoder::DecodeAlpha(kit::KitBitmap& bitmap) {
    return hasAlpha_ && EnsureDecoded() && pixels_.WriteAlpha(bitmap);
}

}  // namespace image
