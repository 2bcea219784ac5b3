/*
 * Checks that a radio button group keeps one button selected when a button is clicked, redraws as
 * a whole, and can be loaded from a stream with its children.
 */
#include "gui/framework/controls/CGUIRadioButtonGroup.h"

#include <gtest/gtest.h>

#include "gui/framework/controls/CGUIRadioButton.h"
#include "tests/gui/framework/CompositeControlsFixture.h"

namespace {

using RadioButtonGroupTest = CompositeControlsTest;

TEST_F(RadioButtonGroupTest, SelectingOneDeselectsTheOtherRadioButtonsAndRedrawsTheGroup) {
    auto* group = new CGUIRadioButtonGroup(Px(10), Px(10), Px(300), Px(40), root.get(), 1);
    CGUIRadioButton* buttons[3];
    for (int32_t i = 0; i < 3; ++i) buttons[i] = new CGUIRadioButton(Px(100 * i), 0, Px(90), Px(30), group, 10 + i);
    // A child that is not a radio button sits among them; deselecting the others must pass over
    // it.
    auto* plain = new CGUIObject(0, Px(35), Px(10), Px(5), group, 20);
    buttons[0]->SetSelected(true);
    buttons[2]->SetSelected(true);
    // Cleared after the setup so that the rectangle read below comes from the click alone.
    gfx->ResetInvalidatedRect();

    // The second button covers x 110 to 200 on screen (group at 10, button at 100, 90 wide), so
    // 160,20 hits it.
    Click(160, 20);
    EXPECT_FALSE(buttons[0]->IsSelected());
    EXPECT_TRUE(buttons[1]->IsSelected());
    EXPECT_FALSE(buttons[2]->IsSelected());
    EXPECT_TRUE(plain->IsVisible());
    const CGUIRect invalidated = Invalidated();
    // The invalidated area is the whole group, 10,10 to 310,50, not just the clicked button, since
    // other buttons change too.
    EXPECT_EQ(invalidated.GetX1(), Px(10));
    EXPECT_EQ(invalidated.GetY1(), Px(10));
    EXPECT_EQ(invalidated.GetX2(), Px(310));
    EXPECT_EQ(invalidated.GetY2(), Px(50));

    // A selected button clicked again stays selected; the others stay deselected.
    Click(160, 20);
    EXPECT_TRUE(buttons[1]->IsSelected());
    EXPECT_FALSE(buttons[0]->IsSelected());
}

TEST_F(RadioButtonGroupTest, LoadsItsChildrenFromTheStream) {
    testsupport::GuiVersionedCompositeDesc desc;
    desc.composite = testsupport::GuiComposite(0, 0, 200, 40, 5, {PlainChild(0, 0, 50, 40, 6)});
    std::unique_ptr<CGUIObject> group = Load(desc, &testsupport::WriteGuiVersionedCompositeElement);
    ASSERT_NE(dynamic_cast<CGUIRadioButtonGroup*>(group.get()), nullptr);
    EXPECT_EQ(static_cast<CGUIRadioButtonGroup*>(group.get())->GetNumberOfChildren(), 1);
    EXPECT_EQ(group->GetID(), 5);
}

}  // namespace
