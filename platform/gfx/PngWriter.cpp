/*
 * Turns a surface into PNG bytes with libpng and saves them. Encode first unpacks the pixels to
 * RGB triples, so libpng gets one layout whatever the surface's format, and alpha is dropped.
 * WriteFile opens the file only once encoding has succeeded, so a failed encode leaves an existing
 * file as it was.
 */
#include "platform/gfx/PngWriter.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "platform/files/File.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/gfx/Surface.h"

namespace gfx {

bool PngWriter::Encode(const Surface& surface, std::vector<uint8_t>& out) {
    out.clear();
    if (!surface.IsValid() || !IsKitFormat(surface.Format())) return false;
    const int32_t w = surface.Width(), h = surface.Height();
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const Rgba c = UnpackColour(surface.Format(), surface.GetPixel(x, y));
            uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call takes size as the
    // room in out and sets it to the bytes written. Row stride 0 means rows without padding.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool PngWriter::WriteFile(const Surface& surface, const std::wstring& devicePath) {
    std::vector<uint8_t> bytes;
    if (!Encode(surface, bytes)) return false;
    auto file = platform::File::Open(devicePath, platform::kGenericWrite, 0, platform::Creation::CreateAlways);
    if (!file) return false;
    uint32_t written = 0;
    // A short write counts as failure too.
    return file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) && written == bytes.size();
}

}  // namespace gfx
