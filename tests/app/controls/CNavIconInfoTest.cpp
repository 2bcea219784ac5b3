/*
 * Checks how an information field with an icon draws its background, icon and text, how it counts
 * the images it uses, and that it refuses focus. The recorded drawing calls give the order and the
 * rectangles, while use counts show when images are taken and released. The refusal of focus is
 * checked for a field built in code and for one loaded from a stream.
 */
#include "app/controls/base/CNavIconInfo.h"

#include <gtest/gtest.h>

#include "tests/app/controls/ControlsFixture.h"

namespace {

using NavIconInfoTest = NavControlsTest;

TEST_F(NavIconInfoTest, DrawsBackgroundIconAndTextInOrder) {
    for (int32_t image : {1, 2}) Resources().SetImageFile(CGUIString("info.png"), image, false);
    gfx->SetImageSize(2, 6, 4);
    auto* field = new CNavIconInfo(Px(10), Px(10), Px(60), Px(20), root.get(), 3, CGUIString("12 m"), 2, Px(4),
                                   Px(2), 1);
    EXPECT_TRUE(field->IsDisabled());
    gfx->ClearCalls();
    EXPECT_TRUE(field->DoDraw());
    std::vector<std::string> drawn;
    for (const std::string& call : gfx->Calls()) {
        // Keeps calls that begin with either prefix; rfind with position 0 matches only at the
        // start.
        if (call.rfind("BlitImgExt ", 0) == 0 || call.rfind("Text ", 0) == 0) drawn.push_back(call);
    }
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], "BlitImgExt 1,0,0,0,0,10,10,60,20,255");
    // The icon lands at the field's corner plus its offset: 10 + 4 = 14 and 10 + 2 = 12.
    EXPECT_EQ(drawn[1], "BlitImgExt 2,0,0,6,4,14,12,6,4,255");
    EXPECT_EQ(drawn[2].rfind("Text ", 0), 0u);

    field->SetIconImage(1);
    field->SetBackgroundImage(1);
    // Icon and background each hold their own use of image 1, hence 2. Setting the background to
    // the image it already had must leave that count unchanged.
    EXPECT_EQ(Resources().GetImageUseCount(1), 2);
    EXPECT_EQ(Resources().GetImageUseCount(2), 0);
    delete field;
    EXPECT_EQ(Resources().GetImageUseCount(1), 0);
}

TEST_F(NavIconInfoTest, WithoutImagesOnlyTheTextIsDrawn) {
    // Image 0 would throw on a size query here.
    gfx->SetImageSize(0, 1, 1);
    auto* field = new CNavIconInfo(0, 0, Px(60), Px(20), root.get(), 3, CGUIString("value"), 0, 0, 0, 0);
    gfx->ClearCalls();
    EXPECT_TRUE(field->DoDraw());
    EXPECT_TRUE(gfx->CallsStartingWith("BlitImgExt ").empty());
    EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 1u);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(NavIconInfoTest, NeverBecomesFocussable) {
    auto* field = new CNavIconInfo(0, 0, Px(60), Px(20), root.get(), 3, CGUIString("value"), 0, 0, 0, 0);
    // A field built in code starts disabled; enabling it shows that the refusal of focus does not
    // rest on that flag.
    field->SetDisabled(false);
    field->SetFocussable(true);
    EXPECT_FALSE(field->HasFocussableFlag());
    EXPECT_FALSE(field->RequestFocus());

    // A dialog file that marks it focussable does not change that either.
    testsupport::NavIconInfoDesc desc;
    desc.object = testsupport::GuiPlain(0, 0, 60, 20, 4);
    desc.object.focussable = true;
    desc.text = testsupport::GuiTextDesc{};
    auto streamed = LoadAs<CNavIconInfo>(desc, &testsupport::WriteNavIconInfoElement);
    ASSERT_NE(streamed, nullptr);
    EXPECT_FALSE(streamed->HasFocussableFlag());
    ASSERT_NE(streamed->GetText(), nullptr);
    EXPECT_EQ(streamed->GetText()->GetOwner(), streamed.get());
}

}  // namespace
