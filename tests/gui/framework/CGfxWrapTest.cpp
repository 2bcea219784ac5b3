/*
 * Exercises the base graphics wrapper through a recording subclass that logs blit and colour calls
 * as text and paints into an in-memory frame. The fixture supplies that wrapper as gfx and an
 * error capture as errors, so a test can compare a state change, a logged call, a pixel or the
 * last error text. Coordinates are fixed point, with Px turning whole pixels into that form.
 * Drawing passes through two nested limits, the invalidated area and the clip rectangle, so tests
 * that clip set the invalidated area first.
 */
#include "gui/framework/CGfxWrap.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIRootArea.h"
#include "tests/gui/framework/GuiObjectFixture.h"

namespace {

using testsupport::RecordingGfxWrap;
using GfxWrapTest = GuiObjectTest;

// Font IDs run from -1 to 35: both ends are answered with empty values while nothing is
// registered, whereas -2, 36 and 37 throw. An unregistered font is thus not an error for these
// getters, but an ID outside the table is.
TEST_F(GfxWrapTest, FreshWrapperStateAndFontIdChecks) {
    EXPECT_FALSE(gfx->GetInvalidatedRect().IsValid());
    EXPECT_FALSE(gfx->GetCliprect().IsValid());
    EXPECT_EQ(gfx->GetCurrentFont(), 0);
    EXPECT_EQ(gfx->GetFontSize(-1), 0);
    EXPECT_EQ(gfx->GetFontPath(35), nullptr);
    EXPECT_EQ(gfx->GetFontStyle(0), 0);
    EXPECT_EQ(gfx->GetDpiX(), 72);
    EXPECT_EQ(gfx->GetDpiY(), 72);

    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[&] { gfx->GetFontSize(36); }, "CGfxWrap::GetFontSize: Invalid font Id 36.\n"},
        {[&] { gfx->SetFont(-2); }, "CGfxWrap::SetFont: Invalid font ID -2.\n"},
        {[&] { gfx->GetFontPath(-2); }, "CGfxWrap::GetFontPath: Invalid font ID -2.\n"},
        {[&] { gfx->GetFontStyle(37); }, "CGfxWrap::GetFontStyle: Invalid font ID 37.\n"},
        {[&] { gfx->RegisterFont(36, "x.ttf", 10, 0); }, "CGfxWrap: Could not instantiate font table.\n"},
    };
    // Selecting font 5 first gives the refused SetFont(-2) below a state it could damage, which
    // the last check reads back.
    gfx->SetFont(5);
    for (const Case& c : cases) {
        // Clearing before the call keeps a message from the previous case from satisfying this
        // one.
        errors.Clear();
        EXPECT_THROW(c.call(), CGUIException) << c.message;
        EXPECT_EQ(errors.Last(), c.message);
    }
    EXPECT_EQ(gfx->GetCurrentFont(), 5);  // a refused SetFont changes nothing
}

TEST_F(GfxWrapTest, RegisteringAFontTwiceReplacesTheEntry) {
    std::string path = "Sans.ttf";
    ASSERT_TRUE(gfx->RegisterFont(-1, path.c_str(), 12, 4));
    path = "changed";  // the wrapper keeps its own copy
    EXPECT_STREQ(gfx->GetFontPath(-1), "Sans.ttf");
    ASSERT_TRUE(gfx->RegisterFont(-1, "Serif.ttf", 20, 1));
    EXPECT_STREQ(gfx->GetFontPath(-1), "Serif.ttf");
    EXPECT_EQ(gfx->GetFontSize(-1), 20);
    EXPECT_EQ(gfx->GetFontStyle(-1), 1);
}

TEST_F(GfxWrapTest, LineWidthColourSplitAndTextMeasure) {
    // SetLineWidth returns the width it replaces: a fresh wrapper holds 0x10000, one pixel in
    // 16.16, and the second call gets back the 0x20000 set by the first.
    EXPECT_EQ(gfx->SetLineWidth(0x20000), 0x10000);
    EXPECT_EQ(gfx->SetLineWidth(0x8000), 0x20000);
    gfx->SetForegroundColor(0x00123456u);
    // The colour is split from the top byte down: 0x12 is 18, 0x34 is 52 and 0x56 is 86.
    EXPECT_EQ(gfx->Calls().back(), "SetForegroundColor 18,52,86");
    int32_t width = -1;
    int32_t height = -1;
    // Empty text has no width but keeps a line height, so a layout can still reserve a row for it.
    gfx->GetTextDimensions(CGUIString(""), width, height);
    EXPECT_EQ(width, 0);
    EXPECT_GT(height, 0);
    gfx->GetTextDimensions(CGUIString("abc"), width, height);
    // Multiplication binds tighter than the shift, so this is three whole cells converted to
    // 16.16.
    EXPECT_EQ(width, 3 * gfx->CellWidth() << 16);
    EXPECT_EQ(height, RecordingGfxWrap::kCellHeight << 16);
}

TEST_F(GfxWrapTest, InvalidatedRectNormalisesAndIsCutToTheRoot) {
    // The corners arrive swapped, (50, 40) before (10, 20), and must be sorted per axis to give a
    // valid rectangle.
    gfx->SetInvalidatedRect(Px(50), Px(40), Px(10), Px(20));
    const CGUIRect area = Invalidated();
    EXPECT_TRUE(area.IsValid());
    EXPECT_EQ(area, CGUIRect(Px(10), Px(20), Px(50), Px(40)));

    CGUIObject root(Px(0), Px(0), Px(480), Px(272), nullptr, 0);
    SetGUIRootObject(&root);
    // Once a root is set, its 480 x 272 area bounds the request: left -10 becomes 0, right 600
    // becomes 480 and bottom 300 becomes 272, while top 100 stays.
    gfx->SetInvalidatedRect(CGUIRect(Px(-10), Px(100), Px(600), Px(300)));
    EXPECT_EQ(Invalidated(), CGUIRect(Px(0), Px(100), Px(480), Px(272)));
    gfx->ResetInvalidatedRect();
    EXPECT_EQ(Invalidated(), CGUIRect());
}

TEST_F(GfxWrapTest, ClipIsCutToTheInvalidatedArea) {
    gfx->SetInvalidatedRect(Px(0), Px(0), Px(100), Px(100));
    gfx->SetCliprect(CGUIRect(Px(50), Px(50), Px(150), Px(150)));
    EXPECT_EQ(gfx->GetCliprect(), CGUIRect(Px(50), Px(50), Px(100), Px(100)));
    // A clip lying wholly outside the invalidated area has no intersection, and the result is an
    // invalid rectangle rather than the old clip.
    gfx->SetCliprect(CGUIRect(Px(200), Px(200), Px(300), Px(300)));
    EXPECT_FALSE(gfx->GetCliprect().IsValid());
    gfx->SetCliprect(CGUIRect(Px(0), Px(0), Px(10), Px(10)));
    gfx->ResetCliprect();
    EXPECT_FALSE(gfx->GetCliprect().IsValid());
}

TEST_F(GfxWrapTest, ImageBlitsGoThroughTheExtendedBlit) {
    gfx->SetImageSize(7, 40, 30);
    gfx->LoadImg(CGUIString("seven.png"), 7);
    gfx->LoadImg(CGUIString("seven.png"), 7);
    EXPECT_EQ(gfx->LoadCount(7), 1);
    gfx->ClearCalls();

    // Without a size the 40 x 30 set above is used. Unstretched into 20 x 100, source and target
    // both shrink to the smaller extents, 20 x 30; stretched, the full 40 x 30 source maps to 20 x
    // 100. Image ID 0 logs no call.
    gfx->BlitImg(7, Px(5), Px(6));
    gfx->BlitImg(7, Px(5), Px(6), Px(20), Px(100), false, 128);  // cut to the box
    gfx->BlitImg(7, Px(5), Px(6), Px(20), Px(100), true, 255);   // stretched whole
    gfx->BlitImg(0, Px(5), Px(6), Px(20), Px(100), true, 255);   // nothing
    EXPECT_EQ(gfx->Calls(), (std::vector<std::string>{
                                "BlitImgExt 7,0,0,40,30,5,6,40,30,255",
                                "BlitImgExt 7,0,0,20,30,5,6,20,30,128",
                                "BlitImgExt 7,0,0,40,30,5,6,20,100,255",
                            }));
    EXPECT_EQ(gfx->GetImage(7), nullptr);
}

TEST_F(GfxWrapTest, FrameIsPaintedInsideTheClipOnly) {
    ASSERT_TRUE(gfx->EnableFrame());
    gfx->SetForegroundColor(0xFFFFFFu);
    gfx->SetInvalidatedRect(Px(0), Px(0), Px(480), Px(272));
    gfx->SetCliprect(CGUIRect(Px(10), Px(10), Px(20), Px(20)));
    // The rectangle ends before 15 and the clip starts at 10, so pixels 10 to 14 are lit on both
    // axes. Pixel 15 is inside the clip but past the exclusive edge, and pixel 9 is inside the
    // rectangle but before the clip.
    gfx->FilledRect(Px(0), Px(0), Px(15), Px(15));
    gfx->Text(Px(100), Px(100), CGUIString("I"));  // outside the clip
    const gfx::Surface& frame = gfx->Frame();
    EXPECT_EQ(frame.GetPixel(10, 10), 0xFFFFu);
    EXPECT_EQ(frame.GetPixel(14, 14), 0xFFFFu);
    EXPECT_EQ(frame.GetPixel(15, 15), 0u);
    EXPECT_EQ(frame.GetPixel(9, 10), 0u);
    int lit = 0;
    gfx->SetCliprect(CGUIRect(Px(0), Px(0), Px(480), Px(272)));
    // The first pass proves that the clipped text left no pixel in its cell, then draws it again
    // under the wide clip; the second pass counts what that drawing lit.
    for (int pass = 0; pass < 2; ++pass) {
        lit = 0;
        for (int32_t y = 100; y < 100 + RecordingGfxWrap::kCellHeight; ++y) {
            for (int32_t x = 100; x < 100 + gfx->CellWidth(); ++x) lit += frame.GetPixel(x, y) != 0;
        }
        if (pass == 0) {
            EXPECT_EQ(lit, 0);
            gfx->Text(Px(100), Px(100), CGUIString("I"));
        }
    }
    EXPECT_GT(lit, 0);
}

TEST_F(GfxWrapTest, InstanceLifecycle) {
    EXPECT_EQ(CGfxWrap::GetInstance(), gfx);
    EXPECT_EQ(RecordingGfxWrap::CreateInstance(), nullptr);  // one instance at a time
    EXPECT_EQ(CGfxWrap::GetInstance(), gfx);
    CGfxWrap::DeleteInstance();
    EXPECT_EQ(CGfxWrap::GetInstance(), nullptr);
    EXPECT_FALSE(CGfxWrap::Activate());
    // The old pointer must not be used after DeleteInstance, so the fixture's gfx is pointed at a
    // new instance before the test ends.
    gfx = RecordingGfxWrap::CreateInstance();
    EXPECT_TRUE(CGfxWrap::Activate());
}

}  // namespace
