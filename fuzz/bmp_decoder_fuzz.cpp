// libFuzzer entry for the kit's BMP decoder (see ImageDecoderFuzz.h). A picture it takes is
// then used as the kit uses icons: loaded into each drawing format at its own size and
// scaled, its colour key made a mask, and drawn onto a screen through that mask or its
// alpha, at its size and stretched, with an opacity.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/ImageDecoderFuzz.h"
#include "platform/gfx/Blitter.h"
#include "platform/kit/KitImageLoader.h"

namespace {

// Small pictures only: drawing a large one again and again only costs time.
constexpr int64_t kMaxDrawnBmpPixels = 1 << 14;

void DrawBmpIcon(const uint8_t* data, size_t size) {
    const kit::ImageSource source(data, size);
    std::unique_ptr<kit::ImageDecoder> probe = image::BmpFileDecoder::Open(source);
    if (!probe) return;
    const int32_t w = probe->GetWidth(), h = probe->GetHeight();
    if (static_cast<int64_t>(w) * h > kMaxDrawnBmpPixels) return;
    static const std::unique_ptr<kit::KitBitmap> screen = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, 48, 32);
    const gfx::PixelFormat alphaFormat = gfx::PixelFormat::A8;
    for (const gfx::PixelFormat format : {gfx::PixelFormat::RGB565, gfx::PixelFormat::XRGB8888,
                                          gfx::PixelFormat::X1R5G5B5, gfx::PixelFormat::ARGB4444}) {
        // Its own size, then a size the kit asks for (every other format: half, or double).
        const bool scaled = format != gfx::PixelFormat::RGB565;
        const int32_t lw = scaled ? (w > 1 ? w / 2 : 2) : 0, lh = scaled ? (h > 1 ? h / 2 : 2) : 0;
        kit::LoadedImage loaded;
        if (!kit::KitImageLoader::Load(source, format, &alphaFormat, lw, lh, loaded)) continue;
        const kit::KitBitmap& icon = *loaded.image;
        // The key colour of the icon sets: magenta; and the top-left pixel, as some are keyed.
        const std::unique_ptr<kit::KitBitmap> keyed = icon.CreateKeyMask(icon.MakeColour(0xFF00FF));
        const std::unique_ptr<kit::KitBitmap> corner = icon.CreateKeyMask(icon.Pixels().GetPixel(0, 0));
        const gfx::Surface* masks[] = {loaded.alpha ? &loaded.alpha->Pixels() : nullptr,
                                       keyed ? &keyed->Pixels() : nullptr, corner ? &corner->Pixels() : nullptr};
        const gfx::IntRect whole = icon.Pixels().Bounds();
        uint8_t opacity = 255;
        for (const gfx::Surface* mask : masks) {
            gfx::BlitRequest at;
            at.source = whole;
            at.destination = gfx::IntRect{-1, 3, whole.right - 1, whole.bottom + 3};
            at.mask = mask;
            at.opacity = opacity;
            (void)gfx::Blitter::Blit(screen->Pixels(), screen->Pixels().Bounds(), icon.Pixels(), at);
            gfx::BlitRequest stretched = at;
            stretched.destination = gfx::IntRect{5, 2, 5 + 3 * whole.right / 2 + 1, 2 + 2 * whole.bottom};
            (void)gfx::Blitter::Blit(screen->Pixels(), gfx::IntRect{0, 0, 40, 30}, icon.Pixels(), stretched);
            opacity = static_cast<uint8_t>(opacity - 100);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int result = FuzzImageDecoder(FuzzedImage::Bmp, data, size);
    DrawBmpIcon(data, size);
    return result;
}
