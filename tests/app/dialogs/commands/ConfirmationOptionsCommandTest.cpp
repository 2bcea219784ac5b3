// The destination options: the stop-navigation question before an action that replaces the
// running navigation, the chains each option queues, and the roll menu that closes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/dialogs/commands/CZorvatHandleConfirmationOptionsCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/shell/CBlockInputCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/commands/EraseCommandsFixture.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"

namespace confirmationoptionstest {
namespace {

using erasecommandstest::Strings;

// The controller runs over a fake core, which the tests steer through core_. That pointer does not
// own the core: the factory hands the object over to the controller, so core_ is good until the
// controller is reset.
class ConfirmationOptionsTest : public erasecommandstest::EraseCommandsTest {
protected:
    void SetUp() override {
        EraseCommandsTest::SetUp();
        // An instance left from an earlier test would keep its own core, so it goes before the
        // factory is set.
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory([this] {
            auto core = std::make_unique<FakeCoreAccess>();
            core_ = core.get();
            return core;
        });
        // This call has to stand in the set-up: it makes the controller, which runs the factory
        // and so fills core_. Without it the tests would write through a null pointer.
        ASSERT_TRUE(CNavAppController::GetInstance());
    }
    void TearDown() override {
        CMapControlManager::ResetForTesting();
        CNavAppController::ResetForTesting();
        // The factory captures this fixture, so it must not stay set once the fixture is gone.
        CNavAppController::SetCoreAccessFactory(nullptr);
        EraseCommandsTest::TearDown();
    }
    static std::string Named(CGUICommand* command) {
        if (auto* c = dynamic_cast<CSelectSearchModeCmd*>(command)) return "search mode " + std::to_string(c->GetMode());
        if (auto* c = dynamic_cast<CDeleteRoutePlanCmd*>(command)) {
            return "delete plan " + std::to_string(c->GetMode()) + (c->GetFollowUp() ? ", then " + Named(c->GetFollowUp()) : "");
        }
        if (auto* c = dynamic_cast<CBlockInputCmd*>(command)) return "block input, then " + Named(c->GetFollowUp());
        if (auto* c = dynamic_cast<CStopNavigationCmd*>(command)) {
            return c->GetFollowUp() ? "stop, then " + Named(c->GetFollowUp()) : "stop";
        }
        if (auto* c = dynamic_cast<CZorvatHandleConfirmationOptionsCmd*>(command)) {
            return "options " + std::to_string(c->GetOption()) + " " + std::to_string(c->GetRollMenuId()) + " " +
                   std::to_string(c->GetObjectId());
        }
        if (auto* c = dynamic_cast<CNavCloseRollMenuCommand*>(command)) {
            return "close roll menu " + std::to_string(c->GetRollMenuId()) + ", then " + Named(c->GetFollowUp());
        }
        if (auto* c = dynamic_cast<CMessageBoxRequester*>(command)) {
            return "question " + std::string(c->GetMessage()->GetTextString().GetUtf8()) + ", yes " +
                   Named(c->GetLeftCommand()) + ", no " + Named(c->GetRightCommand());
        }
        return Name(command);
    }
    Strings Run(CZorvatHandleConfirmationOptionsCmd* command) {
        // The queue is noted before the run and compared by address afterwards. Commands left by
        // an earlier Run() in the same test are therefore not reported again, and the new ones
        // keep their queue order.
        const auto before = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
        RunNow(command);
        Strings names;
        for (CGUICommand* queued : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (std::find(before.begin(), before.end(), queued) != before.end()) continue;
            names.push_back(Named(queued));
        }
        return names;
    }

    FakeCoreAccess* core_ = nullptr;
};

TEST_F(ConfirmationOptionsTest, WithARouteInTargetActionModeTwoOptionSixAsksAndItsRepeatSwitches) {
    core_->guidanceActive = true;
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetTargetActionMode(2));
    // The yes side ends in a fresh command with the same three values, 6 0 0. The action is thus
    // tried again from the start once the navigation has been stopped, and the no side does
    // nothing.
    EXPECT_EQ(Run(new CZorvatHandleConfirmationOptionsCmd(6, 0, 0)),
              Strings{"question T347, yes block input, then stop, then options 6 0 0, no <none>"});
    // The repeat after the stop finds no route.
    core_->guidanceActive = false;
    // With no route the same command queues its two steps directly, without a question.
    EXPECT_EQ(Run(new CZorvatHandleConfirmationOptionsCmd(6, 0, 0)), (Strings{"search mode 0", "zorvat 64>90 0"}));
}

TEST_F(ConfirmationOptionsTest, OptionEightDeletesThePlanAndSwitchesToTheObjectsDialog) {
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetTargetActionMode(4));
    EXPECT_EQ(Run(new CZorvatHandleConfirmationOptionsCmd(8, 0, 504)), (Strings{"delete plan 1", "zorvat 64>3 504"}));
    // With a route and mode 4: asked with the deletion before the repeat; option 6 runs at once.
    core_->guidanceActive = true;
    // The deletion sits between the stop and the repeat. The repeat would queue a deletion of its
    // own as well, as the run without a route above shows.
    EXPECT_EQ(Run(new CZorvatHandleConfirmationOptionsCmd(8, 0, 504)),
              Strings{"question T347, yes block input, then stop, then delete plan 1, then options 8 0 504, no <none>"});
    // Route and mode are unchanged from the run before. The question depends on the option
    // together with the target action mode, not on the route alone.
    EXPECT_EQ(Run(new CZorvatHandleConfirmationOptionsCmd(6, 0, 0)), (Strings{"search mode 0", "zorvat 64>90 0"}));
}

TEST_F(ConfirmationOptionsTest, ABusyCalculationStopsFirstAndARollMenuClosesBeforeTheAction) {
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    // This marks a calculation as under way without starting one; guidance stays off in the fake
    // core, so no question is asked.
    manager->OnRouteCalculationStarted();
    // The second value, 7, is a roll menu, and it wraps the last step alone: the switch becomes
    // the follow-up of the close command. The stop carries no follow-up here, so the remaining
    // steps wait behind it in the queue and are not chained to it.
    EXPECT_EQ(Run(new CZorvatHandleConfirmationOptionsCmd(1, 7, 0)),
              (Strings{"other", "stop", "search mode 1", "close roll menu 7, then zorvat 64>90 0"}));
}

TEST_F(ConfirmationOptionsTest, AnUnknownOptionFailsBeforeAnythingIsQueued) {
    // Route and mode are those under which option 6 asks its question. The empty result shows that
    // an unknown option fails before that question too.
    core_->guidanceActive = true;
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetTargetActionMode(2));
    for (int32_t option : {10, -1}) {
        errors.Clear();
        EXPECT_EQ(Run(new CZorvatHandleConfirmationOptionsCmd(option, 0, 0)), Strings{});
        EXPECT_TRUE(thrown);
        EXPECT_EQ(errors.Errors(), Strings{"CZorvatHandleConfirmationOptionsCmd::Do: Running into default case\n"});
    }
}

TEST_F(ConfirmationOptionsTest, TheDialogFileFormKeepsItsValuesAndRefusesNewerVersions) {
    // The fields are read by position: version, option, roll menu, object. The values 3, 7 and
    // 1127 all differ, so a swapped pair would show in the text below.
    CGUICommand* command = Stream({80, [](testsupport::GuiStreamWriter& out) {
                                       out.Int(1, "Version").Int(3, "Option").Int(7, "RollMenu").Int(1127, "Object");
                                   }});
    auto* options = dynamic_cast<CZorvatHandleConfirmationOptionsCmd*>(command);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Named(options), "options 3 7 1127");
    // The command was loaded but not run, so it is removed by hand.
    Handler().RemoveCommand(command);
    errors.Clear();
    // The same fields under version 2 must throw and not be read as version 1.
    EXPECT_ANY_THROW(Stream({80, [](testsupport::GuiStreamWriter& out) {
                                 out.Int(2, "Version").Int(3, "Option").Int(7, "RollMenu").Int(1127, "Object");
                             }}));
    // Counted and not compared with the whole list, so other messages logged while the load fails
    // do not matter.
    EXPECT_EQ(std::count(errors.Errors().begin(), errors.Errors().end(),
                         "CZorvatHandleConfirmationOptionsCmd::ReadFromStream:             Incompatible class version! "
                         "Current version is 1, read version is 2.\n"),
              1);
}

}  // namespace
}  // namespace confirmationoptionstest
