/*
 * Checks how a scroll bar lays out its background and two buttons, whether built by code or read
 * from a stream. The side margin, half of the width a button leaves free, is reused as the
 * distance from the bar's ends, so a new image or height can move the buttons. The second test
 * pins the child order and the IDs by which the parts are looked up.
 */
#include "gui/framework/controls/CGUIScrollBar.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIImageButton.h"
#include "tests/gui/framework/CompositeControlsFixture.h"

namespace {

using ScrollBarTest = CompositeControlsTest;

TEST_F(ScrollBarTest, ButtonsKeepTheirSideMarginAtTheEndsAndFollowWidthAndHeight) {
    RegisterImages(9);
    gfx->SetImageSize(1, 16, 16);
    gfx->SetImageSize(5, 16, 16);
    gfx->SetImageSize(9, 24, 300);
    auto* bar = new CGUIScrollBar(0, 0, Px(20), Px(100), root.get(), 7);
    bar->SetUpButtonImages(1, 2, 3, 4);
    EXPECT_EQ(Where(bar->GetUpButton()), "2,2");
    EXPECT_EQ(bar->GetUpButton()->GetWidth(), Px(16));
    EXPECT_EQ(bar->GetUpButton()->GetFocusedImage(), 1);
    bar->SetDownButtonImages(5, 6, 7, 8);
    bar->SetHeight(Px(200));
    // The margin is (20 - 16) / 2 = 2, so the lower button goes to 200 - 16 - 2 = 182.
    EXPECT_EQ(Where(bar->GetDownButton()), "2,182");
    EXPECT_EQ(Where(bar->GetUpButton()), "2,2");

    bar->SetBackgroundImage(9);
    EXPECT_EQ(bar->GetWidth(), Px(24));
    EXPECT_EQ(bar->GetBackground()->GetWidth(), Px(24));
    EXPECT_EQ(bar->GetBackground()->GetHeight(), Px(300));
    // The bar takes the image's width but keeps its own height of 200: the margin becomes (24 -
    // 16) / 2 = 4 and the lower button goes to 200 - 16 - 4 = 180.
    EXPECT_EQ(Where(bar->GetUpButton()), "4,4");
    EXPECT_EQ(Where(bar->GetDownButton()), "4,180");

    bar->SetHeight(Px(150));
    EXPECT_EQ(Where(bar->GetUpButton()), "4,4");
    EXPECT_EQ(Where(bar->GetDownButton()), "4,130");
}

TEST_F(ScrollBarTest, CodeAndStreamGiveTheSamePartsInTheSameOrder) {
    auto* made = new CGUIScrollBar(0, 0, Px(20), Px(100), root.get(), 7);
    EXPECT_EQ(made->GetChild(0), made->GetBackground());
    EXPECT_EQ(made->GetChild(1), made->GetUpButton());
    EXPECT_EQ(made->GetChild(2), made->GetDownButton());
    EXPECT_EQ(made->GetBackground()->GetID(), CGUIScrollBar::kBackgroundId);
    EXPECT_EQ(made->GetUpButton()->GetID(), CGUIScrollBar::kUpButtonId);
    EXPECT_EQ(made->GetDownButton()->GetID(), CGUIScrollBar::kDownButtonId);
    // With no button image set, the down button starts at the bar's lower edge.
    EXPECT_EQ(Where(made->GetDownButton()), "0,100");

    testsupport::GuiObjectDesc holder = testsupport::GuiComposite(0, 0, 100, 100, 1);
    holder.children.push_back(testsupport::GuiStandardScrollBarChild(80, 0, 20, 100, 9));
    std::unique_ptr<CGUIObject> loaded = Load(holder, &testsupport::WriteGuiElement);
    auto* bar = dynamic_cast<CGUIScrollBar*>(static_cast<CGUICompositeObject*>(loaded.get())->GetChild(0));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetBackground()->GetID(), -3);
    EXPECT_EQ(bar->GetUpButton()->GetID(), -2);
    EXPECT_EQ(bar->GetDownButton()->GetID(), -1);
}

}  // namespace
