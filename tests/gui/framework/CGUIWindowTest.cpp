/*
 * Checks the framework window: where its buttons sit, how it minimises, closes, drags and draws,
 * and how it loads from a stream. Mouse input goes through the event handling in screen
 * coordinates, while child positions are relative to the window's corner at (10, 20). The parent
 * logs its reactions, which shows whether a click on a window button reaches it. Closing is spread
 * over two steps: the click hides the window, and the queued command deletes it.
 */
#include "gui/framework/controls/CGUIWindow.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUITitleBar.h"
#include "tests/gui/framework/CompositeControlsFixture.h"

namespace {

using testsupport::LoggingComposite;

class WindowTest : public CompositeControlsTest {
protected:
    void SetUp() override {
        CompositeControlsTest::SetUp();
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        // Each colour has different bytes, so the log shows which property was used: -18 the frame
        // of the window, -17 the inner areas, -16 the caption. -14 and -13 are the caption's font
        // and font size.
        properties.SetGlobalIntegerProperty(-18, 0x010203);
        properties.SetGlobalIntegerProperty(-17, 0x040506);
        properties.SetGlobalIntegerProperty(-16, 0x0A0B0C);
        properties.SetGlobalIntegerProperty(-14, 3);
        properties.SetGlobalFloatProperty(-13, 12.5f);
    }
    // A 200 x 150 window at (10, 20) under a logging parent.
    CGUIWindow* MakeWindow() {
        // The window hangs below this parent, so deleting the parent takes the window with it.
        parent = new LoggingComposite(log, "P", 0, 0, 480, 272, root.get(), 50);
        return new CGUIWindow(Px(10), Px(20), Px(200), Px(150), parent, 60);
    }

    testsupport::ReactionLog log;
    LoggingComposite* parent = nullptr;
};

TEST_F(WindowTest, ButtonsSitAtTheCornersWithCentredLabels) {
    CGUIWindow* window = MakeWindow();
    // Measured from the far edges, OK starts 53 left of the right and 28 above the bottom, with
    // Cancel 25 higher. Close starts 25 left of the right edge and Minimise another 25 further.
    EXPECT_EQ(Where(window->GetOKButton()), "147,122");
    EXPECT_EQ(Where(window->GetCancelButton()), "147,97");
    EXPECT_EQ(Where(window->GetMinimizeButton()), "150,3");
    EXPECT_EQ(Where(window->GetCloseButton()), "175,3");
    for (CGUIButton* button :
         {window->GetOKButton(), window->GetCancelButton(), window->GetMinimizeButton(), window->GetCloseButton()}) {
        EXPECT_EQ(button->GetLabel()->GetVerticalAlignment(), CGUIText::kCentred);
        EXPECT_EQ(button->GetLabel()->GetHorizontalAlignment(), CGUIText::kCentred);
    }
    EXPECT_EQ(window->GetTitleBar()->GetWidth(), Px(200));
    EXPECT_EQ(window->GetTitleBar()->GetHeight(), Px(25));
    // The title bar comes first among the children, the same place it has when a window is loaded.
    EXPECT_EQ(window->GetChildIndex(window->GetTitleBar()), 0);
}

TEST_F(WindowTest, MinimiseKeepsTheTitleBarAndItsButtonsAndRestoreShowsEveryChild) {
    CGUIWindow* window = MakeWindow();
    auto* content = new CGUIObject(Px(10), Px(40), Px(50), Px(20), window, 61);
    auto* hidden = new CGUIObject(Px(70), Px(40), Px(50), Px(20), window, 62);
    // Hidden before minimising, to show that restoring does not remember this state: afterwards it
    // is visible like the rest.
    hidden->SetInvisible(true);

    // On the screen (165, 28) is (155, 8) in the window, inside the minimise button that starts at
    // (150, 3).
    Click(165, 28);  // "_"
    EXPECT_TRUE(window->IsMinimized());
    EXPECT_EQ(window->GetHeight(), Px(25));
    for (CGUIObject* gone : {static_cast<CGUIObject*>(window->GetOKButton()),
                             static_cast<CGUIObject*>(window->GetCancelButton()), content, hidden}) {
        EXPECT_TRUE(gone->IsInvisible());
    }
    for (CGUIObject* kept :
         {static_cast<CGUIObject*>(window->GetTitleBar()), static_cast<CGUIObject*>(window->GetMinimizeButton()),
          static_cast<CGUIObject*>(window->GetCloseButton())}) {
        EXPECT_FALSE(kept->IsInvisible());
    }

    // The same point hits the button again, because minimising changes the height but not the
    // upper corner.
    Click(165, 28);
    EXPECT_FALSE(window->IsMinimized());
    EXPECT_EQ(window->GetHeight(), Px(150));
    // GetChild returns null past the last child, which ends the loop.
    for (int32_t i = 0; CGUIObject* child = window->GetChild(i); ++i) EXPECT_FALSE(child->IsInvisible()) << i;
    // Both clicks were the window's own.
    EXPECT_EQ(Clicks(log, "P"), 0);
}

TEST_F(WindowTest, CloseButtonLeavesNoWindowOnceTheClickIsDispatched) {
    CGUIWindow* window = MakeWindow();
    Click(190, 28);  // "X"
    // The window can still be asked here: it is only hidden, as deleting it during its own
    // button's click would pull the object away under the dispatcher.
    EXPECT_TRUE(window->IsInvisible());
    EXPECT_TRUE(window->GetOKButton()->IsInvisible());
    EXPECT_EQ(Clicks(log, "P"), 0);
    // Deletes the window, so the pointer must not be used from here on; the checks go through the
    // parent and the ID instead.
    RunCommands();
    EXPECT_EQ(parent->GetNumberOfChildren(), 0);
    EXPECT_EQ(root->GetObjectByID(60), nullptr);
    // A second run must find no command left for the deleted window.
    RunCommands();
}

TEST_F(WindowTest, ClosedWindowDeletedByItsParentFirstDisarmsTheDeletion) {
    MakeWindow();
    Click(190, 28);
    // The window dies with its parent while its own deletion is still queued. It has to withdraw
    // that command, or the next run would delete it a second time.
    delete parent;
    RunCommands();
    EXPECT_EQ(CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
}

TEST_F(WindowTest, DraggingTheTitleBarMovesTheWindowUnlessTheBarIsInvisible) {
    CGUIWindow* window = MakeWindow();
    // The pointer moves by (30, 10) from a point on the title bar, which takes the window from
    // (10, 20) to (40, 30).
    Input(testsupport::PressEvent(40, 30));
    Input(testsupport::MoveEvent(70, 40));
    Input(testsupport::ReleaseEvent(70, 40));
    EXPECT_EQ(Where(window), "40,30");

    window->GetTitleBar()->SetInvisible(true);
    // Called directly on the bar. It returns true, so the drag counts as handled although the
    // window stays where it is.
    EXPECT_TRUE(window->GetTitleBar()->DoDrag(Px(5), Px(5), Px(70), Px(40)));
    EXPECT_EQ(Where(window), "40,30");
}

TEST_F(WindowTest, DrawsItsPanelAndTheTitleBarInThePropertyColours) {
    CGUIWindow* window = MakeWindow();
    // Finishes pending drawing first, so that the log afterwards holds only the calls of DoDraw.
    Redraw();
    gfx->ClearCalls();
    EXPECT_TRUE(window->DoDraw());
    // A frame rectangle over the whole window, then the inner one drawn 2 pixels in on each side.
    EXPECT_EQ(gfx->Calls(), (std::vector<std::string>{"SetForegroundColor 1,2,3", "FilledRect 10,20,210,170",
                                                      "SetForegroundColor 4,5,6", "FilledRect 12,22,208,168"}));

    gfx->ClearCalls();
    EXPECT_TRUE(window->GetTitleBar()->DoDraw());
    // A reference to the live log, so it must be used before the next ClearCalls.
    const std::vector<std::string>& calls = gfx->Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
              (std::vector<std::string>{"SetForegroundColor 17,34,51", "FilledRect 10,20,210,45",
                                        "SetForegroundColor 4,5,6", "FilledRect 12,22,208,43"}));
    EXPECT_EQ(calls.back().substr(0, 5), "Text ");
    EXPECT_NE(calls.back().find("Titlebar"), std::string::npos);
    // The caption colour has to be set directly before the text; anything in between would change
    // what it is drawn with.
    EXPECT_EQ(calls[calls.size() - 2], "SetForegroundColor 10,11,12");
    EXPECT_EQ(window->GetTitleBar()->GetCaption()->GetFont(), 3);
    EXPECT_EQ(window->GetTitleBar()->GetCaption()->GetFontSize(), 12.5f);

    // Highlighted, the inner part takes the frame colour too.
    Input(testsupport::MoveEvent(40, 30));
    gfx->ClearCalls();
    window->GetTitleBar()->DoDraw();
    // Entry 2 is the colour of the inner rectangle, after the frame's colour and rectangle. It was
    // 4,5,6 without the highlight.
    EXPECT_EQ(gfx->Calls()[2], "SetForegroundColor 17,34,51");
}

TEST_F(WindowTest, LoadsFromTheStreamWithItsChildrenInTheirRoles) {
    testsupport::GuiWindowDesc desc;
    desc.version = 0;
    desc.restoredHeight = 150;
    // The order of the children decides their roles: title bar, OK, Cancel, minimise, close.
    desc.composite = testsupport::GuiComposite(0, 0, 200, 150, 8, testsupport::GuiStandardWindowChildren(200, 150));
    std::unique_ptr<CGUIObject> loaded = Load(desc, &testsupport::WriteGuiWindowElement);
    auto* window = dynamic_cast<CGUIWindow*>(loaded.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRestoredHeight(), Px(150));
    EXPECT_EQ(window->GetTitleBar(), window->GetChild(0));
    EXPECT_EQ(window->GetOKButton(), window->GetChild(1));
    EXPECT_EQ(window->GetCancelButton(), window->GetChild(2));
    EXPECT_EQ(window->GetMinimizeButton(), window->GetChild(3));
    EXPECT_EQ(window->GetCloseButton(), window->GetChild(4));
    // The caption must belong to the loaded title bar, not to the window.
    EXPECT_EQ(window->GetTitleBar()->GetCaption()->GetOwner(), window->GetTitleBar());
}

}  // namespace
