#include <gtest/gtest.h>

#include <vector>

#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTarget.h"
#include "tests/support/SurfaceArt.h"

using gfx::PixelFormat;
using namespace kit;

namespace {

constexpr uint16_t kSentinel = 0xA5A5;

// A 565 bitmap borrowed from the middle of a larger buffer whose border must stay intact.
struct GuardedBitmap {
    static constexpr int32_t kBorder = 4;
    GuardedBitmap(int32_t w, int32_t h)
        : width(w), height(h), stride(w + 2 * kBorder), memory(static_cast<size_t>(stride) * (h + 2 * kBorder), kSentinel) {
        bitmap = KitBitmap::Borrow(PixelFormat::RGB565, w, h, &memory[static_cast<size_t>(kBorder) * stride + kBorder],
                                   stride * 2);
    }
    bool BorderIntact() const {
        for (int32_t y = 0; y < height + 2 * kBorder; ++y)
            for (int32_t x = 0; x < stride; ++x) {
                const bool inside = x >= kBorder && x < kBorder + width && y >= kBorder && y < kBorder + height;
                if (!inside && memory[static_cast<size_t>(y) * stride + x] != kSentinel) return false;
            }
        return true;
    }
    int32_t width, height, stride;
    std::vector<uint16_t> memory;
    std::unique_ptr<KitBitmap> bitmap;
};

// A source whose every pixel tells where it came from: x + 32 y (+ 1, so none is 0).
std::unique_ptr<KitBitmap> NumberedSource(int32_t w, int32_t h, PixelFormat f = PixelFormat::RGB565) {
    auto b = KitBitmap::Create(f, w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) b->Pixels().SetPixel(x, y, static_cast<uint32_t>(1 + x + 32 * y));
    return b;
}

}  // namespace

TEST(KitBlitTest, BlitsReachingOutsideBothBitmapsWriteOnlyInside) {
    auto source = NumberedSource(10, 10);
    auto mask = KitBitmap::Create(PixelFormat::A8, 10, 10);
    mask->Pixels().Fill(mask->Pixels().Bounds(), 255);
    struct Case {
        const char* name;
        int kind;  // 0 blit, 1 masked, 2 stretch, 3 masked stretch
    };
    for (const Case c : {Case{"blit", 0}, Case{"masked", 1}, Case{"stretch", 2}, Case{"masked stretch", 3}}) {
        GuardedBitmap dest(16, 16);
        ASSERT_TRUE(dest.bitmap);
        KitTarget target(*dest.bitmap);
        bool ok = false;
        switch (c.kind) {
            case 0: ok = target.Blit(*source, 30, 30, -5, -5, -7, -3, 0, 255); break;
            case 1: ok = target.BlitAlpha(*source, *mask, 30, 30, -5, -5, -7, -3, 0, 200); break;
            case 2: ok = target.Stretchblit(*source, 30, 30, -5, -5, 45, 45, -7, -3, 0, 255); break;
            default: ok = target.StretchblitAlpha(*source, *mask, 30, 30, -5, -5, 45, 45, -7, -3, 0, 200); break;
        }
        EXPECT_TRUE(ok) << c.name;
        EXPECT_TRUE(dest.BorderIntact()) << c.name;
    }
    // The unscaled blit put source (x, y) at (x - 2, y + 2), the rest untouched.
    GuardedBitmap dest(16, 16);
    KitTarget target(*dest.bitmap);
    ASSERT_TRUE(target.Blit(*source, 30, 30, -5, -5, -7, -3, 0, 255));
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const int32_t sx = x + 2, sy = y - 2;
            const uint32_t expected = (sx < 10 && sy >= 0 && sy < 10) ? static_cast<uint32_t>(1 + sx + 32 * sy) : kSentinel;
            ASSERT_EQ(dest.bitmap->Pixels().GetPixel(x, y), expected) << x << "," << y;
        }
}

TEST(KitBlitTest, StretchTakesTheNearestSourcePixel) {
    auto source = NumberedSource(20, 10);
    auto dest = KitBitmap::Create(PixelFormat::RGB565, 40, 20);
    KitTarget target(*dest);
    ASSERT_TRUE(target.Stretchblit(*source, 20, 10, 0, 0, 30, 15, 3, 2, 0, 255));
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 30; ++x) {
            const int32_t sx = ((2 * x + 1) * 20) / 60, sy = ((2 * y + 1) * 10) / 30;
            ASSERT_EQ(dest->Pixels().GetPixel(3 + x, 2 + y), static_cast<uint32_t>(1 + sx + 32 * sy)) << x << "," << y;
        }
    EXPECT_EQ(dest->Pixels().GetPixel(33, 2), 0u);
    EXPECT_EQ(dest->Pixels().GetPixel(3, 17), 0u);
}

TEST(KitBlitTest, KeyMaskMarksJustTheKeyAndBlitsLikeAKeyBlit) {
    auto image = KitBitmap::Create(PixelFormat::RGB565, 4, 2);
    const uint32_t key = image->MakeColour(128, 128, 0);
    // The key and its nearest 565 neighbours, black and white.
    const uint32_t row0[4] = {key, image->MakeColour(136, 128, 0), image->MakeColour(128, 132, 0), key};
    const uint32_t row1[4] = {image->MakeColour(128, 128, 8), 0x0000, key, 0xFFFF};
    for (int32_t x = 0; x < 4; ++x) {
        image->Pixels().SetPixel(x, 0, row0[x]);
        image->Pixels().SetPixel(x, 1, row1[x]);
    }
    auto mask = image->CreateKeyMask(key);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Format(), PixelFormat::A8);
    auto glyph = [](uint32_t v) { return v == 0 ? 'k' : v == 0xFF ? '#' : '?'; };
    EXPECT_EQ(testsupport::SurfaceArt(mask->Pixels(), glyph), (std::vector<std::string>{"k##k", "##k#"}));

    auto dest = KitBitmap::Create(PixelFormat::RGB565, 4, 2);
    dest->Pixels().Fill(dest->Pixels().Bounds(), 0x1234);
    KitTarget target(*dest);
    ASSERT_TRUE(target.BlitAlpha(*image, *mask, 4, 2, 0, 0, 0, 0, 0, 255));
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            const uint32_t src = image->Pixels().GetPixel(x, y);
            EXPECT_EQ(dest->Pixels().GetPixel(x, y), src == key ? 0x1234u : src) << x << "," << y;
        }
}

TEST(KitBlitTest, ClipFlags) {
    auto source = NumberedSource(16, 16);
    struct Case {
        uint32_t flags;
        int changed;  // pixels written
    };
    // Clip (2, 3)-(9, 11) inclusive: 8 x 9 pixels; row 12 and column 10 stay.
    const Case cases[] = {{0, 256}, {kModeBlitHonoursClip, 72}, {kModeBlitHonoursClip | kModeIgnoreClip, 256}};
    for (const Case& c : cases) {
        auto dest = KitBitmap::Create(PixelFormat::RGB565, 16, 16);
        KitTarget target(*dest);
        target.SetClip(2, 3, 9, 11);
        ASSERT_TRUE(target.Blit(*source, 16, 16, 0, 0, 0, 0, c.flags, 255));
        EXPECT_EQ(256 - testsupport::CountPixels(dest->Pixels(), 0), c.changed) << c.flags;
        if (c.changed == 72) {
            EXPECT_EQ(dest->Pixels().GetPixel(10, 5), 0u);
            EXPECT_EQ(dest->Pixels().GetPixel(5, 12), 0u);
            EXPECT_NE(dest->Pixels().GetPixel(9, 11), 0u);
        }
    }
}

TEST(KitBlitTest, OpacityBlendsAndFormatsConvert) {
    auto source = KitBitmap::Create(PixelFormat::XRGB8888, 2, 1);
    source->Pixels().SetPixel(0, 0, 0xFF0000);
    source->Pixels().SetPixel(1, 0, 0x000000);
    auto dest = KitBitmap::Create(PixelFormat::RGB565, 2, 1);
    dest->Pixels().Fill(dest->Pixels().Bounds(), 0xFFFF);
    KitTarget target(*dest);
    ASSERT_TRUE(target.Blit(*source, 2, 1, 0, 0, 0, 0, 0, 128));
    EXPECT_EQ(dest->Pixels().GetPixel(0, 0), gfx::Pack565(255, 127, 127));
    EXPECT_EQ(dest->Pixels().GetPixel(1, 0), gfx::Pack565(127, 127, 127));
}

TEST(KitBlitTest, MirrorReversesRowsOfColourFormatsOnly) {
    for (PixelFormat f : {PixelFormat::XRGB8888, PixelFormat::X1R5G5B5, PixelFormat::ARGB4444, PixelFormat::RGB565}) {
        auto b = NumberedSource(5, 2, f);
        ASSERT_TRUE(b->Mirror()) << int(f);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(b->Pixels().GetPixel(x, y), static_cast<uint32_t>(1 + (4 - x) + 32 * y));
    }
    auto alpha = NumberedSource(5, 2, PixelFormat::A8);
    EXPECT_FALSE(alpha->Mirror());
    EXPECT_EQ(alpha->Pixels().GetPixel(0, 0), 1u);
}

TEST(KitBlitTest, SavedAreaComesBack) {
    auto dest = NumberedSource(16, 16);
    KitTarget target(*dest);
    auto saved = target.SaveArea(gfx::IntRect{12, 12, 20, 20});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 4);
    target.FillRect(16, 16, 0, 0, 0, 0);
    ASSERT_TRUE(target.RestoreArea(*saved, 12, 12));
    EXPECT_EQ(dest->Pixels().GetPixel(12, 12), static_cast<uint32_t>(1 + 12 + 32 * 12));
    EXPECT_EQ(dest->Pixels().GetPixel(15, 15), static_cast<uint32_t>(1 + 15 + 32 * 15));
    EXPECT_EQ(dest->Pixels().GetPixel(11, 12), 0u);
}

TEST(KitBlitTest, BitmapSizesOutsideTheLimitsAreRefused) {
    struct Case {
        int32_t w, h;
        bool ok;
    };
    const Case cases[] = {{0, 5, false}, {5, -1, false}, {8193, 1, false}, {1, 8193, false},
                          {8192, 8192, false}, {8192, 4096, true}, {1, 1, true}};
    for (const Case& c : cases) EXPECT_EQ(KitBitmap::Create(PixelFormat::A8, c.w, c.h) != nullptr, c.ok) << c.w << "x" << c.h;
    EXPECT_FALSE(KitBitmap::Create(PixelFormat::RGB888, 4, 4));
}
