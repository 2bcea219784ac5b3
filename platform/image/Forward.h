#pragma once
// Forward declarations of the image decoders.
namespace image {
struct DecodedImage;
class PixelBufferDecoder;
class PngDecoder;
class BmpFileDecoder;
class JpegDecoder;
class GifDecoder;
}  // namespace image
