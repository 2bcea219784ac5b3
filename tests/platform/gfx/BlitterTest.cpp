#include "platform/gfx/Blitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/Surface.h"

using namespace gfx;

namespace {

// The blit rule pixel by pixel: cut to both surfaces, the clip and the mask; nearest source
// for a stretch; mask and opacity combined; the channel blend in the destination's format.
void ReferenceBlit(const Surface& dst, const IntRect& clip, const Surface& src, const BlitRequest& req) {
    const IntRect& s = req.source;
    const IntRect& d = req.destination;
    const bool stretch = s.Width() != d.Width() || s.Height() != d.Height();
    for (int32_t y = 0; y < dst.Height(); ++y)
        for (int32_t x = 0; x < dst.Width(); ++x) {
            if (!clip.Contains(x, y) || !d.Contains(x, y)) continue;
            const int32_t sx = s.left + (stretch ? Blitter::StretchSource(x - d.left, s.Width(), d.Width()) : x - d.left);
            const int32_t sy = s.top + (stretch ? Blitter::StretchSource(y - d.top, s.Height(), d.Height()) : y - d.top);
            if (!s.Contains(sx, sy) || !src.Bounds().Contains(sx, sy)) continue;
            if (req.mask && !req.mask->Bounds().Contains(sx, sy)) continue;
            const uint32_t a = req.mask ? CombineAlpha(req.mask->GetPixel(sx, sy), req.opacity) : req.opacity;
            if (a == 0) continue;
            // The source colour in the destination's format, then blended.
            const Rgba sc = UnpackColour(dst.Format(), PackColour(dst.Format(), UnpackColour(src.Format(), src.GetPixel(sx, sy))));
            const Rgba dc = UnpackColour(dst.Format(), dst.GetPixel(x, y));
            const Rgba out{BlendChannel(sc.r, dc.r, a), BlendChannel(sc.g, dc.g, a), BlendChannel(sc.b, dc.b, a),
                           BlendChannel(sc.a, dc.a, a)};
            dst.SetPixel(x, y, PackColour(dst.Format(), out));
        }
}

void Scribble(const Surface& s, uint32_t seed) {
    for (int32_t y = 0; y < s.Height(); ++y)
        for (int32_t x = 0; x < s.Width(); ++x) {
            seed = seed * 1103515245 + 12345;
            s.SetPixel(x, y, (seed >> 8) & (s.Format() == PixelFormat::A8 ? 0xFF : s.Format() == PixelFormat::RGB565 ? 0xFFFF : 0xFFFFFF));
        }
}

bool SamePixels(const Surface& a, const Surface& b) {
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

}  // namespace

// The row loops (copies, widened blends, stretch tables, run cutting) against the rule.
TEST(BlitterTest, RowLoopsEqualThePixelRule) {
    struct Case {
        IntRect source, destination, clip;
    };
    const Case cases[] = {
        {{0, 0, 37, 21}, {3, 2, 40, 23}, {0, 0, 64, 40}},          // odd width, inside
        {{0, 0, 37, 21}, {-5, -3, 32, 18}, {0, 0, 64, 40}},        // off the top left
        {{4, 3, 41, 30}, {50, 30, 87, 57}, {0, 0, 64, 40}},        // source and destination both cut
        {{-6, -2, 20, 11}, {1, 1, 27, 14}, {0, 0, 64, 40}},        // source outside its surface
        {{0, 0, 37, 21}, {3, 2, 40, 23}, {7, 5, 20, 13}},          // clip inside
        {{1, 1, 8, 9}, {9, 4, 10, 5}, {0, 0, 64, 40}},             // one pixel, shrunk
        {{0, 0, 20, 10}, {2, 3, 32, 18}, {0, 0, 64, 40}},          // stretch 1.5
        {{0, 0, 40, 30}, {-7, -4, 56, 41}, {3, 2, 61, 37}},        // stretch, cut and clipped
        {{5, 2, 45, 30}, {10, 8, 23, 17}, {0, 0, 64, 40}},         // shrink
        {{0, 0, 3, 2}, {1, 1, 62, 39}, {0, 0, 64, 40}},            // large stretch of a few pixels
    };
    const PixelFormat formats[][2] = {{PixelFormat::RGB565, PixelFormat::RGB565},
                                      {PixelFormat::XRGB8888, PixelFormat::RGB565},
                                      {PixelFormat::RGB565, PixelFormat::XRGB8888}};
    Surface mask;
    ASSERT_TRUE(mask.Allocate(PixelFormat::A8, 43, 29));
    Scribble(mask, 99);
    mask.Fill(IntRect{0, 0, 43, 3}, 0);
    mask.Fill(IntRect{0, 3, 43, 5}, 255);
    for (const auto& f : formats)
        for (const Case& c : cases)
            for (const uint8_t opacity : {255, 128, 1, 0})
                for (const bool masked : {false, true}) {
                    Surface src, fast, slow;
                    ASSERT_TRUE(src.Allocate(f[0], 45, 31));
                    ASSERT_TRUE(fast.Allocate(f[1], 64, 40));
                    ASSERT_TRUE(slow.Allocate(f[1], 64, 40));
                    Scribble(src, 7);
                    Scribble(fast, 11);
                    Scribble(slow, 11);
                    const BlitRequest req{c.source, c.destination, opacity, masked ? &mask : nullptr};
                    ASSERT_TRUE(Blitter::Blit(fast, c.clip, src, req));
                    ReferenceBlit(slow, c.clip, src, req);
                    ASSERT_TRUE(SamePixels(fast, slow)) << static_cast<int>(f[0]) << " to " << static_cast<int>(f[1])
                                                        << ", case " << (&c - cases) << ", opacity " << int{opacity}
                                                        << (masked ? ", masked" : "");
                }
}

// Rows that start on odd pixels, borrowed memory with odd strides, and fills of every width
// around the 16- and 32-byte stores and their runs of four.
TEST(BlitterTest, FillsOfEveryWidthAndOffsetStayInTheirRectangle) {
    constexpr int32_t kStride = 160;
    std::vector<uint16_t> memory(kStride * 9);
    for (int32_t left = 0; left < 17; ++left)
        for (int32_t width = 0; width <= 150 - left; ++width) {
            std::fill(memory.begin(), memory.end(), 0x1111);
            Surface s;
            ASSERT_TRUE(s.Borrow(PixelFormat::RGB565, kStride - 1, 9, memory.data() + 1, kStride * 2));
            s.Fill(IntRect{left, 1, left + width, 8}, 0xBEEF);
            for (int32_t y = 0; y < 9; ++y)
                for (int32_t x = 0; x < kStride; ++x) {
                    const bool inside = y >= 1 && y < 8 && x - 1 >= left && x - 1 < left + width;
                    ASSERT_EQ(memory[static_cast<size_t>(y) * kStride + x], inside ? 0xBEEF : 0x1111)
                        << left << " " << width << " " << x << "," << y;
                }
        }
}

// A copy within one bitmap along its rows moves each row as it was.
TEST(BlitterTest, CopiesWithinOneBitmapAlongItsRowsMoveTheOldPixels) {
    for (const int32_t shift : {-3, 3, -20, 20}) {
        Surface s, before;
        ASSERT_TRUE(s.Allocate(PixelFormat::RGB565, 61, 5));
        ASSERT_TRUE(before.Allocate(PixelFormat::RGB565, 61, 5));
        Scribble(s, 5);
        Scribble(before, 5);
        const BlitRequest req{IntRect{4, 0, 57, 5}, IntRect{4 + shift, 0, 57 + shift, 5}, 255, nullptr};
        ASSERT_TRUE(Blitter::Blit(s, s.Bounds(), s, req));
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 61; ++x) {
                const int32_t from = x - shift;
                const bool moved = from >= 4 && from < 57;
                ASSERT_EQ(s.GetPixel(x, y), before.GetPixel(moved ? from : x, y)) << shift << " " << x << "," << y;
            }
    }
}
