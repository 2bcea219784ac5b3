/*
 * Checks two commands against real objects: one that opens or closes the country list, and one
 * that shows the system task bar. The list command is a toggle, so the same object is run twice
 * and decides by whether the list is invisible. Its follow-up is queued on closing and not on
 * opening. Both commands must do nothing when their target is missing. Each test puts its command
 * into the handler, lets the loop run one pass and then looks at the objects and at the waiting
 * queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/CNavOpenCloseCountryListCommand.h"
#include "app/dialogs/commands/CNavShowTaskbarCommand.h"
#include "app/shell/CommandRemoval.h"
#include "platform/windows/Window.h"
#include "tests/app/controls/lists/ComplexListFixture.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"

namespace {

// The loaded list must carry this number, as the command finds its list by it.
constexpr int32_t kCountryList = 60;

// The complex list tests' list: a header with its side button over a list of entries.
struct CountryListShape : complexlist::ComplexListTest {
    using complexlist::ComplexListTest::Desc;
};

class CountryListCommandTest : public GeneralCommandTest {
protected:
    void SetUp() override {
        GeneralCommandTest::SetUp();
        for (int32_t image : {9, 10, 11, 12, 13, 33}) Resources().SetImageFile(CGUIString("complex.png"), image, false);
        dialog->SetDisabled(false, false);
    }
    CNavComplexList& AddCountryList() {
        std::unique_ptr<CNavComplexList> list =
            LoadAs<CNavComplexList>(CountryListShape::Desc(), &testsupport::WriteNavComplexListElement);
        EXPECT_NE(list, nullptr);
        // Ownership passes to the dialog with AddObject, so the returned reference is good as long
        // as the dialog keeps the list.
        CNavComplexList* raw = list.release();
        dialog->AddObject(raw);
        return *raw;
    }
    static CGUIObject& SideButton(CNavComplexList& list) { return *list.GetHeader()->GetButton(); }
    // Queued and run in one pass; what it queues waits afterwards.
    void Run(CGUICommand* command) {
        Handler().AddCommand(command);
        Loop();
    }
};

TEST_F(CountryListCommandTest, TheSameCommandOpensTheListAndClosesItWithItsFollowUp) {
    CNavComplexList& list = AddCountryList();
    // The list starts hidden and greyed out with its side button showing, the reverse of what
    // opening must leave behind.
    list.SetInvisible(true, true);
    list.SetGrayedOut(true);
    SideButton(list).SetInvisible(false);
    auto* command = new CNavOpenCloseCountryListCommand(kCountryList);
    command->SetFollowUpCommand(probe.Make("follow-up"));
    // Held by its button: queued at each press, never deleted by its run.
    Run(command);
    EXPECT_FALSE(list.IsInvisible());
    EXPECT_FALSE(list.GetHeader()->IsInvisible());
    EXPECT_FALSE(list.IsGrayedOut());
    // The focus may rest on the list itself or on an object inside it; both count as focussed.
    EXPECT_TRUE(Events().GetFocussedObject() == &list ||
                (Events().GetFocussedObject() != nullptr && Events().GetFocussedObject()->IsDescendantOf(&list)));
    EXPECT_TRUE(SideButton(list).IsInvisible());
    // Opening must not set off the follow-up, which belongs to closing.
    EXPECT_TRUE(probe.In(CGUICommandHandler::Queue::Waiting).empty());

    Run(command);
    EXPECT_TRUE(list.IsInvisible());
    EXPECT_TRUE(list.GetHeader()->IsInvisible());
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), std::vector<std::string>{"follow-up"});
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CountryListCommandTest, ClosingWithoutAFollowUpAndAMissingListAreFine) {
    CNavComplexList& list = AddCountryList();
    list.SetInvisible(false, false);
    Run(new CNavOpenCloseCountryListCommand(kCountryList));
    EXPECT_TRUE(list.IsInvisible());
    // No list, or an object of another class: nothing to do.
    Run(new CNavOpenCloseCountryListCommand(999));
    // The object has a valid number but is no complex list, so the command must check the class as
    // well as the number. Its parent, the dialog, is given in the constructor.
    new CGUIObject(0, 0, Px(10), Px(10), dialog, 998);
    Run(new CNavOpenCloseCountryListCommand(998));
    EXPECT_TRUE(errors.Errors().empty());
}

class TaskbarCommandTest : public GeneralCommandTest {
protected:
    void TearDown() override {
        if (taskbar_) {
            // The window goes before its class, since Windows does not unregister a class that
            // still has a window.
            static_cast<void>(platform::DestroyWindow(taskbar_));
            static_cast<void>(platform::UnregisterClass(L"HHTaskbar"));
        }
        GeneralCommandTest::TearDown();
    }
    platform::WindowHandle taskbar_ = nullptr;
};

TEST_F(TaskbarCommandTest, AHiddenTaskbarIsShown) {
    // Without a task bar nothing happens.
    auto* none = new CNavShowTaskbarCommand();
    Handler().AddCommand(none);
    RemoveFromCommandHandler(none);
    Loop();
    platform::WindowClass windowClass;
    windowClass.className = L"HHTaskbar";
    windowClass.procedure = &platform::DefWindowProc;
    ASSERT_TRUE(platform::RegisterClass(windowClass));
    taskbar_ = platform::CreateWindow(L"HHTaskbar", L"");
    ASSERT_NE(taskbar_, nullptr);
    // A new window starts out hidden. Checking that first makes the later visible state the
    // command's doing.
    ASSERT_FALSE(platform::IsWindowVisible(taskbar_));
    auto* show = new CNavShowTaskbarCommand();
    Handler().AddCommand(show);
    RemoveFromCommandHandler(show);
    Loop();
    EXPECT_TRUE(platform::IsWindowVisible(taskbar_));
}

}  // namespace
