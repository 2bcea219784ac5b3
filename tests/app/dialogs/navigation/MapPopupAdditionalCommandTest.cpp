/*
 * Runs CNavOpenMapPopupAdditionalCommand in its different modes against a dialog of buttons and a
 * fake map core, then checks what each mode left behind: commands in the handler's Waiting and
 * Idle queues, suspend calls recorded by the core, and the gray state of three buttons. RunMode
 * runs the command once, so its queued work can be inspected before later passes consume it, and
 * Drain clears that work between modes. The last test deletes a button to follow the failure path.
 */
#include "app/dialogs/navigation/CNavOpenMapPopupAdditionalCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/dialogs/fillers/CBlockDlgFillerCmd.h"
#include "app/dialogs/fillers/CEnterDestinationButtonFillerCmd.h"
#include "app/dialogs/fillers/SchematicFillers.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/map/CMapAdditionalFormatter.h"
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"
#include "app/formatters/text/CBlockDlgFormatter.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CMapControlManager.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/app/shell/map/FakeMapCore.h"

namespace mappopupadditionaltest {

using fillertest::FillerTest;
using Ids = std::set<int32_t>;

constexpr const char* kHandleCaught =
    "CNavOpenMapPopupAdditionalCommand::HandleCmds: An exception happens by handling commands.\n";
constexpr const char* kDoCaught =
    "CNavOpenMapPopupAdditionalCommand::Do: An exception happens by trying tohandling the command.\n";

class MapPopupAdditionalCommandTest : public FillerTest {
protected:
    // The core is set before the manager is reset and first asked for its instance. If the map
    // rectangle is refused, the fatal assertion makes the test body be skipped, while TearDown
    // still runs.
    void SetUp() override {
        FillerTest::SetUp();
        CMapControlManager::SetCore(core);
        CMapControlManager::ResetForTesting();
        ASSERT_TRUE(CMapControlManager::GetInstance()->SetMapRect(0, 0, 480, 272));
        // A probe stands in for the real selector command, so tests can find it in the queue by
        // name and count its runs.
        upper::navSelectorDescriptionCmd.Fill([this]() -> CGUICommand* { return probe.Make("selector descriptions"); });
        CGUICompositeObject* screen = Dialog(3);
        for (int32_t id : {22, 160, 182, 219, 231, 232, 259, 260, 261}) Button(screen, id);
        // Drops whatever was logged while the dialog was built; the tests expect either no errors
        // at all or a known first one.
        errors.Clear();
    }
    // Undoes SetUp in reverse. The hook's lambda captures this fixture, so it must be gone before
    // the fixture is, and the manager is reset while its core is still set.
    void TearDown() override {
        upper::navSelectorDescriptionCmd.Clear();
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(nullptr);
        FillerTest::TearDown();
    }
    // Runs the command of the mode once; what it queued waits.
    // Cleared first, the failure's execute-once shows.
    CNavOpenMapPopupAdditionalCommand* RunMode(int32_t mode, bool clearExecuteOnce = false) {
        auto* command = new CNavOpenMapPopupAdditionalCommand(mode);
        if (clearExecuteOnce) command->SetExecuteOnce(false);
        Run(command);
        return command;
    }
    // Runs passes until nothing waits (the handler runs three commands a pass).
    static void Drain() {
        // The limit keeps a filler that queues itself again from looping forever. At three
        // commands a pass it covers about 150 commands; beyond that Drain returns with work still
        // waiting and reports nothing.
        for (int pass = 0; pass < 50 && Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting) > 0; ++pass) {
            Process();
        }
    }
    // Matches derived classes too, so asking for a base type finds its subclasses. The pointers
    // are borrowed from the handler: use them before the next pass, which may delete the commands.
    template <class T>
    static std::vector<T*> WaitingOf() {
        std::vector<T*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* typed = dynamic_cast<T*>(command)) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    static std::vector<T*> IdleOf() {
        std::vector<T*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Idle)) {
            if (auto* typed = dynamic_cast<T*>(command)) found.push_back(typed);
        }
        return found;
    }
    // Being a set, the result tells which objects get a stop command, not how many: two stops for
    // one id count once.
    static Ids Stops() {
        Ids ids;
        for (CStopFillerUpdatesCmd* stop : WaitingOf<CStopFillerUpdatesCmd>()) ids.insert(stop->GetObjectID());
        return ids;
    }
    // One character per button in the order 259, 260, 261, so "g--" means only 259 is gray. All
    // three buttons must exist, as the lookups are dereferenced unchecked.
    std::string Grays() {
        std::string flags;
        for (int32_t id : {259, 260, 261}) flags += root->GetObjectByID(id)->IsGrayedOut() ? "g" : "-";
        return flags;
    }

    // Shared with the manager, so the test can read the recorded suspend calls. GoogleTest makes a
    // new fixture for each test, hence the record starts empty.
    std::shared_ptr<maptest::FakeMapCore> core = std::make_shared<maptest::FakeMapCore>();
};

TEST_F(MapPopupAdditionalCommandTest, ModeZeroStopsTheMapFillersAndQueuesTheDestinationPopupsFillers) {
    RunMode(0);
    const Ids stops = Stops();
    // Checks only that these ids are among the stops; further ones would pass. The table test
    // below compares the whole set.
    for (int32_t id : {172, 173, 169, 170, 171, 164, 214, 163, 954, 666}) EXPECT_EQ(stops.count(id), 1u) << id;
    EXPECT_EQ(core->suspends, std::vector<bool>{true});

    // The popup's filler is not queued itself but wrapped in an update command, so it is reached
    // through GetFiller.
    const auto updates = WaitingOf<CAbstractRouteUpdateCmd>();
    ASSERT_EQ(updates.size(), 1u);
    auto* popupFiller = dynamic_cast<CMapPopupAdditionalFillerCmd*>(updates[0]->GetFiller());
    ASSERT_NE(popupFiller, nullptr);
    EXPECT_EQ(popupFiller->GetTargetID(), 160);
    EXPECT_NE(dynamic_cast<CMapAdditionalFormatter*>(popupFiller->GetFormatter()), nullptr);

    const auto buttons = WaitingOf<CEnterDestinationButtonFillerCmd>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->GetTargetID(), 219);
    EXPECT_NE(dynamic_cast<CEnterDestinationButtonFormatter*>(buttons[0]->GetFormatter()), nullptr);
    // The filler's two commands wait with the handler until it chooses.
    const auto rolls = IdleOf<CNavOpenRollMenuCommand>();
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls[0]->GetOldButtonId(), 219);
    EXPECT_EQ(rolls[0]->GetNewButtonId(), 232);
    EXPECT_EQ(rolls[0]->GetRollMenuId(), 231);
    EXPECT_EQ(rolls[0]->GetFadeRectangleId(), 0);
    EXPECT_TRUE(rolls[0]->GetParentDisable());
    const auto switches = IdleOf<CNavSwitchDialogCommand>();
    ASSERT_EQ(switches.size(), 1u);
    // Both idle commands belong to button 219: one opens roll menu 231 from it, the other switches
    // from dialog 3 to 7 with it as trigger.
    EXPECT_EQ(switches[0]->GetFromDialogId(), 3);
    EXPECT_EQ(switches[0]->GetTargetDialogId(), 7);
    EXPECT_EQ(switches[0]->GetTriggerObjectId(), 219);
    EXPECT_TRUE(switches[0]->GetCheckFlag());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MapPopupAdditionalCommandTest, TheOtherModesStopSuspendQueueOrGray) {
    struct Case {
        int32_t mode;
        Ids stops;
        std::vector<bool> suspends;
        size_t blockFillers;
        std::string grays;
        int selectorRuns;
    };
    // Modes 9 and -1 stand for values without a case of their own: they must do nothing and log
    // nothing.
    const std::vector<Case> cases = {
        {2, {192, 193, 215, 662}, {true}, 0, "---", 0},
        {3, {}, {true}, 0, "ggg", 1},
        {4, {}, {true}, 0, "---", 1},
        {5, {}, {true}, 0, "---", 0},
        {9, {}, {}, 0, "---", 0},
        {-1, {}, {}, 0, "---", 0},
        // Last: the block dialog's filler would run on in the passes after.
        {1, {}, {}, 1, "---", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Mode 4 starts with all three buttons gray, so its expected "---" proves that it clears
        // them. The other modes start clear, so "ggg" in mode 3 is that mode's own work.
        for (int32_t id : {259, 260, 261}) root->GetObjectByID(id)->SetGrayedOut(c.mode == 4);
        // The core lives through the whole loop; without this, mode 3 would also see the suspend
        // of mode 2.
        core->suspends.clear();
        RunMode(c.mode);
        EXPECT_EQ(Stops(), c.stops);
        // Nothing here resumes the drawing.
        EXPECT_EQ(core->suspends, c.suspends);
        const auto blocks = WaitingOf<CBlockDlgFillerCmd>();
        ASSERT_EQ(blocks.size(), c.blockFillers);
        if (!blocks.empty()) {
            EXPECT_EQ(blocks[0]->GetTargetID(), 182);
            EXPECT_NE(dynamic_cast<CBlockDlgFormatter*>(blocks[0]->GetFormatter()), nullptr);
        }
        EXPECT_EQ(Grays(), c.grays);
        int selectorRuns = 0;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            // Queued to run once.
            if (fillertest::Describe(command) == "selector descriptions" && command->IsMarkedForDeletion()) {
                ++selectorRuns;
            }
        }
        EXPECT_EQ(selectorRuns, c.selectorRuns);
        EXPECT_TRUE(errors.Errors().empty());
        // Empties the queue for the next case, whose stops, block fillers and selector commands
        // are counted from what is waiting.
        Drain();
    }
}

TEST_F(MapPopupAdditionalCommandTest, AMissingSelectorButtonEndsTheModeAndTheCommand) {
    delete root->GetObjectByID(260);
    CNavOpenMapPopupAdditionalCommand* command = RunMode(3, true);
    // The errors are logged from the inside out: first the failed lookup naming 260, then
    // HandleCmds, and last Do, hence at least three entries.
    EXPECT_TRUE(Logged(kHandleCaught));
    EXPECT_EQ(errors.Errors().back(), kDoCaught);
    ASSERT_GE(errors.Errors().size(), 3u);
    EXPECT_NE(errors.Errors().front().find("260"), std::string::npos) << errors.Errors().front();
    // 259 went gray before the lookup failed; the rest of the mode did not happen.
    EXPECT_EQ(root->GetObjectByID(259)->IsGrayedOut(), true);
    EXPECT_FALSE(root->GetObjectByID(261)->IsGrayedOut());
    // A complete mode 3 suspends once and queues the selector command, as the table above shows.
    // Neither happens here, so the exception left the mode before both steps.
    EXPECT_TRUE(core->suspends.empty());
    EXPECT_EQ(probe.Runs("selector descriptions"), 0);
    // Execute-once: the command does not run again.
    EXPECT_TRUE(command->IsExecuteOnce());
    EXPECT_EQ(Handler().FindQueue(command), CGUICommandHandler::Queue::Idle);
}

}  // namespace mappopupadditionaltest
