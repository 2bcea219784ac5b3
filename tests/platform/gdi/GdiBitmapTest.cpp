/*
 * Creates DIB sections of several depths and checks the pixels, strides and colour tables they
 * report. Pixels go in by one route (kit fill, SetPixel, text or blit) and are mostly read back by
 * another, so a mismatch in format or row order shows. Tests that draw select the section into a
 * memory DC, then put the old bitmap back before deleting anything; TestCanvas does the same by
 * scope. The refusal test compares live object counts instead.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/kit/KitBitmap.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

using namespace platform::gdi;
using gditest::DibHeader;
using gditest::TestCanvas;

TEST(GdiBitmap, TopDown565SectionSharesPixelsWithKitBitmap) {
    TestCanvas canvas(8, 6);
    ASSERT_NE(canvas.bitmap, nullptr);
    kit::KitBitmap* kitBitmap = GetDibKitBitmap(canvas.bitmap);
    ASSERT_NE(kitBitmap, nullptr);
    EXPECT_EQ(kitBitmap->Format(), gfx::PixelFormat::RGB565);

    // Kit fill seen through GDI: BitBlt it into a second section.
    kitBitmap->Pixels().Fill(gfx::IntRect{2, 1, 4, 3}, 0xF800);
    TestCanvas copy(8, 6);
    ASSERT_TRUE(BitBlt(copy.dc, 0, 0, 8, 6, canvas.dc, 0, 0, kSrcCopy));
    EXPECT_EQ(copy.At(2, 1), 0xF800);
    EXPECT_EQ(copy.At(3, 2), 0xF800);
    // The filled rectangle is left, top, right, bottom with the far edges left out: columns 2 and
    // 3, rows 1 and 2. So (3, 2) is its last pixel and (4, 2) is still zero.
    EXPECT_EQ(copy.At(4, 2), 0);
    EXPECT_EQ(GetPixel(canvas.dc, 2, 1), Rgb(255, 0, 0));

    // GDI text seen by the kit.
    ASSERT_TRUE(SetTextColor(canvas.dc, Rgb(255, 255, 255)) != 0xFFFFFFFF);
    SetBkMode(canvas.dc, kTransparent);
    const gfx::Surface& pixels = kitBitmap->Pixels();
    // Clears the red block, so that the white pixels counted below can only come from the text.
    pixels.Fill(pixels.Bounds(), 0);
    ASSERT_TRUE(ExtTextOut(canvas.dc, 0, 0, 0, nullptr, u"I", 1, nullptr));
    int lit = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) lit += pixels.GetPixel(x, y) == 0xFFFF;
    EXPECT_GT(lit, 0);
}

TEST(GdiBitmap, BottomUp16BitSectionIsX1R5G5B5LastRowFirst) {
    // A positive height makes the rows bottom-up, and 16 bits without masks means five bits for
    // each colour.
    const DibHeader header(3, 2, 16);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, header.Info(), kDibRgbColors, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_NE(SetPixel(dc, 0, 0, Rgb(255, 0, 0)), 0xFFFFFFFFu);
    // Rows of 6 bytes padded to 8; the top row is the second one in memory.
    const auto* memory = static_cast<const uint16_t*>(bits);
    // Index 4 is one 8-byte stride in 16-bit units. Red 255 becomes 31 in bits 10 to 14: 31 << 10
    // = 0x7C00.
    EXPECT_EQ(memory[4], 0x7C00);
    EXPECT_EQ(memory[0], 0);
    DibSection ds;
    ASSERT_EQ(GetObject(bitmap, sizeof(ds), &ds), static_cast<int>(sizeof(ds)));
    EXPECT_EQ(ds.dsBm.bmWidthBytes, 8);
    // 8 bytes times 2 rows; DibHeader sets no image size, so the section works it out.
    EXPECT_EQ(ds.dsBmih.biSizeImage, 16u);
    EXPECT_EQ(ds.dsBitfields[0], 0x7C00u);
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(GdiBitmap, RowsArePaddedToFourBytes) {
    struct Case {
        int32_t width;
        uint16_t bits;
        int32_t stride;
    };
    // The stride is the row's bits rounded up to 32: 5 x 24 = 120 bits take four words, 16 bytes,
    // while 9 x 4 = 36 bits take two, 8 bytes.
    for (const Case& c : {Case{5, 24, 16}, Case{5, 8, 8}, Case{3, 32, 12}, Case{9, 1, 4}, Case{9, 4, 8}}) {
        // Depths up to 8 need a table of 1 << bits entries behind the header; deeper ones get
        // none.
        const DibHeader header(c.width, -2, c.bits, kBiRgb,
                               std::vector<uint32_t>(c.bits <= 8 ? 1u << c.bits : 0u, 0));
        HBITMAP bitmap = CreateDIBSection(nullptr, header.Info(), kDibRgbColors, nullptr, nullptr, 0);
        ASSERT_NE(bitmap, nullptr) << c.bits;
        Bitmap bm;
        ASSERT_EQ(GetObject(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
        EXPECT_EQ(bm.bmWidthBytes, c.stride) << c.width << " x " << c.bits;
        EXPECT_EQ(bm.bmBitsPixel, c.bits);
        EXPECT_TRUE(DeleteObject(bitmap));
    }
}

TEST(GdiBitmap, EightBitSectionGivesItsTableBack) {
    std::vector<uint32_t> table;
    for (uint32_t i = 0; i < 4; ++i) table.push_back(0x00102030u * i);
    DibHeader header(4, 4, 8, kBiRgb, table);
    // A count of zero would stand for all 256 entries of an 8-bit table, but words holds just
    // these four.
    reinterpret_cast<BitmapInfoHeader*>(header.words.data())->biClrUsed = 4;
    HBITMAP bitmap = CreateDIBSection(nullptr, header.Info(), kDibRgbColors, nullptr, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RgbQuad out[8] = {};
    // Reading starts at entry 1, so of the 8 asked for only entries 1 to 3 exist.
    ASSERT_EQ(GetDIBColorTable(dc, 1, 8, out), 3u);
    // The table word 0x00102030 lies in memory as blue 0x30, green 0x20, red 0x10, the order of
    // RgbQuad.
    EXPECT_EQ(out[0], (RgbQuad{0x30, 0x20, 0x10, 0}));
    EXPECT_EQ(out[2], (RgbQuad{0x90, 0x60, 0x30, 0}));
    // Drawing picks the nearest entry.
    SetPixel(dc, 0, 0, 0x00605030);
    // A COLORREF has red in its low byte, so the request is red 0x30, green 0x50, blue 0x60. Entry
    // 2 (0x20, 0x40, 0x60) is off by 0x10 in two channels; entry 3 (0x30, 0x60, 0x90) is off by
    // 0x30 in blue alone.
    EXPECT_EQ(GetPixel(dc, 0, 0), 0x00604020u);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiBitmap, BadHeadersGiveNoBitmap) {
    const GdiCounts before = LiveGdiObjects();
    // One fault each: masks at 24 bits, zero or negative width, zero height, sizes too large
    // (70000 x 70000 x 2 bytes is 9.8 billion, past 32 bits), 4-4-4 masks and a depth of 12.
    std::vector<DibHeader> bad = {
        DibHeader(4, 4, 24, kBiBitfields, {0xFF0000, 0xFF00, 0xFF}),
        DibHeader(0, 4, 16),
        DibHeader(-3, 4, 16),
        DibHeader(4, 0, 16),
        DibHeader(0x40000000, 0x40000000, 32),
        DibHeader(70000, -70000, 16),
        DibHeader(4, 4, 16, kBiBitfields, {0xF000, 0x0F00, 0x00F0}),
        DibHeader(4, 4, 12),
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        // Starts as a non-null marker, so the check below proves that a failed call writes null.
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CreateDIBSection(nullptr, bad[i].Info(), kDibRgbColors, &bits, nullptr, 0), nullptr) << i;
        EXPECT_EQ(bits, nullptr) << i;
    }
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(GdiBitmap, StretchBltConvertsAcrossFormats) {
    TestCanvas source(2, 2);
    SetPixel(source.dc, 0, 0, Rgb(255, 0, 0));
    SetPixel(source.dc, 1, 1, Rgb(0, 0, 255));
    const DibHeader header(4, -4, 24);
    HBITMAP bitmap = CreateDIBSection(nullptr, header.Info(), kDibRgbColors, nullptr, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ASSERT_TRUE(StretchBlt(dc, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, kSrcCopy));
    EXPECT_EQ(GetPixel(dc, 1, 1), Rgb(255, 0, 0));
    // Each source pixel becomes a 2 x 2 block, so (2, 1) comes from source (1, 0), which was never
    // set.
    EXPECT_EQ(GetPixel(dc, 2, 1), 0u);
    EXPECT_EQ(GetPixel(dc, 3, 3), Rgb(0, 0, 255));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
