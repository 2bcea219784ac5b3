/*
 * Checks how radio buttons draw themselves, take their label, change selection within a group and
 * load from a stream, for both the drawn and the image variant. Drawing is checked by comparing
 * recorded graphics calls, so the order of the calls matters as much as their values. Image
 * ownership is checked through the resource manager's use counts, which must rise when a button
 * takes its images and fall when it drops them.
 */
#include "gui/framework/controls/CGUIRadioButton.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUIImageRadioButton.h"
#include "gui/framework/controls/CGUIRadioButtonGroup.h"
#include "tests/gui/framework/ValueControlsFixture.h"

namespace {

using testsupport::PressEvent;

using RadioButtonTest = ValueControlsTest;

TEST_F(RadioButtonTest, DrawsBarRingInsideAndTheDotWhenSelected) {
    auto* button = new CGUIRadioButton(0, 0, Px(100), Px(20), nullptr, 3, CGUIString("Radio"));
    root->AddObject(button);
    // For a 100 by 20 button the bar is a rectangle from x 10 to 90 closed by an ellipse at 80 to
    // 100. The ring fills the left 20 by 20 square, and the dark inside is inset to 3..18.
    std::vector<std::string> expected = {Colour(kStandardColour),
                                         "Ellipse 80,0,100,20,1",
                                         "FilledRect 10,0,90,21",
                                         Colour(kStandardColour),
                                         "Ellipse 0,0,20,20,1",
                                         "SetForegroundColor 23,23,23",
                                         "Ellipse 3,3,18,18,1"};
    std::vector<std::string> calls = Drawn(*button);
    ASSERT_GE(calls.size(), expected.size());
    // Only the leading calls are compared, because the label's calls follow them.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 7), expected);
    EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 1u);

    button->SetSelected(true);
    // Selection adds exactly two calls after the inside: the frame colour and a smaller dot at
    // 5..16. The dot must come after the inside, or it would be painted over.
    expected.push_back(Colour(kFrameColour));
    expected.push_back("Ellipse 5,5,16,16,1");
    calls = Drawn(*button);
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 9), expected);
    // The bar's colour follows the state: focused, then pressed.
    ASSERT_TRUE(button->RequestFocus());
    // The bar's colour is the first call, so front() is enough to read the state.
    EXPECT_EQ(Drawn(*button).front(), Colour(kFrameColour));
    Input(PressEvent(50, 10));
    EXPECT_EQ(Drawn(*button).front(), Colour(kPressedColour));
    Release();
}

TEST_F(RadioButtonTest, LabelTakesTheLabelPropertiesAndASelectedCreateDeselectsTheOthers) {
    auto* group = new CGUIRadioButtonGroup(0, 0, Px(300), Px(40), root.get(), 1);
    auto* first = new CGUIRadioButton(0, 0, Px(90), Px(30), group, 10, 1);
    first->SetSelected(true);
    EXPECT_EQ(first->GetParent(), group);
    // No text is passed here, so the label's string, size and colours all come from the label
    // properties.
    EXPECT_EQ(std::string(first->GetLabel()->GetTextString().GetUtf8()), "Start");
    EXPECT_EQ(first->GetLabel()->GetFontSize(), 14.0f);
    uint32_t colours[4] = {};
    first->GetLabel()->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    for (uint32_t colour : colours) EXPECT_EQ(colour, static_cast<uint32_t>(kTextColour));

    auto* second = new CGUIRadioButton();
    // Creating a button as selected directly inside a group deselects the one selected before.
    second->Create(Px(100), 0, Px(90), Px(30), true, group);
    EXPECT_EQ(second->GetParent(), group);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->IsSelected());

    // A click on the selected button keeps it and does not invalidate it again.
    first->SetSelected(true);
    gfx->ResetInvalidatedRect();
    second->SetSelected(true);
    EXPECT_FALSE(Invalidated().IsValid());
    // DoClick returns false although it acts: the first button ends up selected and the second
    // deselected.
    EXPECT_FALSE(first->DoClick(0, 0));
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
}

TEST_F(RadioButtonTest, StreamedButtonsReadLabelAndSelection) {
    RegisterImageRange(1, 6);
    testsupport::GuiRadioButtonDesc radio;
    radio.label = LiteralText("Left");
    radio.selected = true;
    radio.object = testsupport::GuiPlain(0, 0, 100, 20, 4);
    std::unique_ptr<CGUIObject> plain = Load(radio, &testsupport::WriteGuiRadioButtonElement);
    auto& button = dynamic_cast<CGUIRadioButton&>(*plain);
    EXPECT_TRUE(button.IsSelected());
    EXPECT_EQ(std::string(button.GetLabel()->GetTextString().GetUtf8()), "Left");
    // The loaded label must point back to the button that holds it.
    EXPECT_EQ(button.GetLabel()->GetOwner(), &button);

    testsupport::GuiImageRadioButtonDesc desc;
    desc.images = {1, 2, 3, 4, 5, 6};
    desc.radio = radio;
    // The same radio data is reused with the selection off, so both values of the flag are read
    // from a stream.
    desc.radio.selected = false;
    std::unique_ptr<CGUIObject> loaded = Load(desc, &testsupport::WriteGuiImageRadioButtonElement);
    auto& image = dynamic_cast<CGUIImageRadioButton&>(*loaded);
    EXPECT_FALSE(image.IsSelected());
    EXPECT_EQ(image.GetImage(CGUIImageRadioButton::kSelectedStandard), 3);
    EXPECT_EQ(image.GetImage(CGUIImageRadioButton::kUnselectedPressed), 4);
    // Loading takes one use of each of the six images, and destroying the button must give each
    // one back.
    for (int32_t id = 1; id <= 6; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    loaded.reset();
    for (int32_t id = 1; id <= 6; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

TEST_F(RadioButtonTest, ImageRadioButtonShowsItsStateImageAndGrayedOutTheStandardOne) {
    RegisterImageRange(31, 6);
    // Without images: properties -4, -5, -6, -2, -1, -3 (34, 35, 36, 32, 31, 33).
    auto* button = new CGUIImageRadioButton(Px(10), Px(10), Px(100), Px(20), nullptr, 3, CGUIString("R"));
    root->AddObject(button);
    // Slot order is selected pressed, focused, standard, then the unselected ones starting with
    // pressed. Slot 0 therefore takes property -4, image 34, and slot 5 takes -3, image 33.
    const std::vector<int32_t> fromProperties = {34, 35, 36, 32, 31, 33};
    for (int32_t slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(button->GetImage(static_cast<CGUIImageRadioButton::Slot>(slot)), fromProperties[slot]) << slot;
        EXPECT_EQ(Resources().GetImageUseCount(fromProperties[slot]), 1);
    }
    // Draws the button and returns the one image it blits; exactly one image and one text are
    // expected whatever the state.
    const auto shown = [&] {
        const std::vector<std::string> calls = Drawn(*button);
        EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 1u);
        const std::vector<int32_t> ids = BlitIds(calls);
        EXPECT_EQ(ids.size(), 1u);
        EXPECT_NE(calls.front().find(",10,10,8,8,255"), std::string::npos) << calls.front();
        return ids.front();
    };
    EXPECT_EQ(shown(), 33);
    button->SetGrayedOut(true);
    // Graying out keeps the standard image of the current selection: 33 while unselected, 36 once
    // selected.
    EXPECT_EQ(shown(), 33);
    button->SetSelected(true);
    EXPECT_EQ(shown(), 36);
    // Graying out is lifted before the focus is requested, so that the focused and pressed images
    // can show.
    button->SetGrayedOut(false);
    ASSERT_TRUE(button->RequestFocus());
    EXPECT_EQ(shown(), 35);
    Input(PressEvent(20, 15));
    EXPECT_EQ(shown(), 34);
    Release();
    // Replacing the images releases the old set: 36 is in no slot any more and drops to 0, while
    // 35 fills two slots and counts twice.
    button->SetImages({31, 32, 33, 34, 35, 35});
    EXPECT_EQ(Resources().GetImageUseCount(36), 0);
    EXPECT_EQ(Resources().GetImageUseCount(35), 2);
}

}  // namespace
