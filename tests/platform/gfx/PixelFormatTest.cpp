/*
 * Checks how colours are packed, unpacked and blended across the pixel formats. Hand-computed
 * values fix the packing and the rounding of the plain channel rule; that rule then serves as the
 * reference for the direct 565 blend, which in turn is the reference for the blend prepared for
 * one solid colour. A failure in an early link therefore tends to show in the later ones too, so
 * read the failures from the channel rule outwards.
 */
#include "platform/gfx/PixelFormat.h"

#include <gtest/gtest.h>

#include "platform/kit/KitBitmap.h"

using gfx::PixelFormat;
using gfx::Rgba;

TEST(PixelFormatTest, Colour565FromBytesAndFromRgbValue) {
    struct Case {
        uint8_t r, g, b;
        uint16_t expected;
    };
    // Packing truncates: red and blue lose their low 3 bits and green its low 2. So {8, 4, 8} sets
    // the lowest bit of each field, 0x0821, while {7, 3, 7} vanishes to 0.
    const Case cases[] = {{255, 0, 0, 0xF800}, {0, 255, 0, 0x07E0}, {0, 0, 255, 0x001F}, {8, 4, 8, 0x0821},
                          {255, 255, 255, 0xFFFF}, {7, 3, 7, 0x0000}};
    auto bitmap = kit::KitBitmap::Create(PixelFormat::RGB565, 1, 1);
    // Ends the test before the loop dereferences a bitmap that could not be created.
    ASSERT_TRUE(bitmap);
    for (const Case& c : cases) {
        EXPECT_EQ(bitmap->MakeColour(c.r, c.g, c.b), c.expected) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        const uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        EXPECT_EQ(bitmap->MakeColour(rgb), c.expected);
    }
}

TEST(PixelFormatTest, Every565ValueSurvivesThe32BitRoundTrip) {
    for (uint32_t v = 0; v <= 0xFFFF; ++v) {
        // Holds because expansion keeps the original bits on top and packing drops just the
        // replicated ones below them.
        const uint32_t wide = gfx::PackColour(PixelFormat::XRGB8888, gfx::UnpackColour(PixelFormat::RGB565, v));
        ASSERT_EQ(gfx::PackColour(PixelFormat::RGB565, gfx::UnpackColour(PixelFormat::XRGB8888, wide)), v) << v;
    }
}

TEST(PixelFormatTest, ChannelExpansionAndOtherFormats) {
    // 5 -> 8 and 6 -> 8 bits replicate the top bits.
    EXPECT_EQ(gfx::Unpack565(0xF800), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(gfx::Unpack565(0x0821), (Rgba{8, 4, 8, 255}));
    // Red 16 becomes 16 << 3 | 16 >> 2 = 132, and green 32 becomes 32 << 2 | 32 >> 4 = 130.
    EXPECT_EQ(gfx::Unpack565(0x8410), (Rgba{132, 130, 132, 255}));
    struct Case {
        PixelFormat format;
        Rgba colour;
        uint32_t native;
    };
    // A8 takes a grey from the colour, (r + 2g + b) / 4 rounded down: {100, 50, 20} gives 55 and
    // {3, 0, 0} gives 0. The colour's own alpha of 255 does not show in those results.
    const Case cases[] = {
        {PixelFormat::X1R5G5B5, {255, 0, 0, 255}, 0x7C00},
        {PixelFormat::X1R5G5B5, {0, 255, 0, 255}, 0x03E0},
        {PixelFormat::X1R5G5B5, {8, 8, 8, 255}, 0x0421},
        {PixelFormat::A8, {100, 50, 20, 255}, (100 + 100 + 20) / 4},
        {PixelFormat::A8, {255, 255, 255, 255}, 255},
        {PixelFormat::A8, {3, 0, 0, 255}, 0},
        {PixelFormat::XRGB8888, {0x12, 0x34, 0x56, 255}, 0x123456},
        {PixelFormat::ARGB4444, {0xFF, 0x80, 0x10, 0xFF}, 0xFF81},
    };
    for (const Case& c : cases) EXPECT_EQ(gfx::PackColour(c.format, c.colour), c.native) << int(c.format);
    EXPECT_EQ(gfx::UnpackColour(PixelFormat::X1R5G5B5, 0x7C00), (Rgba{255, 0, 0, 255}));
}

TEST(PixelFormatTest, BlendRuleAtTheEdgesOfAlpha) {
    struct Case {
        uint32_t a;
        uint8_t expected;  // source 200 over destination 100
    };
    // Alpha 1 gives (200 + 100 * 254 + 127) / 255 = 100 and alpha 254 gives 200, so the steps next
    // to either end can leave a channel at the end value.
    const Case cases[] = {{0, 100}, {1, 100}, {128, 150}, {254, 200}, {255, 200}};
    for (const Case& c : cases) EXPECT_EQ(gfx::BlendChannel(200, 100, c.a), c.expected) << c.a;
    // White under black: the exact rounding of (0 * a + 255 * (255 - a) + 127) / 255.
    EXPECT_EQ(gfx::BlendChannel(0, 255, 1), 254);
    EXPECT_EQ(gfx::BlendChannel(0, 255, 128), 127);
    EXPECT_EQ(gfx::CombineAlpha(255, 128), 128u);
    // 128 * 128 / 255 is 64.25, hence 64.
    EXPECT_EQ(gfx::CombineAlpha(128, 128), 64u);
    EXPECT_EQ(gfx::CombineAlpha(0, 255), 0u);
}

TEST(PixelFormatTest, The565BlendFollowsTheChannelRule) {
    uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned overflow wraps, so the sequence is the same on each run and a failure can be
        // repeated.
        seed = seed * 1103515245 + 12345;
        const uint32_t s = (seed >> 8) & 0xFFFF, d = (seed >> 3) & 0xFFFF, a = (seed >> 24) & 0xFF;
        const Rgba sc = gfx::Unpack565(s), dc = gfx::Unpack565(d);
        const uint16_t expected = gfx::Pack565(gfx::BlendChannel(sc.r, dc.r, a), gfx::BlendChannel(sc.g, dc.g, a),
                                               gfx::BlendChannel(sc.b, dc.b, a));
        ASSERT_EQ(gfx::Blend565(s, d, a), expected) << s << " " << d << " " << a;
    }
    // The ends of the alpha range must return source and destination bit for bit.
    EXPECT_EQ(gfx::Blend565(0x1234, 0xFFFF, 255), 0x1234);
    EXPECT_EQ(gfx::Blend565(0x1234, 0xFFFF, 0), 0xFFFF);
}

TEST(PixelFormatTest, DivisionShortcutsEqualTheDivisionOverAllTheirInputs) {
    for (uint32_t v = 0; v < 65536; ++v) ASSERT_EQ(gfx::Div255(v), v / 255) << v;
    // The largest input is a product of two channel values, 65025; with 127 added it is 65152,
    // still within 16 bits.
    for (uint32_t x = 0; x <= 255 * 255; ++x) ASSERT_EQ(gfx::DivRound255(static_cast<uint16_t>(x)), (x + 127) / 255) << x;
    for (uint32_t m = 0; m < 256; ++m)
        for (uint32_t o = 0; o < 256; ++o)
            ASSERT_EQ(gfx::CombineAlpha8(static_cast<uint16_t>(m), static_cast<uint16_t>(o)), gfx::CombineAlpha(m, o));
}

TEST(PixelFormatTest, The565BlendFollowsTheChannelRuleForEveryChannelPairAndAlpha) {
    // Channels blend independently, so pixels whose red and blue take the low bits of the
    // green value meet every 5-bit and 6-bit pair.
    auto pixel = [](uint32_t v) { return static_cast<uint16_t>(((v & 31) << 11) | (v << 5) | (v & 31)); };
    for (uint32_t i = 0; i < 64; ++i)
        for (uint32_t j = 0; j < 64; ++j) {
            // For example, pixel(33) has green 33 with red and blue 1, or 0x0C21. Red and blue run
            // through 0 to 31 twice while green runs once through 0 to 63.
            const uint16_t s = pixel(i), d = pixel(j);
            const Rgba sc = gfx::Unpack565(s), dc = gfx::Unpack565(d);
            for (uint32_t a = 0; a < 256; ++a) {
                const uint16_t expected = gfx::Pack565(gfx::BlendChannel(sc.r, dc.r, a), gfx::BlendChannel(sc.g, dc.g, a),
                                                       gfx::BlendChannel(sc.b, dc.b, a));
                ASSERT_EQ(gfx::Blend565(s, d, a), expected) << s << " " << d << " " << a;
            }
        }
}

TEST(PixelFormatTest, TheSolidBlendGivesThe565BlendForEveryPixelAndAlpha) {
    // Every destination pixel and alpha under two colours (green's bits are split over the
    // two bytes the lookups take).
    for (const uint16_t s : {0x3A83, 0xF81F}) {
        // Built once per source colour and then called for each destination and alpha, so one
        // object must serve them all.
        const gfx::SolidBlend565 blend(s);
        for (uint32_t d = 0; d < 65536; ++d)
            for (uint32_t a = 0; a < 256; ++a)
                ASSERT_EQ(blend(static_cast<uint16_t>(d), a), gfx::Blend565(s, d, a)) << s << " " << d << " " << a;
    }
    // Every source channel pair, as in the test above.
    auto pixel = [](uint32_t v) { return static_cast<uint16_t>(((v & 31) << 11) | (v << 5) | (v & 31)); };
    for (uint32_t i = 0; i < 64; ++i) {
        // Here the source varies over 64 colours and the destination over just 64 pixels, which
        // keeps the sweep near a million blends.
        const gfx::SolidBlend565 blend(pixel(i));
        for (uint32_t j = 0; j < 64; ++j)
            for (uint32_t a = 0; a < 256; ++a) ASSERT_EQ(blend(pixel(j), a), gfx::Blend565(pixel(i), pixel(j), a));
    }
}
