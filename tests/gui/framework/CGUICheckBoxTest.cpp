/*
 * Covers the drawn check box and the image check box, which share the toggle behaviour but paint
 * themselves differently. Clicks and SetChecked are followed by a look at the invalidated
 * rectangle, so a needless redraw shows up as well as a missing one. The image variant holds two
 * sets of five images, one per checked state, and the resource use counts must return to zero once
 * images are replaced or the control is destroyed. Its state tests fix which image wins when
 * several states hold together.
 */
#include "gui/framework/controls/CGUICheckBox.h"

#include <gtest/gtest.h>

#include "gui/framework/controls/CGUIImageCheckBox.h"
#include "tests/gui/framework/ValueControlsFixture.h"

namespace {

using testsupport::MoveEvent;
using testsupport::PressEvent;

using CheckBoxTest = ValueControlsTest;

TEST_F(CheckBoxTest, DrawsTheBoxAndWhenCheckedTheTickWithItsShadow) {
    auto* box = new CGUICheckBox(0, 0, Px(40), Px(40), root.get(), 3);
    // The box takes the lower left 30 x 30 of the 40 x 40 control, leaving room above and to the
    // right for the tick, which reaches 40,0. The fill is 2 pixels smaller on each side.
    const std::vector<std::string> frame = {Colour(kFrameColour), "FilledRect 0,10,30,40",
                                            "SetForegroundColor 55,55,55", "FilledRect 2,12,28,38"};
    EXPECT_EQ(Drawn(*box), frame);
    box->SetChecked(true);
    std::vector<std::string> ticked = frame;
    // 13.33 = 0xD5555, 33.33 = 0x215556, the shadow 2 pixels lower.
    for (const char* call : {"SetForegroundColor 100,100,100", "SetLineWidth 3", "Line 2,22,0xD5555,0x235556",
                             "Line 0xD5555,0x235556,40,2", "", "Line 2,20,0xD5555,0x215556",
                             "Line 0xD5555,0x215556,40,0", "SetLineWidth 1"}) {
        // The empty entry stands for the frame colour, whose text is built at run time and so
        // cannot sit among the literals. The shadow comes first so that the tick lies over it.
        ticked.push_back(*call ? call : Colour(kFrameColour));
    }
    EXPECT_EQ(Drawn(*box), ticked);
    // The tick raises the line width to 3; without putting it back, whatever is drawn next would
    // get thick lines.
    EXPECT_EQ(gfx->GetLineWidth(), Px(1));
    // Pressed, highlighted or focused: the frame in the standard colour.
    ASSERT_TRUE(box->RequestFocus());
    EXPECT_EQ(Drawn(*box).front(), Colour(kStandardColour));
}

TEST_F(CheckBoxTest, ClicksToggleAndInvalidateOnlyOnAChange) {
    auto* box = new CGUICheckBox(Px(5), Px(6), Px(40), Px(40), root.get(), 3);
    auto* image = new CGUIImageCheckBox(Px(100), Px(6), Px(40), Px(40), root.get(), 4, true);
    // The first box starts unchecked and the image box checked, so both directions of the toggle
    // are tried from both starting states.
    for (CGUIObject* control : {static_cast<CGUIObject*>(box), static_cast<CGUIObject*>(image)}) {
        const auto checked = [&] {
            return box == control ? box->IsChecked() : image->IsChecked();
        };
        const bool initial = checked();
        for (int click = 0; click < 2; ++click) {
            gfx->ResetInvalidatedRect();
            // The result is false even though the state changed, so a toggle does not claim the
            // click.
            EXPECT_FALSE(control->DoClick(0, 0));
            EXPECT_EQ(checked(), click == 0 ? !initial : initial);
            // The two controls have different x positions, 5 and 100, which proves that the
            // clicked one asked for the redraw.
            EXPECT_EQ(Invalidated().GetX1(), control->GetRelativeX()) << click;
        }
        EXPECT_EQ(checked(), initial);
        gfx->ResetInvalidatedRect();
        if (box == control) {
            // Setting the value it already has must invalidate nothing.
            box->SetChecked(initial);
        } else {
            image->SetChecked(initial);
        }
        EXPECT_FALSE(Invalidated().IsValid());
    }
    // Create gives an existing box new geometry and a new checked state.
    box->Create(0, 0, Px(20), Px(20), true, root.get());
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->GetWidth(), Px(20));
}

TEST_F(CheckBoxTest, ImageCheckBoxStoresItsImagesByNameAndGivesThemBack) {
    RegisterImageRange(1, 20);
    testsupport::GuiImageCheckBoxDesc desc;
    desc.checkedImages = {1, 2, 3, 4, 5};
    desc.uncheckedImages = {6, 7, 8, 9, 10};
    desc.checked = true;
    desc.object = testsupport::GuiPlain(0, 0, 40, 30, 9);
    std::unique_ptr<CGUIObject> loaded = Load(desc, &testsupport::WriteGuiImageCheckBoxElement);
    // A cast to a reference throws if the stream produced another class, so the test stops here
    // instead of using a wrong object.
    auto& box = dynamic_cast<CGUIImageCheckBox&>(*loaded);
    EXPECT_TRUE(box.IsChecked());
    using Slot = CGUIImageCheckBox::Slot;
    // Reads the slots as standard, highlighted, pressed, while SetImages takes pressed before
    // highlighted. That is why 11, 13, 12 below comes back as 11, 12, 13.
    const auto fields = [&] {
        std::vector<int32_t> ids;
        for (bool checked : {true, false}) {
            for (Slot slot : {CGUIImageCheckBox::kStandard, CGUIImageCheckBox::kHighlighted, CGUIImageCheckBox::kPressed,
                              CGUIImageCheckBox::kGrayedOut, CGUIImageCheckBox::kFocused}) {
                ids.push_back(box.GetImage(checked, slot));
            }
        }
        return ids;
    };
    EXPECT_EQ(fields(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int32_t id = 1; id <= 10; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    // Per set: standard, pressed, highlighted, grayed out, focused.
    box.SetImages(11, 13, 12, 14, 15, 16, 18, 17, 19, 20);
    EXPECT_EQ(fields(), (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    for (int32_t id = 1; id <= 10; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
    // Destroying the control gives back the second group of images; the first went back when
    // SetImages replaced it.
    loaded.reset();
    for (int32_t id = 11; id <= 20; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

TEST_F(CheckBoxTest, ImageCheckBoxStatesPickTheImagePressedFirst) {
    RegisterImageRange(1, 10);
    auto* box = new CGUIImageCheckBox(0, 0, Px(40), Px(30), root.get(), 3, true);
    // In the checked set 3 is pressed and 2 highlighted; in the unchecked set these are 8 and 7.
    box->SetImages(1, 3, 2, 4, 5, 6, 8, 7, 9, 10);
    // Expects exactly one image call covering the full 40 x 30 control, then returns the ID that
    // was drawn.
    const auto image = [&] {
        const std::vector<std::string> calls = Drawn(*box);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_NE(calls.front().find(",0,0,40,30,255"), std::string::npos) << calls.front();
        return BlitIds(calls).front();
    };
    EXPECT_EQ(image(), 1);
    ASSERT_TRUE(box->RequestFocus());
    EXPECT_EQ(image(), 5);
    box->SetGrayedOut(true);  // grayed out wins over focused
    EXPECT_EQ(image(), 4);
    // Graying is lifted before each input event and set again afterwards, so the event meets a
    // control that is not grayed out and both states then hold at once. Together the checks give
    // the order pressed, highlighted, grayed out, focused, standard.
    box->SetGrayedOut(false);
    Input(MoveEvent(10, 10));
    box->SetGrayedOut(true);  // highlighted wins over grayed out
    EXPECT_EQ(image(), 2);
    box->SetGrayedOut(false);
    Input(PressEvent(10, 10));
    box->SetGrayedOut(true);  // pressed wins over everything
    EXPECT_EQ(image(), 3);
    box->SetChecked(false);
    EXPECT_EQ(image(), 8);
    Release();
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CheckBoxTest, ImageCheckBoxLogsAFailingImageAndStillAnswersTrue) {
    RegisterImageRange(1, 10);
    auto* box = new CGUIImageCheckBox(0, 0, Px(40), Px(30), root.get(), 3, false);
    box->SetImages(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    // Image 6 is the standard image of the unchecked set, the one this box needs in its present
    // state.
    gfx->SetFailingImage(6);
    EXPECT_TRUE(BlitIds(Drawn(*box)).empty());
    EXPECT_EQ(errors.Last(),
              "CGUIImageCheckBox::DoDraw(): Problem with button images! Not set or standard image not loaded?\n");
}

}  // namespace
