// The traffic status popup's command: wiring the buttons and starting the fillers, accepting
// and discarding the page, and closing the popup when one of its objects is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dialogs/commands/CZorvatHandleTMCStatusCmd.h"
#include "app/dialogs/fillers/TMCStatusPopupFillers.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/base/SettingsCommands.h"
#include "app/formatters/base/SettingsUpdates.h"
#include "app/formatters/route/SettingsApplyCommands.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "gui/framework/CGUIButton.h"
#include "tests/app/dialogs/commands/SettingsCommandsFixture.h"

namespace settingscommandstest {
namespace {

using Strings = std::vector<std::string>;

// SetUp places the four objects the popup's command looks for, Run() executes a command, and
// Waiting() names what that run queued. ButtonMode() shows which command a button was given.
class TMCStatusCommandTest : public SettingsCommandTest {
protected:
    void SetUp() override {
        SettingsCommandTest::SetUp();
        // The buttons start without a command, so ButtonMode() gives -1 until the prepare step
        // wires them.
        for (int32_t id : {483, 484}) new CGUIButton(0, 0, Px(40), Px(20), CGUIString("b"), root.get(), id, nullptr);
        for (int32_t id : {485, 486}) new CGUIObject(0, 0, Px(10), Px(10), root.get(), id);
    }
    void Run(CGUICommand* command) {
        // The snapshot has to be taken before the command runs, otherwise its own queued commands
        // would count as old ones.
        before = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
        Switch(command);
    }
    // These pointers are only compared and never followed, so an entry may outlive its command.
    std::vector<CGUICommand*> before;
    // Gives -1 when the button is missing, has no command, or has one of another type.
    int32_t ButtonMode(int32_t id) {
        auto* button = dynamic_cast<CGUIButton*>(Object(id));
        auto* command = button ? dynamic_cast<CZorvatHandleTMCStatusCmd*>(button->GetCommand()) : nullptr;
        return command ? command->GetMode() : -1;
    }
    // The waiting commands of this popup, named.
    // Those waiting before a run are left out.
    Strings Waiting() {
        // Names follow the queue's order. Commands of types not handled below add no name, so an
        // empty list means that none of the known types was queued, not that the queue is
        // unchanged.
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (std::find(before.begin(), before.end(), command) != before.end()) continue;
            // A filler of another type, or none, gives (?), so the comparison fails with a
            // readable name.
            const auto filler = [](CFillerUpdateCmd* update) {
                auto* popup = dynamic_cast<CZorvatTMCStatusPopupFillerCmd*>(update->GetFiller());
                return popup ? "(" + std::to_string(popup->GetTargetID()) + ")" : std::string("(?)");
            };
            if (auto* update = dynamic_cast<CSettingsPageUpdateCmd*>(command)) {
                names.push_back("traffic list" + filler(update));
            } else if (auto* changed = dynamic_cast<CSettingsChangedUpdateCmd*>(command)) {
                names.push_back("settings list" + filler(changed));
            } else if (auto* status = dynamic_cast<CStatusTMCUpdateCmd*>(command)) {
                names.push_back("status" + filler(status));
            } else if (dynamic_cast<CApplySettingsPageCmd*>(command)) {
                names.push_back("save");
            } else if (dynamic_cast<CRestoreSettingsCmd*>(command)) {
                names.push_back("restore");
            } else if (auto* stop = dynamic_cast<CStopFillerUpdatesCmd*>(command)) {
                names.push_back("stop fillers " + std::to_string(stop->GetObjectID()));
            } else if (dynamic_cast<CNavSwitchDialogCommand*>(command)) {
                // The suffix is added for a switch command that is marked for deletion.
                names.push_back(Describe(command) + (command->IsMarkedForDeletion() ? " once" : ""));
            }
        }
        return names;
    }
};

TEST_F(TMCStatusCommandTest, PrepareWiresBothButtonsAndStartsTheFillersInOrder) {
    auto* prepare = dynamic_cast<CZorvatHandleTMCStatusCmd*>(
        Stream({117, [](testsupport::GuiStreamWriter& out) { out.Int(1, "Version").Int(0, "Mode"); }}));
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->GetMode(), 0);
    Run(prepare);
    EXPECT_FALSE(thrown);
    // Button 483 gets mode 2, which discards, and 484 gets mode 1, which accepts; the next test
    // shows what each mode queues.
    EXPECT_EQ(ButtonMode(483), 2);
    EXPECT_EQ(ButtonMode(484), 1);
    EXPECT_EQ(Waiting(), (Strings{"traffic list(1105)", "settings list(1105)", "status(1105)"}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(TMCStatusCommandTest, AcceptSavesDiscardRestoresAndBothClose) {
    struct Case {
        int32_t mode;
        Strings queued;
    };
    // Modes 1 and 2 differ only in the first command. Both then stop the fillers of object 1105
    // before the dialog switch that closes the popup. Modes 3 and -1 queue nothing.
    const Case cases[] = {
        {1, {"save", "stop fillers 1105", "zorvat 103>12 0 once"}},
        {2, {"restore", "stop fillers 1105", "zorvat 103>12 0 once"}},
        {3, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Run() takes a new snapshot for each case, so commands left waiting by mode 1 do not
        // appear in the list for mode 2.
        Run(new CZorvatHandleTMCStatusCmd(c.mode));
        EXPECT_EQ(Waiting(), c.queued);
    }
    // The factory's command does nothing until its stream gives the mode.
    auto* made = dynamic_cast<CZorvatHandleTMCStatusCmd*>(upper::zorvatHandleTMCStatusCmd.Create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetMode(), CZorvatHandleTMCStatusCmd::kNoAction);
    RemoveFromCommandHandler(made);
}

TEST_F(TMCStatusCommandTest, AMissingPopupObjectClosesThePopupWithoutWiring) {
    // Object 486 is neither of the buttons, so unwired buttons afterwards show that all objects
    // are checked before any wiring starts.
    CGUIObject* object = Object(486);
    root->RemoveObject(object);
    delete object;
    auto* prepare = new CZorvatHandleTMCStatusCmd(0);
    // This concerns the prepare command alone; the "once" expected below belongs to the switch
    // command it queues.
    prepare->SetExecuteOnce(false);
    Run(prepare);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(ButtonMode(483), -1);
    EXPECT_EQ(ButtonMode(484), -1);
    // No restore and no filler stop is expected here, unlike a discard, since no filler was
    // started.
    EXPECT_EQ(Waiting(), Strings{"zorvat 103>12 0 once"});
    // The message is compared as a whole, so wording and spacing have to match the command's text
    // exactly.
    EXPECT_EQ(errors.Last(),
              "CZorvatHandleTMCStatusCmd::Do(): Something bad happens by executingthis command with given ID 0 .\n");
}

}  // namespace
}  // namespace settingscommandstest
