/*
 * Checks an image control that can carry a text over its picture, in its code-built and streamed
 * forms. The text is either a literal or a text ID, and switching between the two has to carry
 * over the look, such as font, alignment and offsets. The tests also follow the image's use count,
 * the text's owner and the drawing calls of an image that has no text.
 */
#include "app/controls/base/CNavImage.h"

#include <gtest/gtest.h>

#include "tests/app/controls/ControlsFixture.h"

namespace {

using NavImageTest = NavControlsTest;

TEST_F(NavImageTest, CodeBuiltImageLaysItsTextOverTheWholeControl) {
    Resources().SetImageFile(CGUIString("pic.png"), 3, false);
    auto* image = new CNavImage(Px(5), Px(6), Px(80), Px(30), root.get(), 4, 12, 3);
    EXPECT_EQ(Resources().GetImageUseCount(3), 1);
    CGUIText& text = *image->GetText();
    EXPECT_EQ(text.GetOwner(), image);
    EXPECT_EQ(text.GetTextID(), 12);
    // The text box takes the full 80 x 30 of the control, so centring the text centres it on the
    // whole control.
    EXPECT_EQ(text.GetTextWidth(), Px(80));
    EXPECT_EQ(text.GetTextHeight(), Px(30));
    EXPECT_EQ(text.GetVerticalAlignment(), CGUIText::kCentred);
    EXPECT_EQ(text.GetHorizontalAlignment(), CGUIText::kCentred);
    EXPECT_TRUE(text.IsSingleLine());
    gfx->SetImageSize(3, 10, 10);
    gfx->ClearCalls();
    EXPECT_TRUE(image->DoDraw());
    EXPECT_EQ(Blits(), std::vector<int32_t>{3});
    delete image;
    EXPECT_EQ(Resources().GetImageUseCount(3), 0);
}

TEST_F(NavImageTest, SetTextIdReplacesALiteralTextKeepingItsLook) {
    auto* image = new CNavImage(0, 0, Px(80), Px(30), root.get(), 4, CGUIString("literal"), 0);
    CGUIText* literal = image->GetText();
    literal->SetTextColors(1, 2, 3, 4);
    literal->SetFont(2);
    literal->SetAlignment(CGUIText::kBottom, CGUIText::kRight);
    literal->SetXOffset(Px(3));
    literal->SetYOffset(Px(4));

    image->SetTextID(7);
    // The text is fetched again because going from a literal to an ID replaces it; the pointer
    // literal must not be used from here on.
    CGUIText& localised = *image->GetText();
    EXPECT_TRUE(localised.HasTextID());
    EXPECT_EQ(localised.GetTextID(), 7);
    EXPECT_EQ(localised.GetOwner(), image);
    uint32_t colours[4];
    localised.GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ((std::vector<uint32_t>{colours[0], colours[1], colours[2], colours[3]}),
              (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(localised.GetFont(), 2);
    EXPECT_EQ(localised.GetVerticalAlignment(), CGUIText::kBottom);
    EXPECT_EQ(localised.GetHorizontalAlignment(), CGUIText::kRight);
    EXPECT_EQ(localised.GetXOffset(), Px(3));
    EXPECT_EQ(localised.GetYOffset(), Px(4));

    // Same kind: changed in place.
    image->SetTextID(8);
    // The same address shows that no new text was made, so the reference taken above is still
    // valid.
    EXPECT_EQ(image->GetText(), &localised);
    EXPECT_EQ(localised.GetTextID(), 8);
    // And back to a literal text, again keeping the look.
    image->SetText(CGUIString("again"));
    EXPECT_FALSE(image->GetText()->HasTextID());
    EXPECT_EQ(image->GetText()->GetFont(), 2);
    EXPECT_EQ(image->GetText()->GetXOffset(), Px(3));
}

TEST_F(NavImageTest, StreamedImageWithoutTextDrawsOnlyTheImage) {
    testsupport::NavImageDesc desc;
    desc.image.imageId = 3;
    desc.image.object = testsupport::GuiPlain(0, 0, 40, 40, 2);
    Resources().SetImageFile(CGUIString("pic.png"), 3, false);
    gfx->SetImageSize(3, 10, 10);
    auto image = LoadAs<CNavImage>(desc, &testsupport::WriteNavImageElement);
    ASSERT_NE(image, nullptr);
    // Without a text in the stream there is no text object at all, and DoDraw has to cope with the
    // null pointer.
    EXPECT_EQ(image->GetText(), nullptr);
    gfx->ClearCalls();
    EXPECT_TRUE(image->DoDraw());
    EXPECT_EQ(gfx->CallsStartingWith("BlitImgExt ").size(), 1u);
    EXPECT_TRUE(gfx->CallsStartingWith("Text ").empty());
    // A setter without text makes one, as every text setter does.
    image->SetTextID(3);
    ASSERT_NE(image->GetText(), nullptr);
    EXPECT_EQ(image->GetText()->GetOwner(), image.get());
}

}  // namespace
