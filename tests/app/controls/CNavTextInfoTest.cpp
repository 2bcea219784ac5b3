/*
 * Checks a display field that draws two texts over an optional image and cannot be focussed. The
 * field is loaded from a stream or built in code, and the recorded drawing calls, cut down to
 * images and texts, show what appears and in which order. Its image is counted as in use until it
 * is exchanged or the field is deleted.
 */
#include "app/controls/fields/CNavTextInfo.h"

#include <gtest/gtest.h>

#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

using NavTextInfoTest = NavControlsTest;

// Clears the recording after filtering, so a second call returns only what was drawn since the
// first.
std::vector<std::string> ImageAndTextCalls(testsupport::RecordingGfxWrap& gfx) {
    std::vector<std::string> drawn;
    for (const std::string& call : gfx.Calls()) {
        if (call.rfind("BlitImgExt ", 0) == 0 || call.rfind("Text ", 0) == 0) drawn.push_back(call);
    }
    gfx.ClearCalls();
    return drawn;
}

TEST_F(NavTextInfoTest, StreamedTextsAreOwnedAndDrawnOverTheImage) {
    Resources().SetImageFile(CGUIString("info.png"), 3, false);
    testsupport::NavTextInfoDesc desc;
    desc.image = 3;
    testsupport::GuiTextDesc text;
    // The description is copied into the first text and then reused with another string for the
    // second.
    text.textId = -1, text.literal = "12", text.singleLine = true, text.width = 60, text.height = 30;
    desc.first = text;
    text.literal = "km";
    desc.second = text;
    desc.object = testsupport::GuiPlain(10, 20, 60, 30, 5);
    // The stream asks for a focussable object, but neither this nor the setter below gives the
    // field the flag.
    desc.object.focussable = true;
    auto info = LoadAs<CNavTextInfo>(desc, &testsupport::WriteNavTextInfoElement);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->GetFirstText(), nullptr);
    ASSERT_NE(info->GetSecondText(), nullptr);
    EXPECT_EQ(info->GetFirstText()->GetOwner(), info.get());
    EXPECT_EQ(info->GetSecondText()->GetOwner(), info.get());
    EXPECT_FALSE(info->HasFocussableFlag());
    info->SetFocussable(true);
    EXPECT_FALSE(info->HasFocussableFlag());

    gfx->ClearCalls();
    EXPECT_TRUE(info->DoDraw());
    std::vector<std::string> drawn = ImageAndTextCalls(*gfx);
    // The order matters: the image comes first, or it would cover the texts. The recorded source
    // size is 0 x 0 as the test sets no size for image 3; the target is the field's own rectangle.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], "BlitImgExt 3,0,0,0,0,10,20,60,30,255");
    EXPECT_NE(drawn[1].find("12"), std::string::npos);
    EXPECT_NE(drawn[2].find("km"), std::string::npos);

    // Image 0 draws only the texts; the old image is given back.
    info->SetImage(0);
    EXPECT_EQ(Resources().GetImageUseCount(3), 0);
    EXPECT_TRUE(info->DoDraw());
    EXPECT_EQ(ImageAndTextCalls(*gfx).size(), 2u);
}

TEST_F(NavTextInfoTest, BuiltInCodeItIsDisabledAndHoldsItsImage) {
    Resources().SetImageFile(CGUIString("info.png"), 4, false);
    auto* info = new CNavTextInfo(0, 0, Px(60), Px(30), root.get(), 6, CGUIString("3"), CGUIString("min"), 4);
    EXPECT_TRUE(info->IsDisabled());
    EXPECT_FALSE(info->HasFocussableFlag());
    EXPECT_EQ(info->GetFirstText()->GetTextString().GetUtf8(), std::string("3"));
    EXPECT_EQ(info->GetSecondText()->GetTextString().GetUtf8(), std::string("min"));
    // The constructor itself takes the one use of image 4, and the destructor gives it back.
    EXPECT_EQ(Resources().GetImageUseCount(4), 1);
    delete info;
    EXPECT_EQ(Resources().GetImageUseCount(4), 0);
    // A streamed field without texts draws nothing but its image.
    testsupport::NavTextInfoDesc desc;
    desc.object = testsupport::GuiPlain(0, 0, 10, 10, 5);
    auto bare = LoadAs<CNavTextInfo>(desc, &testsupport::WriteNavTextInfoElement);
    ASSERT_NE(bare, nullptr);
    // Missing texts stay null, so callers have to check before using them; drawing copes with both
    // missing.
    EXPECT_EQ(bare->GetFirstText(), nullptr);
    gfx->ClearCalls();
    EXPECT_TRUE(bare->DoDraw());
    EXPECT_TRUE(ImageAndTextCalls(*gfx).empty());
}

}  // namespace
