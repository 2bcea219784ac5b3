// The device wrapper's text corrections by font, its creation, the box blit it shares with
// every wrapper and its refusal of image IDs outside the table.
#include "app/controls/device/CNavGfxWrap.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/strings/CGUIString.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/gui/framework/GfxWrapFixture.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/HeadlessGfxWrap.h"

namespace {

// Coordinates and sizes go to the wrapper in 16.16 fixed point, so one pixel is 0x10000 and 10 *
// kPixel is 0xA0000. A plain 10 would be a tiny fraction of a pixel.
constexpr int32_t kPixel = 0x10000;

// The members depend on their order: errors and resources exist before the wrapper is built and
// outlive it, and gfx can only be bound once headless has been constructed.
class NavGfxWrapTest : public ::testing::Test {
protected:
    testsupport::ErrorCapture errors;
    gfxtest::ImageResources resources;
    testsupport::HeadlessGfxWrap headless{480, 272, 16, true, &CNavGfxWrap::CreateInstance};
    CGfxWrapeGMLwin& gfx = headless.Gfx();

    // The first row with white pixels in the top left 200 x 100, none when nothing is drawn.
    std::optional<int32_t> TopInkRow() const {
        // Scanning row by row from the top makes the first hit the highest ink. 0xFFFF is white on
        // the 16-bit screen, so the text must be drawn in full white to be found.
        const gfx::Surface& pixels = gfx.ScreenTarget()->Bitmap().Pixels();
        for (int32_t y = 0; y < 100; ++y) {
            for (int32_t x = 0; x < 200; ++x) {
                if (pixels.GetPixel(x, y) == 0xFFFF) return y;
            }
        }
        return std::nullopt;
    }
    // Leaves the foreground colour white for the text drawn next. Without the black fill, ink from
    // the earlier draw would still be there and TopInkRow would report the higher of the two
    // texts.
    void ClearScreen() {
        gfx.SetForegroundColor(0u);
        gfx.FilledRect(0, 0, 480 * kPixel, 272 * kPixel);
        gfx.SetForegroundColor(0xFFFFFFu);
    }
};

TEST_F(NavGfxWrapTest, TextIsLiftedAndMeasuredShorterByFontWhileWidthsStay) {
    struct Case {
        int32_t font;
        int32_t lift;       // pixels above the window wrapper's text
        int32_t reduction;  // pixels off the measured height
    };
    // Font 15, for example, must start two rows above the window wrapper's text and measure three
    // pixels less in height, while font 11 keeps its position and only measures two less.
    const Case cases[] = {{0, 1, 2},  {2, 1, 1},  {4, 1, 1},  {10, 1, 2}, {11, 0, 2},
                          {12, 0, 1}, {13, 1, 2}, {15, 2, 3}, {16, 1, 3}, {20, 1, 2}};
    // The comparisons below need a real CNavGfxWrap. With a plain window wrapper both sides would
    // run the same code.
    ASSERT_EQ(dynamic_cast<CNavGfxWrap*>(&gfx), &gfx);
    const CGUIString text("Hello");
    for (const Case& c : cases) {
        SCOPED_TRACE("font " + std::to_string(c.font));
        ASSERT_TRUE(gfx.RegisterFont(c.font, "Sans", 12, 0));
        gfx.SetFont(c.font);

        int32_t baseWidth = 0, baseHeight = 0, width = -1, height = -1;
        // The qualified name bypasses virtual dispatch, so the window wrapper's own measurement is
        // taken on the same object with the same font. The unqualified call after it reaches the
        // override.
        gfx.CGfxWrapeGMLwin::GetTextDimensions(text, baseWidth, baseHeight);
        gfx.GetTextDimensions(text, width, height);
        EXPECT_EQ(width, baseWidth);
        EXPECT_EQ(height, baseHeight - c.reduction * kPixel);
        int32_t heightOfI = 0;
        gfx.GetTextDimensions(CGUIString("I"), width, heightOfI);
        // An empty string has no width but still takes the height of a line, the same corrected
        // height that "I" gets.
        gfx.GetTextDimensions(CGUIString(""), width, height);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, heightOfI);

        ClearScreen();
        gfx.CGfxWrapeGMLwin::Text(10 * kPixel, 20 * kPixel, text);
        const std::optional<int32_t> baseTop = TopInkRow();
        ClearScreen();
        gfx.Text(10 * kPixel, 20 * kPixel, text);
        const std::optional<int32_t> top = TopInkRow();
        // Font 0 is measured but leaves no ink, so the lift in its row is never compared. Only its
        // height reduction is tested.
        if (c.font == 0) {
            EXPECT_FALSE(baseTop.has_value()) << "font 0 draws no text";
            EXPECT_FALSE(top.has_value());
        } else {
            ASSERT_TRUE(baseTop.has_value());
            ASSERT_TRUE(top.has_value());
            EXPECT_EQ(*top, *baseTop - c.lift);
        }
    }
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

TEST_F(NavGfxWrapTest, ASecondCreationKeepsTheFirstWrapper) {
    EXPECT_EQ(CGfxWrap::GetInstance(), &gfx);
    // With a wrapper already in place creation reports false, and the instance pointer must be the
    // same before and after.
    EXPECT_FALSE(CNavGfxWrap::CreateInstance(nullptr));
    EXPECT_EQ(CGfxWrap::GetInstance(), &gfx);
}

TEST_F(NavGfxWrapTest, AnUnstretchedBoxCropsALargerImageAndLeavesASmallerOneAtItsSize) {
    // The 10 x 10 image meets a smaller box, a larger box and a stretched box. A 4 x 3 box takes
    // the top left 4 x 3 pixels, a 30 x 25 box still gets 10 x 10, and only the stretch flag fills
    // the box. Image 0 adds no line to the list.
    gfx.LoadImg(CGUIString("plain.png"), 7);  // 10 x 10
    gfxtest::KitCalls kit;
    gfx.BlitImg(7, 20 * kPixel, 30 * kPixel, 4 * kPixel, 3 * kPixel, false, 255);
    gfx.BlitImg(7, 40 * kPixel, 30 * kPixel, 30 * kPixel, 25 * kPixel, false, 255);
    gfx.BlitImg(7, 80 * kPixel, 30 * kPixel, 30 * kPixel, 25 * kPixel, true, 255);
    gfx.BlitImg(0, 0, 0, 30 * kPixel, 25 * kPixel, false, 255);
    EXPECT_EQ(kit.Lines(), (std::vector<std::string>{"Blit(4 x 3 from 0, 0 to 20, 30)",
                                                     "Blit(10 x 10 from 0, 0 to 40, 30)",
                                                     "Stretchblit(10 x 10 to 30 x 25 at 80, 30)"}));
}

TEST_F(NavGfxWrapTest, ImageIdsOutsideTheTableHaveNoImageAndNoSize) {
    // -48 and 1704 lie directly outside the accepted range, whose two ends, -47 and 1703, are
    // loaded at the end of the test.
    for (const int32_t id : {-48, 1704, 1797, INT_MIN}) {
        SCOPED_TRACE(id);
        // Clearing for each ID keeps the expected list to the three messages of this round, in the
        // order of the three calls.
        errors.Clear();
        EXPECT_EQ(gfx.GetImage(id), nullptr);
        EXPECT_EQ(gfx.GetImgWidth(id), 0);
        EXPECT_EQ(gfx.GetImgHeight(id), 0);
        const std::string shown = std::to_string(id);
        EXPECT_EQ(errors.Errors(),
                  (std::vector<std::string>{"CGfxWrapeGML::GetImage: Illegal image ID (" + shown + ") supplied.\n",
                                            "CGfxWrapeGML::GetImgWidth: Illegal image ID (" + shown + ") supplied.\n",
                                            "CGfxWrapeGML::GetImgHeight: Illegal ImageID (" + shown + ") supplied.\n"}));
    }
    gfx.LoadImg(CGUIString("plain.png"), 1703);
    gfx.LoadImg(CGUIString("plain.png"), -47);
    EXPECT_NE(gfx.GetImage(1703), nullptr);
    EXPECT_EQ(gfx.GetImgWidth(-47), 10);
}

}  // namespace
