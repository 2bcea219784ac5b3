/*
 * Checks how a button assembled from eight frame images and a centre is drawn, and which of its
 * four image sets is picked. Images are numbered by state and piece, so an image number in the
 * recorded blits tells both. The tests load such a button, change its state through setters or
 * pointer input, and compare the calls. Image use counts show that images are taken and given back
 * in balance.
 */
#include "gui/framework/controls/CGUIElementsButton.h"

#include <gtest/gtest.h>

#include "tests/gui/framework/ValueControlsFixture.h"

namespace {

using testsupport::PressEvent;

class ElementsButtonTest : public ValueControlsTest {
protected:
    // Images 1..36: the standard set 1..8, highlighted 9..16, pressed 17..24, grayed out
    // 25..32 (each in piece order), centres 33..36; all 8 x 8.
    std::unique_ptr<CGUIObject> LoadNumbered(bool withCentres) {
        RegisterImageRange(1, 36);
        testsupport::GuiElementsButtonDesc desc;
        for (int32_t state = 0; state < 4; ++state) {
            // State 2 (pressed) with piece 5 (top-left) gives 1 + 2 * 8 + 5 = 22; the expected
            // numbers in the tests follow from this.
            for (int32_t piece = 0; piece < 8; ++piece) desc.frames[state][piece] = 1 + state * 8 + piece;
            // Zero stands for no centre image, in which case the centre is filled with a colour.
            desc.centres[state] = withCentres ? 33 + state : 0;
        }
        desc.button.label = LiteralText("Go");
        desc.button.object = testsupport::GuiPlain(0, 0, 40, 30, 7);
        return Load(desc, &testsupport::WriteGuiElementsButtonElement);
    }
    // The blits and fills of a draw, the colour and text calls left out.
    std::vector<std::string> Face(CGUIObject& button) {
        std::vector<std::string> face;
        for (const std::string& call : Drawn(button)) {
            // rfind with position 0 can match only at the start of the string, so this is a prefix
            // test.
            if (call.rfind("BlitImgExt", 0) == 0 || call.rfind("FilledRect", 0) == 0) face.push_back(call);
        }
        return face;
    }
};

TEST_F(ElementsButtonTest, WithoutImagesTheCentreColourFillsTheButtonAndTheLabelIsCentred) {
    auto* button = new CGUIElementsButton(0, 0, Px(40), Px(30), CGUIString("Go"), root.get(), 3, nullptr);
    const std::vector<std::string> calls = Drawn(*button);
    ASSERT_GE(calls.size(), 2u);
    // The colour has to be set before the fill, so the order of the two calls matters.
    EXPECT_EQ(calls[0], "SetForegroundColor 0,0,0");
    EXPECT_EQ(calls[1], "FilledRect 0,0,40,30");
    EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 1u);
    EXPECT_EQ(button->GetLabel()->GetTextString().GetUtf8(), std::string("Go"));
    button->SetCenterColor(CGUIElementsButton::kStandard, 0x0A0B0C);
    EXPECT_EQ(Drawn(*button)[0], "SetForegroundColor 10,11,12");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ElementsButtonTest, CornersSizeTheStretchedEdgesAndTheCentre) {
    std::unique_ptr<CGUIObject> loaded = LoadNumbered(false);
    auto& button = dynamic_cast<CGUIElementsButton&>(*loaded);
    // Piece order: bottom 1, top 2, left 3, right 4, bottom-left 5, top-left 6, top-right 7,
    // bottom-right 8.
    const std::vector<std::string> standard = {
        "FilledRect 8,8,32,22",
        "BlitImgExt 6,0,0,8,8,0,0,8,8,255",    "BlitImgExt 2,0,0,8,8,8,0,24,8,255",
        "BlitImgExt 7,0,0,8,8,32,0,8,8,255",   "BlitImgExt 3,0,0,8,8,0,8,8,14,255",
        "BlitImgExt 4,0,0,8,8,32,8,8,14,255",  "BlitImgExt 5,0,0,8,8,0,22,8,8,255",
        "BlitImgExt 1,0,0,8,8,8,22,24,8,255",  "BlitImgExt 8,0,0,8,8,32,22,8,8,255"};
    // The 8 x 8 corners leave 40 - 16 = 24 for the width of the top and bottom edges and 30 - 16 =
    // 14 for the height of the side edges. The centre spans 8..32 by 8..22 and comes before the
    // frame. In a blit the image number is followed by the source rectangle and then the target,
    // both as x, y, width, height.
    EXPECT_EQ(Face(button), standard);
    button.SetCenterImage(CGUIElementsButton::kStandard, 33);
    // The image takes the place of the colour fill over the same area, now written as position and
    // size: 8,8,24,14.
    EXPECT_EQ(Face(button).front(), "BlitImgExt 33,0,0,8,8,8,8,24,14,255");
    EXPECT_EQ(Resources().GetImageUseCount(33), 1);
}

TEST_F(ElementsButtonTest, PressedWinsOverFocusedAndHighlightedOverGrayedOut) {
    std::unique_ptr<CGUIObject> loaded = LoadNumbered(true);
    auto* button = dynamic_cast<CGUIElementsButton*>(loaded.get());
    // The root takes over ownership from the unique_ptr; the raw pointer taken above stays usable
    // for the test.
    root->AddObject(loaded.release());
    // The centre image, then the top-left corner, tell the state.
    const auto drawnState = [&] { return BlitIds(Drawn(*button)); };
    EXPECT_EQ(drawnState()[0], 33);
    button->SetGrayedOut(true);
    EXPECT_EQ(drawnState()[0], 36);
    // 1 + 3 * 8 + 5 = 30, the top-left piece of the grayed out set.
    EXPECT_EQ(drawnState()[1], 30);
    button->SetGrayedOut(false);
    ASSERT_TRUE(button->RequestFocus());
    // Focus alone is enough to select the highlighted set, whose centre is 34.
    EXPECT_EQ(drawnState()[0], 34);
    // Puts the pointer over the button, so that it is highlighted when it is grayed out next.
    Input(testsupport::MoveEvent(5, 5));
    button->SetGrayedOut(true);  // highlighted wins over grayed out
    EXPECT_EQ(drawnState()[0], 34);
    button->SetGrayedOut(false);
    ASSERT_TRUE(button->RequestFocus());
    Input(PressEvent(5, 5));  // pressed wins over focused
    EXPECT_EQ(drawnState()[0], 35);
    EXPECT_EQ(drawnState()[1], 22);
    Release();
}

TEST_F(ElementsButtonTest, SettersTakeTheirOwnPieceOrderAndDestructionGivesEveryImageBack) {
    std::unique_ptr<CGUIObject> loaded = LoadNumbered(true);
    auto& button = dynamic_cast<CGUIElementsButton&>(*loaded);
    for (int32_t id = 1; id <= 36; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    using B = CGUIElementsButton;
    EXPECT_EQ(button.GetFrameImage(B::kHighlighted, B::kBottom), 9);
    EXPECT_EQ(button.GetFrameImage(B::kGrayedOut, B::kBottomRight), 32);
    EXPECT_EQ(button.GetCenterImage(B::kPressed), 35);
    // Top, bottom, left, right, top-left, top-right, bottom-left, bottom-right.
    button.SetPressedImages(2, 1, 3, 4, 6, 7, 5, 8);
    for (int32_t piece = 0; piece < 8; ++piece) {
        // The arguments start with the top image 2, while piece 0 is the bottom. Reading back
        // piece + 1 for each piece proves that the setter maps its own order to the piece order.
        EXPECT_EQ(button.GetFrameImage(B::kPressed, static_cast<B::Piece>(piece)), piece + 1) << piece;
    }
    // Replacing the pressed images must give the former ones back, or their counts would stay at
    // 1.
    for (int32_t id = 17; id <= 24; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
    // Image 1 is now the bottom piece of both the standard and the pressed set, and each use
    // counts.
    EXPECT_EQ(Resources().GetImageUseCount(1), 2);
    loaded.reset();
    // Images 1..8 were held twice, so destruction has to give them back once per use, not once per
    // number.
    for (int32_t id = 1; id <= 36; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

TEST_F(ElementsButtonTest, AFailingImageIsLoggedAndTheLabelStillDrawn) {
    std::unique_ptr<CGUIObject> loaded = LoadNumbered(false);
    // Image 6 is the standard top-left corner, the first frame piece to be drawn, so its failure
    // leaves no blit in the record.
    gfx->SetFailingImage(6);
    Drawn(*loaded);
    EXPECT_EQ(errors.Last(), "CElementsButton::DoDraw: Problem with button images! Not set?.\n");
    EXPECT_TRUE(gfx->CallsStartingWith("BlitImgExt").empty());
    EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 1u);
}

}  // namespace
