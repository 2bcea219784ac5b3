/*
 * Tests the windowed wrapper, which draws into an off-screen bitmap shared by the kit and GDI and
 * copies the invalidated part to a window on Refresh. A headless window stands behind it, so both
 * surfaces can be read pixel by pixel and compared. The tests also cover what GDI adds: bitmap
 * headers, clip regions, fonts and text. The last one counts live GDI objects around a whole
 * session to show that they are all released.
 */
#include "gui/framework/CGfxWrapeGMLwin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/gui/framework/GfxWrapFixture.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/HeadlessGfxWrap.h"

namespace {

using gfxtest::kOne;
namespace gdi = platform::gdi;

// Member order matters here: gfx is a reference obtained from headless, so headless must be
// constructed first.
class GfxWrapeGMLwinTest : public ::testing::Test {
protected:
    testsupport::ErrorCapture errors;
    testsupport::HeadlessGfxWrap headless;
    CGfxWrapeGMLwin& gfx = headless.Gfx();

    // Drawing shows up in MemoryPixel at once but in WindowPixel after a Refresh, so comparing the
    // two tells drawing from copying.
    uint32_t WindowPixel(int32_t x, int32_t y) { return headless.Window().Pixels().GetPixel(x, y); }
    uint32_t MemoryPixel(int32_t x, int32_t y) { return gfx.ScreenTarget()->Bitmap().Pixels().GetPixel(x, y); }
};

TEST_F(GfxWrapeGMLwinTest, ScreenIsTheWindowSizedSection) {
    EXPECT_EQ(gfx.GetScreenWidth(), 480);
    EXPECT_EQ(gfx.GetScreenHeight(), 272);
    EXPECT_EQ(gfx.ScreenTarget()->Bitmap().Format(), gfx::PixelFormat::RGB565);
    EXPECT_EQ(CGfxWrap::GetInstance(), &gfx);
    // An instance already exists, so creation is refused, and the null argument does not change
    // that.
    EXPECT_FALSE(CGfxWrapeGMLwin::CreateInstance(nullptr));
}

TEST(GfxWrapeGMLwinHeaderTest, HeaderBlocks) {
    const std::vector<uint8_t> block = CGfxWrapeGMLwin::CreateBitmapInfoHeader(16, 3, 480, 272);
    // The block is 40 header bytes followed by 1024 more, and the three colour masks start right
    // at offset 40.
    ASSERT_EQ(block.size(), 1064u);
    gdi::BitmapInfoHeader header;
    std::memcpy(&header, block.data(), sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 480);
    // A negative height marks a top-down bitmap, so row 0 is the top row, matching the coordinates
    // used for drawing.
    EXPECT_EQ(header.biHeight, -272);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 16);
    EXPECT_EQ(header.biCompression, 3u);
    EXPECT_EQ(header.biSizeImage, 0u);
    uint32_t masks[3];
    std::memcpy(masks, block.data() + 40, sizeof masks);
    EXPECT_EQ(masks[0], 0xF800u);
    EXPECT_EQ(masks[1], 0x07E0u);
    EXPECT_EQ(masks[2], 0x001Fu);
    // The temporary vector lives until the end of this statement, so its data has to be copied out
    // within it.
    std::memcpy(masks, CGfxWrapeGMLwin::CreateBitmapInfoHeader(32, 3, 8, 8).data() + 40, sizeof masks);
    EXPECT_EQ(masks[0], 0x00FF0000u);

    testsupport::ErrorCapture errors;
    // Depth and compression are checked together: 24 bits is refused outright, 16 bits needs
    // compression 3, and 8 bits rejects that same value.
    const struct {
        uint32_t bits, compression;
        const char* message;
    } bad[] = {
        {24, 3, "CGfxWrapeGMLwin::CreateBitmapInfoHeader: Unsupported bitmap depth.\n"},
        {16, 0, "CGfxWrapeGMLwin::CreateBitmapInfoHeader: Unknown compression type.\n"},
        {8, 3, "CGfxWrapeGMLwin::CreateBitmapInfoHeader: dwCompression != BI_RGB.\n"},
    };
    for (const auto& c : bad) {
        EXPECT_THROW(CGfxWrapeGMLwin::CreateBitmapInfoHeader(c.bits, c.compression, 8, 8), CGUIException);
        EXPECT_EQ(errors.Last(), c.message);
    }
}

TEST(GfxWrapeGMLwinDepthTest, DisplayDepths) {
    testsupport::ErrorCapture errors;
    {
        // The inner scope ends this wrapper before the next one is built, because just one
        // instance can exist at a time.
        testsupport::HeadlessGfxWrap deep(480, 272, 32);
        EXPECT_EQ(deep.Gfx().ScreenTarget()->Bitmap().Format(), gfx::PixelFormat::XRGB8888);
    }
    testsupport::HeadlessGfxWrap wide(480, 272, 24, false);
    // CreateScreen is called by the test itself, so the refusal of 24 bits, raised while the
    // bitmap header is built, lands inside the expectation.
    EXPECT_THROW(wide.Gfx().CreateScreen(480, 272), CGUIException);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGMLwin::CreateBitmapInfoHeader: Unsupported bitmap depth.\n");
}

TEST_F(GfxWrapeGMLwinTest, RefreshCopiesTheInvalidatedPart) {
    gfx.SetForegroundColor(0xFF0000u);
    gfx.FilledRect(0, 0, 480 * kOne, 272 * kOne);
    // Red is read back from memory because its value depends on the pixel format. The window must
    // not show it yet, since Refresh has no invalidated area to copy.
    const uint32_t red = MemoryPixel(0, 0);
    EXPECT_FALSE(gfx.Refresh()) << "nothing invalidated";
    EXPECT_NE(WindowPixel(0, 0), red);

    // The left edge -5 is cut to 0, and the exclusive edges leave columns 0 to 19 and rows 2 to 9.
    // The checks sit on both sides of those borders.
    gfx.SetInvalidatedRect(-5 * kOne, 2 * kOne, 20 * kOne, 10 * kOne);
    EXPECT_TRUE(gfx.Refresh());
    EXPECT_EQ(WindowPixel(0, 2), red);
    EXPECT_EQ(WindowPixel(19, 9), red);
    EXPECT_NE(WindowPixel(20, 9), red) << "width x2 from x 0";
    EXPECT_NE(WindowPixel(0, 1), red);
    EXPECT_NE(WindowPixel(0, 10), red);
}

TEST_F(GfxWrapeGMLwinTest, ClipRegionFollowsTheClipRectangle) {
    gfx.SetInvalidatedRect(0, 0, 100 * kOne, 100 * kOne);
    const gdi::HBRUSH brush = gdi::CreateSolidBrush(gdi::Rgb(0, 0, 255));
    const gdi::Rect all{0, 0, 480, 272};
    // The clip is held twice, in the kit target and as a region on the memory DC. The kit's copy
    // can be read directly; the region is measured by filling the whole screen through GDI and
    // taking the bounding box of what changed.
    const auto paintedBox = [&] {
        const gfx::Surface& pixels = gfx.ScreenTarget()->Bitmap().Pixels();
        // Clearing must reach beyond the current clip: pixel (0, 0), painted in the first round,
        // would otherwise stretch the second box back to the corner.
        for (int32_t y = 0; y < 272; ++y)
            for (int32_t x = 0; x < 480; ++x) pixels.SetPixel(x, y, 0);
        (void)gdi::FillRect(gfx.MemoryDC(), &all, brush);
        const uint32_t black = 0;
        // The box starts inside out, so the first painted pixel sets all four edges.
        gfx::IntRect box{480, 272, 0, 0};
        for (int32_t y = 0; y < 272; ++y) {
            for (int32_t x = 0; x < 480; ++x) {
                if (MemoryPixel(x, y) == black) continue;
                box = gfx::IntRect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                   std::max(box.bottom, y + 1)};
            }
        }
        return box;
    };
    gfx.SetCliprect(CGUIRect(200 * kOne, 200 * kOne, 300 * kOne, 300 * kOne));
    EXPECT_EQ(gfx.ScreenTarget()->Clip(), (gfx::IntRect{0, 0, 1, 1}));
    EXPECT_EQ(paintedBox(), (gfx::IntRect{0, 0, 1, 1})) << "region (0, 0, 1, 1)";
    gfx.SetCliprect(CGUIRect(10 * kOne, 20 * kOne, 30 * kOne, 40 * kOne));
    EXPECT_EQ(gfx.ScreenTarget()->Clip(), (gfx::IntRect{10, 20, 30, 40}));
    EXPECT_EQ(paintedBox(), (gfx::IntRect{10, 20, 30, 40}));
    (void)gdi::DeleteObject(brush);
}

TEST_F(GfxWrapeGMLwinTest, FontSizesFacesAndStyles) {
    const std::string face31(31, 'F');
    const std::string face40 = std::string(31, 'G') + "123456789";
    // Registering accepts sizes that loading refuses: 72 is the largest size that loads, and 73
    // fails when the font is first needed. The names of 31 and 40 characters sit at and above the
    // limit of a GDI face name, which has 32 places including the terminator.
    gfx.RegisterFont(1, "Sans", 72, 0);
    gfx.RegisterFont(2, "Sans", 73, 0);
    gfx.RegisterFont(3, face31.c_str(), 12, 5);
    gfx.RegisterFont(4, face40.c_str(), 12, 2);

    gfx.LoadFont(1);
    EXPECT_NE(gfx.GdiFont(1), nullptr);
    EXPECT_THROW(gfx.LoadFont(2), CGUIException);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGMLwin::LoadFont: Font 2 'Sans': Size 73 out of range.\n");
    // SetFont loads a font that is not loaded yet, so the same size problem returns here, with the
    // message of SetFont as the last one recorded.
    EXPECT_THROW(gfx.SetFont(2), CGUIException);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGMLwin::SetFont Could not load font 2'Sans'.\n");

    const auto logFont = [&](int32_t id) {
        gdi::LogFont log;
        // GetObject returns the number of bytes it filled in, so a full count shows that the font
        // handle is valid and the structure complete.
        EXPECT_EQ(gdi::GetObject(gfx.GdiFont(id), sizeof log, &log), static_cast<int>(sizeof log));
        return log;
    };
    errors.Clear();
    gfx.LoadFont(3);
    EXPECT_TRUE(errors.Errors().empty());
    gdi::LogFont log = logFont(3);
    EXPECT_EQ(std::u16string(log.lfFaceName), std::u16string(face31.begin(), face31.end()));
    // A negative height asks GDI for a character height of 12, without the internal leading that a
    // positive cell height would include.
    EXPECT_EQ(log.lfHeight, -12);
    // Styles are bit flags: 5, which is 4 + 1, gives bold and italic, while 2 gives underline
    // alone. The underline field holds the flag value 2 itself, not 1.
    EXPECT_EQ(log.lfWeight, 700);
    EXPECT_EQ(log.lfItalic, 1);
    EXPECT_EQ(log.lfUnderline, 0);

    gfx.LoadFont(4);
    // A name that is too long is cut to 31 characters with a message, yet the font still loads.
    EXPECT_EQ(errors.Last(), "CGfxWrapeGMLwin::LoadFont: Truncated to " + std::string(31, 'G') + "\n");
    log = logFont(4);
    EXPECT_EQ(std::u16string(log.lfFaceName), std::u16string(31, u'G'));
    EXPECT_EQ(log.lfWeight, 400);
    EXPECT_EQ(log.lfItalic, 0);
    EXPECT_EQ(log.lfUnderline, 2);

    EXPECT_THROW(gfx.SetFont(9), CGUIException);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGMLwin::SetFont: Font 9 not registered.\n");
    gfx.UnloadFont(3);
    EXPECT_EQ(gfx.GdiFont(3), nullptr);
    gfx.UnloadFont(3);  // nothing left
}

TEST_F(GfxWrapeGMLwinTest, TextNeedsAFontAndAString) {
    gfx.RegisterFont(0, "Sans", 12, 0);
    gfx.RegisterFont(1, "Sans", 12, 0);
    gfx.SetForegroundColor(0xFFFFFFu);
    // Combining with 0xFFFF sets all 16 bits whatever the pixel held, so the result does not
    // depend on the background.
    const uint32_t white = MemoryPixel(0, 0) | 0xFFFF;  // 565 white
    const auto inked = [&] {
        int count = 0;
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 100; ++x) count += MemoryPixel(x, y) == white;
        return count;
    };
    // Font 0 is registered and selectable, so the missing ink comes from its ID and not from a
    // failed load.
    gfx.SetFont(0);
    gfx.Text(0, 0, CGUIString("Hello"));
    EXPECT_EQ(inked(), 0) << "font ID 0 draws no text";
    gfx.SetFont(1);
    CGUIString null;
    // Resizing to 0 makes a null string, which is not the same as an empty one: text measuring
    // gives an empty string the height of a line and a null string 0.
    null.Resize(0, false);
    gfx.Text(0, 0, null);
    EXPECT_EQ(inked(), 0);
    gfx.Text(2 * kOne, 3 * kOne, CGUIString("Hello"));
    EXPECT_GT(inked(), 0);
    EXPECT_GE(gfx.TextBufferCapacity(), 12u);
}

TEST_F(GfxWrapeGMLwinTest, TextDimensionsAndVerticalOffsets) {
    gfx.RegisterFont(1, "Sans", 12, 0);  // fixed cell: internal leading 12 / 4 = 3
    gfx.SetFont(1);
    int32_t width = -1, height = -1;
    gfx.GetTextDimensions(CGUIString("I"), width, height);
    const int32_t heightOfI = height;
    EXPECT_GT(width, 0);
    // The height is 12 plus the leading of 3, and it depends on the font alone, so the empty
    // string below gets the same value.
    EXPECT_EQ(heightOfI, 15 * kOne) << "cell height H + L";
    gfx.GetTextDimensions(CGUIString(""), width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, heightOfI);
    CGUIString null;
    null.Resize(0, false);
    gfx.GetTextDimensions(null, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);

    // The argument selects how much of the leading of 3 is taken off: half of it, 1.5 pixels, for
    // 1, all of it for 0 and nothing for 2.
    EXPECT_EQ(gfx.GetVerticalTextOffset(1), -3 * kOne / 2);
    EXPECT_EQ(gfx.GetVerticalTextOffset(0), -3 * kOne);
    EXPECT_EQ(gfx.GetVerticalTextOffset(2), 0);
}

TEST(GfxWrapeGMLwinLeakTest, EveryGdiObjectIsGivenBack) {
    // The baseline is taken before the wrapper exists and compared after the inner scope has
    // destroyed it, so objects released during teardown count as returned.
    const gdi::GdiCounts before = gdi::LiveGdiObjects();
    {
        gfxtest::ImageResources resources;
        testsupport::HeadlessGfxWrap headless;
        CGfxWrapeGMLwin& gfx = headless.Gfx();
        gfx.SetInvalidatedRect(0, 0, 480 * kOne, 272 * kOne);
        gfx.SetForegroundColor(0x00FF00u);
        // A second colour makes the wrapper replace what it made for the first. The fonts are
        // switched for the same reason, and font 2 stays selected so that teardown has to deal
        // with a font in use.
        gfx.SetForegroundColor(0x0000FFu);
        gfx.FilledRect(0, 0, 10 * kOne, 10 * kOne);
        gfx.Ellipse(0, 0, 20 * kOne, 10 * kOne, false);
        gfx.SetCliprect(CGUIRect(0, 0, 50 * kOne, 50 * kOne));
        gfx.RegisterFont(1, "Sans", 12, 0);
        gfx.RegisterFont(2, "Sans", 20, 4);
        gfx.SetFont(1);
        gfx.Text(0, 0, CGUIString("Hi"));
        gfx.SetFont(2);
        gfx.LoadImg(CGUIString("plain.png"), 1);
        gfx.BlitImg(1, 0, 0);
        EXPECT_TRUE(gfx.Refresh());
    }
    EXPECT_EQ(gdi::LiveGdiObjects(), before);
}

}  // namespace
