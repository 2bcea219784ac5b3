// Pictures written as PNG and BMP read back through the kit's image loader.
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/tools/iconpaint/IconPaintFixture.h"

namespace iconpainttest {
namespace {

constexpr char kPoiIcon[] =
    "format bmp8\n"
    "picture poi_fuel\n canvas 16 16\n"
    " circle 8 8 7 fill #1e5aa8 stroke #ffffff 1\n"
    " rect 5 4 4 8 fill #ffffff\n rect 6 5 2 2 fill #1e5aa8\nend\n";

// Colour and alpha of a loaded PNG against the painter's canvas; "" when equal.
std::string ComparePng(const iconpaint::IconCanvas& canvas, const std::vector<uint8_t>& png) {
    const kit::ImageSource source(png.data(), png.size());
    const gfx::PixelFormat alphaFormat = gfx::PixelFormat::A8;
    kit::LoadedImage loaded;
    if (!kit::KitImageLoader::Load(source, gfx::PixelFormat::XRGB8888, &alphaFormat, 0, 0, loaded)) return "does not load";
    if (loaded.image->Width() != canvas.Width() || loaded.image->Height() != canvas.Height()) return "size differs";
    for (int32_t y = 0; y < canvas.Height(); ++y) {
        for (int32_t x = 0; x < canvas.Width(); ++x) {
            gfx::Rgba c = gfx::UnpackColour(gfx::PixelFormat::XRGB8888, loaded.image->Pixels().GetPixel(x, y));
            c.a = loaded.alpha ? static_cast<uint8_t>(loaded.alpha->Pixels().GetPixel(x, y)) : 255;
            const gfx::Rgba want = canvas.Get(x, y);
            // Fully transparent pixels keep no colour worth comparing.
            if (want.a == 0 ? c.a != 0 : !(c == want)) return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        }
    }
    return "";
}

TEST(IconOutputTest, PngDecodesToThePaintersPixelsAndIsRgbWhenOpaque) {
    const auto pictures = PaintText(
        "picture see_through\n canvas 12 10\n circle 6 5 4 fill radial 6 5 4 #ffcc00 #ff000080\nend\n"
        "picture opaque\n canvas 12 10 background #204060\n rect 2 2 8 6 fill #ffffff80\nend\n");
    const std::vector<uint8_t> rgba = iconpaint::EncodePng(*pictures[0].canvas);
    const std::vector<uint8_t> rgb = iconpaint::EncodePng(*pictures[1].canvas);
    EXPECT_EQ(ComparePng(*pictures[0].canvas, rgba), "");
    EXPECT_EQ(ComparePng(*pictures[1].canvas, rgb), "");
    constexpr size_t kColourTypeOffset = 25;  // in the IHDR chunk
    ASSERT_GT(rgb.size(), kColourTypeOffset);
    EXPECT_EQ(rgba[kColourTypeOffset], 6);
    EXPECT_EQ(rgb[kColourTypeOffset], 2);
}

TEST(IconOutputTest, TwoRunsGiveIdenticalBytes) {
    const std::string text = std::string(kPoiIcon) + "format png\npicture p\n canvas 20 20\n text 10 10 \"P\" face fixed size 8 align centre valign middle\nend\n";
    const auto first = PaintText(text), second = PaintText(text);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(iconpaint::Encode(first[i], "t.txt"), iconpaint::Encode(second[i], "t.txt")) << first[i].name;
    }
}

TEST(IconOutputTest, PoiIconAsEightBitBmpKeysItsTransparentPixels) {
    const auto pictures = PaintText(kPoiIcon);
    const iconpaint::Picture& icon = pictures[0];
    const std::vector<uint8_t> bmp = iconpaint::Encode(icon, "t.txt");
    constexpr size_t kBitsOffset = 28;
    ASSERT_GT(bmp.size(), kBitsOffset + 1);
    EXPECT_EQ(bmp[kBitsOffset] | (bmp[kBitsOffset + 1] << 8), 8);

    const kit::ImageSource source(bmp.data(), bmp.size());
    kit::LoadedImage loaded;
    ASSERT_TRUE(kit::KitImageLoader::Load(source, gfx::PixelFormat::RGB565, nullptr, 0, 0, loaded));
    ASSERT_EQ(loaded.image->Width(), 16);
    ASSERT_EQ(loaded.image->Height(), 16);
    const uint32_t key565 = gfx::Pack565(128, 128, 0);
    int transparent = 0;
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            const gfx::Rgba painted = icon.canvas->Get(x, y);
            const uint32_t decoded = loaded.image->Pixels().GetPixel(x, y);
            if (painted.a < 128) {
                ++transparent;
                EXPECT_EQ(decoded, key565) << x << "," << y;
            } else {
                EXPECT_EQ(decoded, gfx::Pack565(painted.r, painted.g, painted.b)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(transparent, 20);  // the corners around the disc
}

TEST(IconOutputTest, EightBitBmpRefusesMoreThan256Colours) {
    const auto pictures = PaintText("format bmp8\npicture wide\n canvas 300 1\n rect 0 0 300 1 fill linear 0 0 300 0 #000000 #ffffff\nend\n"
                                    "format bmp24\npicture deep\n canvas 300 1\n rect 0 0 300 1 fill linear 0 0 300 0 #000000 #ffffff\nend\n");
    try {
        iconpaint::Encode(pictures[0], "t.txt");
        ADD_FAILURE() << "no error";
    } catch (const iconpaint::IconError& e) {
        EXPECT_STREQ(e.what(), "t.txt:0: wide has 257 colours; an 8-bit BMP holds 256");
    }
    const std::vector<uint8_t> bmp = iconpaint::Encode(pictures[1], "t.txt");
    EXPECT_EQ(bmp[28], 24);
}

}  // namespace
}  // namespace iconpainttest
