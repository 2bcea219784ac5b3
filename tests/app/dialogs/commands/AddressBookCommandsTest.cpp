// The commands of the list dialogs' popups: the erase question opened from the options roll
// menu, the address book's options and its erase popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/dialogs/CNavAddressbookDialog.h"
#include "app/dialogs/commands/CNavAddressBookOptionsCmd.h"
#include "app/dialogs/commands/CNavCloseEraseTargetCommand.h"
#include "app/dialogs/commands/CNavOpenEraseTargetCommand.h"
#include "gui/framework/CGUIButton.h"
#include "tests/app/dialogs/commands/EraseCommandsFixture.h"
#include "tests/support/gui/framework/GuiTree.h"

namespace erasecommandstest {
namespace {

// Ids by which the command finds its objects in the dialog. The tests build objects with these
// ids, or pass others to make a lookup fail.
constexpr int32_t kOptionsButton = 40;
constexpr int32_t kNoButton = 51;
constexpr int32_t kRollMenu = 42;
constexpr int32_t kMenuItem = 43;
constexpr int32_t kOpenEraseFactoryId = 15;

// Counts the focus requests made of it.
class FocusCountingButton : public CGUIButton {
public:
    // Keeps a reference to the caller's counter, so the counter has to outlive the button. The
    // base class still handles the request, so the focus really moves.
    FocusCountingButton(CGUICompositeObject* parent, int32_t id, int& requests)
        : CGUIButton(0, 0, 40 << 16, 20 << 16, CGUIString("No"), parent, id, nullptr), requests_(requests) {}
    bool RequestFocus() override {
        ++requests_;
        return CGUIButton::RequestFocus();
    }

private:
    int& requests_;
};

// Builds what the erase command looks up: a roll menu with one item and the options button. That
// button's probe command logs "options clicked", which is how a test sees that the command pressed
// it.
class OpenEraseTest : public EraseCommandsTest {
protected:
    void SetUp() override {
        EraseCommandsTest::SetUp();
        // 50 pixels rolled in 500 ms: one pixel a pass when animated.
        menu = new CNavRollMenu(Px(100), Px(50), Px(100), Px(50), dialog, kRollMenu, CNavRollMenu::kFromAbove, 0, 500, 0);
        // The item lives inside the menu's content; release() keeps the returned pointer from
        // deleting it at the end of the statement.
        static_cast<void>(testsupport::BuildGuiTree("O#" + std::to_string(kMenuItem) + "(0,0,100,50)!ef",
                                                    dynamic_cast<CGUICompositeObject*>(menu->GetContent()))
                              .release());
        new CGUIButton(0, 0, Px(40), Px(20), CGUIString("o"), dialog, kOptionsButton, probe.Make("options clicked"));
    }
    void OpenMenu() {
        // A failed ASSERT here leaves only this helper, not the calling test, which then goes on
        // with a menu that is not open.
        menu->Open();
        ASSERT_TRUE(LoopUntil([this] { return menu->IsOpened(); }));
    }
    // The dialog file's form, through the factory.
    static CNavOpenEraseTargetCommand* Streamed(int32_t popupId, int32_t optionsId = kOptionsButton,
                                               int32_t menuId = kRollMenu, int32_t version = 1) {
        // Values are read by position, so their order has to match the reader. The command's own
        // fields come first, then a second version with the popup's fields, then the plain command
        // element. The cast gives null if the factory made another type, which callers check
        // first.
        return dynamic_cast<CNavOpenEraseTargetCommand*>(Stream(
            {kOpenEraseFactoryId, [=](testsupport::GuiStreamWriter& out) {
                 out.Int(version, "Version").Int(optionsId, "OptionsButton").Int(kNoButton, "NoButton");
                 out.Int(menuId, "RollMenu").Int(7, "Unused");
                 out.Int(1, "Version").Int(popupId, "Popup").Int(0, "FadeRectangle");
                 out.Bool(false, "Modal").Bool(false, "RemoveFollowUp");
                 testsupport::WriteGuiCommandElement(out, {});
             }}));
    }
    // Counts the queued commands that hand the input back; a finished run must leave exactly one.
    int32_t EnableInputsWaiting() {
        return static_cast<int32_t>(QueuedOf<CEnableInputCmd>().size());
    }

    CNavRollMenu* menu = nullptr;
};

TEST_F(OpenEraseTest, TheMenuFoldsThePopupOpensAndTheNoButtonGetsTheFocusOnceTheMenuIsAway) {
    // With animation the fold takes many passes, which makes the command's waiting state visible
    // between them.
    AnimationsOn();
    OpenMenu();
    CNavAnimatedPopup* popup = AddPopup(335, {PlainButton(kNoButton)});
    ASSERT_NE(popup, nullptr);
    CNavOpenEraseTargetCommand* open = Streamed(335);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetOptionsButtonId(), kOptionsButton);
    EXPECT_EQ(open->GetNoButtonId(), kNoButton);
    EXPECT_EQ(open->GetRollMenuId(), kRollMenu);
    ASSERT_TRUE(Handler().AddCommand(open));
    // The first pass clicks the options button, starts folding the menu, opens the popup and
    // blocks the input, all in one run.
    Loop();
    EXPECT_TRUE(open->IsStarted());
    // While it waits the command is not a run-once command, so the handler keeps running it. The
    // flag is back to true when the work is done.
    EXPECT_FALSE(open->IsExecuteOnce());
    // Neither opened nor closed means that the menu is in the middle of folding.
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_FALSE(menu->IsClosed());
    EXPECT_FALSE(popup->IsClosed());
    EXPECT_TRUE(InputBlocked());
    // While the menu folds the command only waits.
    Loop();
    // Still a single entry after the second pass: a waiting run must not click the options button
    // again, which could unfold the menu.
    EXPECT_EQ(probe.RunLog(), Strings{"options clicked"});
    EXPECT_TRUE(open->IsStarted());
    EXPECT_FALSE(Focused(kNoButton));
    EXPECT_EQ(EnableInputsWaiting(), 0);
    ASSERT_TRUE(LoopUntil([this] { return menu->IsClosed(); }));
    // Once the menu is closed the command gets at most three passes to notice it and finish.
    ASSERT_TRUE(LoopUntil([open] { return !open->IsStarted(); }, 3));
    EXPECT_TRUE(Focused(kNoButton));
    EXPECT_TRUE(open->IsExecuteOnce());
    // The unblocking is only queued at this point; the next pass runs it, and only then is the
    // input free.
    EXPECT_EQ(EnableInputsWaiting(), 1);
    Loop();
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(Handler().FindQueue(open), CGUICommandHandler::Queue::Idle);
    EXPECT_TRUE(errors.Errors().empty());
    CGUICommand* doomed = open;
    // The finished command rests in the idle queue and would stay there, so the test takes it out
    // itself.
    Handler().RemoveCommand(doomed);
}

// Popups 143, 334 and 335 are accepted and move the focus to the No button exactly once. Popup 200
// logs an error and moves no focus, yet it also ends its run and gives the input back. Animation
// is not switched on here, so two passes are enough.
TEST_F(OpenEraseTest, OnlyTheThreeErasePopupsAreOpened) {
    for (int32_t popupId : {143, 334, 335, 200}) {
        SCOPED_TRACE(popupId);
        errors.Clear();
        OpenMenu();
        CNavAnimatedPopup* popup = AddPopup(popupId);
        int requests = 0;
        new FocusCountingButton(popup, kNoButton, requests);
        CGUICommand* open = Streamed(popupId);
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(Handler().AddCommand(open));
        Loop();
        // The focus moves when the dialog behind the popup goes inert; count from here.
        const int before = requests;
        Loop();
        EXPECT_NE(Handler().FindQueue(open), CGUICommandHandler::Queue::Waiting);
        auto* command = static_cast<CNavOpenEraseTargetCommand*>(open);
        EXPECT_FALSE(command->IsStarted());
        EXPECT_EQ(EnableInputsWaiting(), 1);
        Loop();
        EXPECT_FALSE(InputBlocked());
        if (popupId == 200) {
            EXPECT_TRUE(Logged("CNavOpenEraseTargetCommand::Do: Invalid Animated Popup.\n"));
            EXPECT_EQ(requests - before, 0);
        } else {
            EXPECT_TRUE(errors.Errors().empty());
            EXPECT_EQ(requests - before, 1);
        }
        // Command, popup and the dialog's disabled state are all undone, so the next popup id
        // starts from the same dialog.
        Handler().RemoveCommand(open);
        dialog->RemoveObject(popup);
        delete popup;
        dialog->SetDisabled(false, false);
    }
}

// Each case leaves out one object the command needs: the options button, the roll menu or the No
// button. The ids 99 and 98 belong to nothing the fixture builds here.
TEST_F(OpenEraseTest, AFailedRunLogsOnceEndsItsRunsAndGivesTheInputBack) {
    struct Case {
        int32_t optionsId;
        int32_t menuId;
        bool noButton;
        std::string error;
    };
    const Case cases[] = {
        {99, kRollMenu, true, "CNavOpenEraseTargetCommand::Do: the options button pointer is NULL.\n"},
        {kOptionsButton, 98, true, "CNavOpenEraseTargetCommand::Do: the roll menu pointer is NULL.\n"},
        {kOptionsButton, kRollMenu, false, "CNavOpenEraseTargetCommand::Do: Could not find the 'No' button.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        errors.Clear();
        OpenMenu();
        CNavAnimatedPopup* popup = AddPopup(334, c.noButton ? std::vector<testsupport::GuiObjectDesc>{PlainButton(kNoButton)}
                                                            : std::vector<testsupport::GuiObjectDesc>{});
        CNavOpenEraseTargetCommand* open = Streamed(334, c.optionsId, c.menuId);
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(Handler().AddCommand(open));
        // More passes than a failing run needs. A command that kept retrying would log its error
        // again and break the count of exactly one below.
        for (int i = 0; i < 5; ++i) Loop();
        EXPECT_FALSE(open->IsStarted());
        EXPECT_FALSE(InputBlocked());
        EXPECT_EQ(std::count(errors.Errors().begin(), errors.Errors().end(), c.error), 1);
        EXPECT_EQ(Handler().FindQueue(open), CGUICommandHandler::Queue::Idle);
        CGUICommand* doomed = open;
        Handler().RemoveCommand(doomed);
        dialog->RemoveObject(popup);
        delete popup;
        dialog->SetDisabled(false, false);
    }
}

// --- address book ---

TEST_F(EraseCommandsTest, AddressBookOptionZeroMakesTheSelectedDestinationHome) {
    for (int32_t option : {0, 1, 2}) {
        SCOPED_TRACE(option);
        RunNow(new CNavAddressBookOptionsCmd(option, nullptr));
        // Option 0 queues the selection before the home command, and the list is compared in that
        // order. Options 1 and 2 queue nothing.
        EXPECT_EQ(Waiting(), option == 0 ? (Strings{"select stored target", "set home"}) : Strings{});
    }
    // The command it holds is never run and goes with it.
    RunNow(new CNavAddressBookOptionsCmd(0, probe.Make("held")));
    // The held command's deletion is looked for after one more pass of the loop; the empty run log
    // shows that it went without being run.
    Loop();
    EXPECT_TRUE(probe.Deleted("held"));
    EXPECT_TRUE(probe.RunLog().empty());
}

// Sets up two dialogs side by side, the address book and a plain one. Each has a child whose id
// serves as the check object: 140 in the book, 141 in the other. Both start disabled, as they
// would be behind an open popup.
class CloseEraseTest : public EraseCommandsTest {
protected:
    void SetUp() override {
        EraseCommandsTest::SetUp();
        book = new CNavAddressbookDialog(0, 0, Px(480), Px(272), dialog, CNavAddressbookDialog::kFilledObject);
        new CGUICompositeObject(0, 0, Px(10), Px(10), book, 140);
        other = new CGUICompositeObject(0, 0, Px(480), Px(272), dialog, 77);
        new CGUICompositeObject(0, 0, Px(10), Px(10), other, 141);
        book->SetDisabled(true, true);
        other->SetDisabled(true, true);
    }
    // Returns only after looping until the popup is fully open, so a later closed state must come
    // from the command under test.
    CNavAnimatedPopup* OpenPopup(int32_t id) {
        CNavAnimatedPopup* popup = AddPopup(id);
        popup->Open();
        EXPECT_TRUE(LoopUntil([popup] { return popup->IsFullyOpen(); }));
        return popup;
    }
    // The refill command appears some passes after the close, so this waits up to 20 passes. For
    // dialogs without a refill it uses them all up and returns false.
    bool Refilled() {
        return LoopUntil([this] { return !WaitingOf<CNavRefillAddressbookCmd>().empty(); }, 20);
    }

    CNavAddressbookDialog* book = nullptr;
    CGUICompositeObject* other = nullptr;
};

TEST_F(CloseEraseTest, EraseAllOnTheAddressBookEnablesItClosesAndRefillsAfterwards) {
    book->CreateFiller();
    CBaseFillerCmd* filler = book->GetFillerCommand();
    ASSERT_NE(filler, nullptr);
    Loop();
    // The filler has to be at rest first; otherwise finding it in the waiting queue later would
    // not prove that the refill restarted it.
    ASSERT_EQ(Handler().FindQueue(filler), CGUICommandHandler::Queue::Idle);
    CNavAnimatedPopup* popup = OpenPopup(334);
    RunNow(new CNavCloseEraseTargetCommand(334, 0, CNavAddressbookDialog::kFilledObject, 140, 0));
    // The erase is queued ahead of the closing, while the dialog behind the popup is enabled at
    // once during the run.
    EXPECT_EQ(Waiting(), (Strings{"delete all targets", "close popup"}));
    EXPECT_FALSE(book->IsDisabled());
    EXPECT_FALSE(Object(140)->IsDisabled());
    ASSERT_TRUE(Refilled());
    EXPECT_TRUE(popup->IsClosed());
    Loop();
    // The dialog's own filler fills the list again, and stays the dialog's.
    EXPECT_EQ(Handler().FindQueue(filler), CGUICommandHandler::Queue::Waiting);
    Loop();
    // The refill reuses the dialog's filler instead of replacing it, and the handler must still
    // hold it after the run.
    EXPECT_EQ(book->GetFillerCommand(), filler);
    EXPECT_NE(Handler().FindQueue(filler), CGUICommandHandler::Queue::None);
}

TEST_F(CloseEraseTest, OtherDialogsCloseWithoutRefillAndAMissingCheckObjectErasesNothing) {
    struct Case {
        int32_t popupId;
        int32_t dialogId;
        int32_t checkId;
        Strings queued;
    };
    // Popups 335 and 143 erase the selected target, and 200 erases nothing. Check id 999 does not
    // exist, so popup 334 closes without its erase. The last row refills although nothing was
    // erased, because the refill depends on the dialog and not on the erase.
    const Case cases[] = {
        {335, 77, 141, {"delete selected target", "close popup"}},
        {143, 77, 141, {"delete selected target", "close popup"}},
        {200, 77, 141, {"close popup"}},
        {334, 77, 999, {"close popup"}},
        {334, 134, 999, {"close popup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.popupId << " on " << c.dialogId);
        CNavAnimatedPopup* popup = OpenPopup(c.popupId);
        auto* target = dynamic_cast<CGUICompositeObject*>(Object(c.dialogId));
        // The run before may have enabled this dialog, so it is disabled again to make the check
        // below mean something.
        target->SetDisabled(true, true);
        RunNow(new CNavCloseEraseTargetCommand(c.popupId, 0, c.dialogId, c.checkId, 0));
        EXPECT_EQ(Waiting(), c.queued);
        EXPECT_FALSE(target->IsDisabled());
        EXPECT_EQ(Refilled(), c.dialogId == 134);
        EXPECT_TRUE(popup->IsClosed());
        // Taken out of the dialog before it is deleted, so the dialog keeps no pointer to it and
        // the next row can add a popup with the same id.
        dialog->RemoveObject(popup);
        delete popup;
    }
    // Without the dialog nothing happens and the popup stays.
    CNavAnimatedPopup* popup = OpenPopup(334);
    // No object has the id 4711. The command then gives up before queuing even the close, so the
    // popup is still fully open a pass later.
    RunNow(new CNavCloseEraseTargetCommand(334, 0, 4711, 140, 0));
    EXPECT_EQ(Waiting(), Strings{});
    Loop();
    EXPECT_TRUE(popup->IsFullyOpen());
}

}  // namespace
}  // namespace erasecommandstest
