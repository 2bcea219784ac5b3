/*
 * Reads a whole picture file, decodes it into 0xRRGGBB words and derives a mask of 0 or 255 per
 * pixel. The mask comes from the decoded alpha if there is one, else from the key colour for a
 * BMP, else it stays empty. File size and picture dimensions are checked before the bytes are read
 * and the pixels loaded.
 */
#include "foundation/icons/KitIconImageReader.h"

#include <vector>

#include "platform/files/File.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/ImageDecoder.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/text/TextConvert.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace kiticonreader {

constexpr uint8_t kOpaque = 255;
constexpr uint32_t kHalfAlpha = 128;

bool IsBmp(const std::vector<uint8_t>& bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

}  // namespace kiticonreader


bool KitIconImageReader::ReadImage(const std::string& path, IconImage& out) {
    // Cleared first and filled only after the last check, so each false return leaves an empty
    // image.
    out = IconImage{};
    auto file = platform::File::Open(platform::Cp1252ToWide(path), platform::kGenericRead, platform::kShareRead,
                                     platform::Creation::OpenExisting);
    if (!file) return false;
    const int64_t size = file->Size();
    if (size <= 0 || size > kMaxFileBytes) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    uint32_t got = 0;
    if (!file->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &got) || got != bytes.size()) return false;
    const bool bmp = kiticonreader::IsBmp(bytes);
    const kit::ImageSource source(bytes.data(), bytes.size());
    const auto decoder = kit::KitImageLoader::OpenDecoder(source);
    // The 64-bit product cannot wrap for 32-bit dimensions: 256 x 256 = 65536 passes, 257 x 256 =
    // 65792 is refused.
    if (!decoder || static_cast<int64_t>(decoder->GetWidth()) * decoder->GetHeight() > kMaxPixels) return false;
    const gfx::PixelFormat alphaFormat = gfx::PixelFormat::A8;
    kit::LoadedImage loaded;
    if (!kit::KitImageLoader::Load(source, gfx::PixelFormat::XRGB8888, &alphaFormat, 0, 0, loaded)) return false;
    const gfx::Surface& pixels = loaded.image->Pixels();
    out.width = loaded.image->Width();
    out.height = loaded.image->Height();
    const size_t count = static_cast<size_t>(out.width) * static_cast<size_t>(out.height);
    out.pixels.reserve(count);
    bool keyed = false;
    for (int32_t y = 0; y < out.height; ++y) {
        for (int32_t x = 0; x < out.width; ++x) {
            // The top byte is dropped so that a pixel such as 0xFF808000 equals the key 0x808000.
            const uint32_t colour = pixels.GetPixel(x, y) & 0xFFFFFF;
            out.pixels.push_back(colour);
            keyed = keyed || colour == kBmpKeyColour;
        }
    }
    if (loaded.alpha) {
        out.mask.reserve(count);
        for (int32_t y = 0; y < out.height; ++y) {
            for (int32_t x = 0; x < out.width; ++x) {
                // Alpha becomes all or nothing: 127 gives 0, 128 gives 255.
                out.mask.push_back(loaded.alpha->Pixels().GetPixel(x, y) >= kiticonreader::kHalfAlpha ? kiticonreader::kOpaque : 0);
            }
        }
    } else if (bmp && keyed) {
        // A BMP without a key pixel keeps an empty mask, from which IconBitmapCache sets hasMask
        // to false. Other picture types never get here, so this colour stays opaque in them.
        out.mask.reserve(count);
        for (const uint32_t colour : out.pixels) out.mask.push_back(colour == kBmpKeyColour ? 0 : kiticonreader::kOpaque);
    }
    return true;
}
