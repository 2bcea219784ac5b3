// Pictures written as PNG and BMP read back through the kit's image loader.
#include "tests/tools/iconpaint/IconPaintFixture.h"

namespace iconpainttest {
namespace {

// The description sets its own format, so text appended to it needs a format line of its own to
// get something other than an 8-bit BMP.
constexpr char kPoiIcon[] =
    "format bmp8\n"
    "picture poi_fuel\n canvas 16 16\n"
    " circle 8 8 7 fill #1e5aa8 stroke #ffffff 1\n"
    " rect 5 4 4 8 fill #ffffff\n rect 6 5 2 2 fill #1e5aa8\nend\n";

TEST(IconOutputTest, PngDecodesToThePaintersPixelsAndIsRgbWhenOpaque) {
    // The second picture's rectangle is half transparent but lies on an opaque background, so
    // every resulting pixel is opaque and the alpha channel can be dropped.
    const auto pictures = PaintText(
        "picture see_through\n canvas 12 10\n circle 6 5 4 fill radial 6 5 4 #ffcc00 #ff000080\nend\n"
        "picture opaque\n canvas 12 10 background #204060\n rect 2 2 8 6 fill #ffffff80\nend\n");
    const std::vector<uint8_t> rgba = iconpaint::EncodePng(*pictures[0].canvas);
    const std::vector<uint8_t> rgb = iconpaint::EncodePng(*pictures[1].canvas);
    EXPECT_EQ(ComparePng(*pictures[0].canvas, rgba), "");
    EXPECT_EQ(ComparePng(*pictures[1].canvas, rgb), "");
    // 8 bytes of signature, 4 of length, 4 of chunk type, 8 of width and height and 1 of bit depth
    // come before it. Type 6 is RGB with alpha, type 2 plain RGB.
    constexpr size_t kColourTypeOffset = 25;  // in the IHDR chunk
    ASSERT_GT(rgb.size(), kColourTypeOffset);
    EXPECT_EQ(rgba[kColourTypeOffset], 6);
    EXPECT_EQ(rgb[kColourTypeOffset], 2);
}

TEST(IconOutputTest, TwoRunsGiveIdenticalBytes) {
    const std::string text = std::string(kPoiIcon) + "format png\npicture p\n canvas 20 20\n text 10 10 \"P\" face fixed size 8 align centre valign middle\nend\n";
    // The text is painted twice as well as encoded twice, so a difference in either step shows.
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
    // The field is 16 bits wide with its low byte first.
    EXPECT_EQ(bmp[kBitsOffset] | (bmp[kBitsOffset + 1] << 8), 8);

    EXPECT_EQ(CompareBmp565(icon, bmp), "");
    int transparent = 0;
    const std::vector<uint32_t> flat = iconpaint::FlattenForBmp(icon);
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            if (icon.canvas->Get(x, y).a >= 128) continue;
            ++transparent;
            // Pixels below half opacity must take the key colour, red 128, green 128, blue 0.
            EXPECT_EQ(flat[static_cast<size_t>(y) * 16 + x], 0x808000u) << x << "," << y;
        }
    }
    EXPECT_GT(transparent, 20);  // the corners around the disc
}

TEST(IconOutputTest, EightBitBmpRefusesMoreThan256Colours) {
    // Over 300 pixels the grey rises by 0.85 a pixel, so all 256 levels occur. The 257 in the
    // message therefore includes one colour that no pixel of the gradient has.
    const auto pictures = PaintText("format bmp8\npicture wide\n canvas 300 1\n rect 0 0 300 1 fill linear 0 0 300 0 #000000 #ffffff\nend\n"
                                    "format bmp24\npicture deep\n canvas 300 1\n rect 0 0 300 1 fill linear 0 0 300 0 #000000 #ffffff\nend\n");
    try {
        iconpaint::Encode(pictures[0], "t.txt");
        ADD_FAILURE() << "no error";
    } catch (const iconpaint::IconError& e) {
        EXPECT_STREQ(e.what(), "t.txt:0: wide has 257 colours; an 8-bit BMP holds 256");
    }
    // The same gradient has to encode at 24 bits, where no palette limits the number of colours.
    const std::vector<uint8_t> bmp = iconpaint::Encode(pictures[1], "t.txt");
    EXPECT_EQ(bmp[28], 24);
}

}  // namespace
}  // namespace iconpainttest
