#pragma once
// The kit's image loader: PNG, JPEG, GIF and BMP files (recognised by their first bytes)
// and program-supplied decoders, into new bitmaps of the formats the caller asks for.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/PixelFormat.h"

namespace kit {

class ImageDecoder;
class ImageSource;
class KitBitmap;

// Reads files that are not plain files of the device (entries of mounted archives); the
// archive layer registers one at start-up.
class ImageFileReader {
public:
    virtual ~ImageFileReader() = default;
    [[nodiscard]] virtual bool ReadWhole(const std::wstring& devicePath, std::vector<uint8_t>& out) = 0;
};

struct LoadedImage {
    std::unique_ptr<KitBitmap> image;
    std::unique_ptr<KitBitmap> alpha;  // only when the image has alpha and it was asked for
};

class KitImageLoader {
public:
    // The decoder of the bytes' format, its header read and its size checked (1..8192 per
    // side, 32 M pixels at most); null for no known or a bad image.
    static std::unique_ptr<ImageDecoder> OpenDecoder(const ImageSource& source);

    // Image and alpha bitmap first (when alphaFormat is given and the image has alpha), else
    // the image alone. Width and height 0 take the image's own size, others scale it.
    // False ("no image") for unknown or bad data; nothing is returned then.
    [[nodiscard]] static bool Load(const ImageSource& source, gfx::PixelFormat imageFormat, const gfx::PixelFormat* alphaFormat,
                                   int32_t width, int32_t height, LoadedImage& out);
    // Through a program decoder: height, width, a new bitmap, Decode, HasAlpha, in that order.
    static std::unique_ptr<KitBitmap> LoadWithDecoder(ImageDecoder& decoder, gfx::PixelFormat format);
    // A device path in Windows-1252, any case, a plain file or (through the registered
    // reader) an entry of a mounted archive.
    [[nodiscard]] static bool LoadFile(const std::string& cp1252Path, gfx::PixelFormat imageFormat,
                                       const gfx::PixelFormat* alphaFormat, LoadedImage& out);

    static void SetArchiveReader(ImageFileReader* reader);
};

}  // namespace kit
