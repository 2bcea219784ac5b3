/*
 * Exercises the button that adds a second icon, a third label and an extra image to the generic
 * button. The tests compare the order and place of the blits, check that a copied button gets its
 * own share of the additions, and follow the image use counts through replacing and deleting.
 * MakeExt numbers the images so that the last digit tells the state: 1 standard, 2 pressed, 3
 * under the pointer, 4 grayed out, 5 focussed.
 */
#include "app/controls/buttons/CNavGenericButtonExt.h"

#include <gtest/gtest.h>

#include "tests/app/controls/ControlsFixture.h"

namespace {

using testsupport::KeyEvent;
using testsupport::PressEvent;

constexpr int32_t kExtKey = 65;

class ExtButtonTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        // Images 11 to 15 and 21 to 25 are the two icon sets, 31 and 32 serve as extra images.
        for (int32_t icon : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32}) {
            Resources().SetImageFile(CGUIString("ext.png"), icon, false);
            gfx->SetImageSize(icon, 4, 4);
        }
    }
    // At (10, 20), 100 x 40; generic icons 11..15, second icons 21..25 at (30, 5).
    CNavGenericButtonExt* MakeExt() {
        // The pairs are the position, the offset of the generic icon, the offset of the second
        // icon and the size. The 0 after the label text leaves out the second label.
        auto* button = new CNavGenericButtonExt(Px(10), Px(20), Px(2), Px(3), Px(30), Px(5), Px(100), Px(40),
                                                CGUIString("L"), 0, root.get(), 7, nullptr, false);
        // The qualified call sets the backgrounds. An unqualified SetImages, as on the next line,
        // sets the generic icons.
        button->CGUIImageButton::SetImages(1, 2, 3, 4, 5);
        button->SetImages(11, 12, 13, 14, 15);
        button->SetIconImages(21, 22, 23, 24, 25);
        return button;
    }
    std::vector<int32_t> Drawn(CNavGenericButtonExt& button) {
        gfx->ClearCalls();
        EXPECT_TRUE(button.DoDraw());
        return Blits();
    }
};

TEST_F(ExtButtonTest, SecondIconPutsPressedBeforeGrayedOut) {
    CNavGenericButtonExt* button = MakeExt();
    EXPECT_EQ(Drawn(*button), (std::vector<int32_t>{1, 11, 21}));
    Send(PressEvent(50, 30));
    button->SetGrayedOut(true);
    // Pressed and grayed out at once: background and generic icon put grayed out first, giving 4
    // and 14, while the second icon puts pressed first, giving 22.
    EXPECT_EQ(Drawn(*button), (std::vector<int32_t>{4, 14, 22}));
    Send(testsupport::ReleaseEvent(50, 30));
    // With the press gone the second icon is grayed out like the rest.
    EXPECT_EQ(Drawn(*button), (std::vector<int32_t>{4, 14, 24}));
}

TEST_F(ExtButtonTest, FocusedSecondIconOnlyAfterKeyInput) {
    CNavGenericButtonExt* button = MakeExt();
    ASSERT_TRUE(button->RequestFocus());
    // Having the focus is not enough. All three images stay standard until the last input came
    // from a key.
    EXPECT_EQ(Drawn(*button), (std::vector<int32_t>{1, 11, 21}));
    Send(KeyEvent(kExtKey));
    EXPECT_EQ(Drawn(*button), (std::vector<int32_t>{5, 15, 25}));
}

TEST_F(ExtButtonTest, ThirdLabelAndExtraImageAreDrawnOverTheButton) {
    CNavGenericButtonExt* button = MakeExt();
    button->SetThirdLabelText(CGUIString("3rd"));
    button->SetExtraImage(Px(60), Px(1), 31);
    gfx->ClearCalls();
    button->DoDraw();
    const std::vector<std::string> blits = gfx->CallsStartingWith("BlitImgExt ");
    ASSERT_EQ(blits.size(), 4u);
    // The offsets count from the button's corner at (10, 20): the second icon lands at 10 + 30 =
    // 40 and 20 + 5 = 25, the extra image at 10 + 60 = 70 and 20 + 1 = 21.
    EXPECT_EQ(blits[2], "BlitImgExt 21,0,0,4,4,40,25,4,4,255");
    EXPECT_EQ(blits[3], "BlitImgExt 31,0,0,4,4,70,21,4,4,255");
    // The two texts are the label "L" and the third label, as there is no second label.
    EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 2u);
}

TEST_F(ExtButtonTest, ExtraImageSetTwiceHoldsOnlyTheSecond) {
    CNavGenericButtonExt* button = MakeExt();
    button->SetExtraImage(Px(1), Px(2), 31);
    button->SetExtraImage(Px(3), Px(4), 32);
    // Setting a new extra image has to give back the old one, otherwise 31 would stay in use after
    // the button is gone.
    EXPECT_EQ(Resources().GetImageUseCount(31), 0);
    EXPECT_EQ(Resources().GetImageUseCount(32), 1);
    EXPECT_EQ(button->GetExtraXOffset(), Px(3));
    delete button;
    EXPECT_EQ(Resources().GetImageUseCount(32), 0);
    EXPECT_EQ(Resources().GetImageUseCount(21), 0);
}

TEST_F(ExtButtonTest, StampedRowCopiesTheAdditions) {
    CNavGenericButtonExt* templateButton = MakeExt();
    templateButton->SetExtraImage(Px(60), Px(1), 31);
    templateButton->CreateThirdLabel(9);
    // The template gets a command so that its absence in the copy below means something.
    templateButton->SetCommand(probe.Make("go"));

    auto* row = new CNavGenericButtonExt(*templateButton);
    EXPECT_EQ(row->GetCommand(), nullptr);
    EXPECT_EQ(row->GetIconImages(), templateButton->GetIconImages());
    EXPECT_EQ(row->GetSecondIconImages(), templateButton->GetSecondIconImages());
    EXPECT_EQ(row->GetSecondIconXOffset(), Px(30));
    EXPECT_EQ(row->GetSecondIconYOffset(), Px(5));
    EXPECT_EQ(row->GetExtraImage(), 31);
    EXPECT_EQ(row->GetExtraXOffset(), Px(60));
    ASSERT_NE(row->GetThirdLabel(), nullptr);
    EXPECT_EQ(row->GetThirdLabel()->GetTextID(), 9);
    // The copy has a label of its own that points back to the copy and not to the template.
    EXPECT_EQ(row->GetThirdLabel()->GetOwner(), row);
    // The copy takes its own use of each image, which makes two. Deleting it may give back just
    // those, so that the template can still draw.
    for (int32_t image : {21, 25, 31}) EXPECT_EQ(Resources().GetImageUseCount(image), 2) << image;
    delete row;
    for (int32_t image : {1, 11, 21, 25, 31}) EXPECT_EQ(Resources().GetImageUseCount(image), 1) << image;
    // The template still draws what it had.
    EXPECT_EQ(Drawn(*templateButton), (std::vector<int32_t>{1, 11, 21, 31}));
}

TEST_F(ExtButtonTest, ThirdLabelOperations) {
    CNavGenericButtonExt* button = MakeExt();
    button->SetThirdLabelText(CGUIString(""));
    // With no label yet, ID 0 creates none. Once a label exists, the same call further down stores
    // 0 in it.
    button->CreateThirdLabel(0);
    EXPECT_EQ(button->GetThirdLabel(), nullptr);
    for (int32_t id : {1047, -1}) {
        EXPECT_EQ(ThrownText([&] { button->CreateThirdLabel(id); }),
                  "CNavGenericButtonExt::CreateThirdLabel: The given text ID is out of range.\n");
    }
    // A refused ID must not leave a half-made label behind.
    EXPECT_EQ(button->GetThirdLabel(), nullptr);
    button->CreateThirdLabel(12);
    ASSERT_NE(button->GetThirdLabel(), nullptr);
    button->CreateThirdLabel(0);
    EXPECT_EQ(button->GetThirdLabel()->GetTextID(), 0);
    button->SetThirdLabelText(CGUIString("x"));
    EXPECT_EQ(button->GetThirdLabel()->GetTextString().GetUtf8(), std::string("x"));
}

TEST_F(ExtButtonTest, FailingSecondIconLogsItsOwnMessage) {
    CNavGenericButtonExt* button = MakeExt();
    gfx->SetFailingImage(21);
    // Background and generic icon are blitted before the second icon and so are still there when
    // it fails.
    EXPECT_EQ(Drawn(*button), (std::vector<int32_t>{1, 11}));
    EXPECT_EQ(errors.Last(),
              "CNavGenericButtonExt::DoDraw: Problem with blitting icon images! Not set or standard image not loaded.\n");
}

}  // namespace
