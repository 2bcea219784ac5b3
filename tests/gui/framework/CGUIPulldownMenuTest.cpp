/*
 * Drives a pulldown menu through its whole life: loaded from a stream, opened and closed by call
 * or click, and changed while open. LoadMenu builds a three-child menu and hands it to a parent,
 * and most tests then check it through its children's positions and flags, its height and the
 * focus. The first child acts as the header that stays when the menu closes; the others are the
 * entries that closing hides.
 */
#include "gui/framework/controls/CGUIPulldownMenu.h"

#include <gtest/gtest.h>

#include "tests/gui/framework/CompositeControlsFixture.h"

namespace {

using testsupport::LoggingComposite;

class PulldownMenuTest : public CompositeControlsTest {
protected:
    // Header 20 high, entries 30 and 30, streamed at positions the menu does not keep.
    CGUIPulldownMenu* LoadMenu(CGUICompositeObject* parent) {
        testsupport::GuiPulldownMenuDesc desc;
        desc.open = true;
        desc.composite = testsupport::GuiComposite(
            10, 10, 100, 20, 7,
            {PlainChild(5, 7, 100, 20, 1), PlainChild(9, 99, 100, 30, 2), PlainChild(0, 3, 100, 30, 3)});
        std::unique_ptr<CGUIObject> loaded = Load(desc, &testsupport::WriteGuiPulldownMenuElement);
        // The raw pointer is taken before release() gives the object to the parent. A failed cast
        // yields null, which callers assert on before using the menu.
        auto* menu = dynamic_cast<CGUIPulldownMenu*>(loaded.get());
        parent->AddObject(loaded.release());
        return menu;
    }
};

TEST_F(PulldownMenuTest, StacksItsChildrenAndTakesTheStackOrTheHeaderHeight) {
    CGUIPulldownMenu* menu = LoadMenu(root.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsOpen());  // stored only
    // The streamed positions are dropped: each child starts where the previous one ends, so y is
    // 0, then 20, then 20 + 30 = 50, and the stack is 80 high.
    EXPECT_EQ(Where(menu->GetChild(0)) + " " + Where(menu->GetChild(1)) + " " + Where(menu->GetChild(2)),
              "0,0 0,20 0,50");
    EXPECT_EQ(menu->GetStackedHeight(), Px(80));
    menu->Open();
    EXPECT_EQ(menu->GetHeight(), Px(80));
    EXPECT_TRUE(menu->HasCyclicFocus());
    menu->Close();
    // A second Close must change nothing: the height stays at the header's 20.
    menu->Close();
    EXPECT_EQ(menu->GetHeight(), Px(20));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->HasCyclicFocus());
    EXPECT_TRUE(menu->GetChild(1)->IsInvisible());
    EXPECT_TRUE(menu->GetChild(2)->IsDisabled());
    EXPECT_FALSE(menu->GetChild(0)->IsInvisible());
    menu->Open();
    EXPECT_FALSE(menu->GetChild(2)->IsInvisible());
    EXPECT_FALSE(menu->GetChild(2)->IsDisabled());

    // The test takes ownership of the entry before removing it, so it outlives the removal and can
    // be passed to RemoveObject again below.
    std::unique_ptr<CGUIObject> middle(menu->GetChild(1));
    EXPECT_TRUE(menu->RemoveObject(middle.get()));
    // Removal takes 30 off the stacked height (80 to 50) but does not move the remaining entry.
    EXPECT_EQ(Where(menu->GetChild(1)), "0,50");
    EXPECT_EQ(menu->GetStackedHeight(), Px(50));
    // A new child is placed at the current stacked height, whatever position it asks for: y
    // becomes 50 and the stack grows by its 10 to 60.
    auto* next = new CGUIObject(Px(40), Px(40), Px(100), Px(10), menu, 4);
    EXPECT_EQ(Where(next), "0,50");
    EXPECT_EQ(menu->GetStackedHeight(), Px(60));
    // Removing an object that is no longer a child fails and must not subtract its height again.
    EXPECT_FALSE(menu->RemoveObject(middle.get()));
    EXPECT_EQ(menu->GetStackedHeight(), Px(60));
}

TEST_F(PulldownMenuTest, HeaderClicksToggleAndAreHandled) {
    testsupport::ReactionLog log;
    auto* parent = new LoggingComposite(log, "P", 0, 0, 480, 272, root.get(), 50);
    CGUIPulldownMenu* menu = LoadMenu(parent);
    ASSERT_NE(menu, nullptr);
    menu->Close();
    // The menu starts at 10,10 with a header 20 high, so y 15 hits the header. The parent logs no
    // click because the menu handles it.
    Click(20, 15);
    EXPECT_TRUE(menu->IsOpen());
    Click(20, 15);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Clicks(log, "P"), 0);
}

TEST_F(PulldownMenuTest, APressOutsideClosesTheOpenMenuAPressInsideOrAKeyMoveDoesNot) {
    CGUIPulldownMenu* menu = LoadMenu(root.get());
    ASSERT_NE(menu, nullptr);
    auto* outside = new CGUIObject(Px(300), Px(10), Px(50), Px(50), root.get(), 9);
    menu->Open();
    ASSERT_TRUE(menu->GetChild(1)->RequestFocus());

    // The last entry covers y 60 to 90 on screen: menu top 10 plus its offset 50, and 30 high.
    Click(20, 70);  // the second entry
    EXPECT_EQ(Focused(), menu->GetChild(2));
    EXPECT_TRUE(menu->IsOpen());

    // No pressed object: a focus move by key.
    Input(testsupport::KeyReleaseEvent());
    ASSERT_TRUE(outside->RequestFocus());
    EXPECT_TRUE(menu->IsOpen());

    // Focus must be back inside the menu first, so that the press at 320,30, within the outside
    // object, moves it out.
    ASSERT_TRUE(menu->GetChild(1)->RequestFocus());
    Click(320, 30);
    EXPECT_EQ(Focused(), outside);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(menu->GetHeight(), Px(20));
}

TEST_F(PulldownMenuTest, WithoutChildrenClicksAreNotHandledAndCloseKeepsTheHeight) {
    auto* menu = new CGUIPulldownMenu(0, 0, Px(100), Px(33), root.get(), 7);
    // With no first child there is no header to toggle or to take a height from.
    EXPECT_FALSE(menu->DoClick(Px(5), Px(5)));
    menu->Close();
    EXPECT_EQ(menu->GetHeight(), Px(33));
    EXPECT_TRUE(menu->IsFocusStop());
}

}  // namespace
