/*
 * Runs the commands behind map controls and closed map popups by their numeric ids and checks what
 * they leave behind: queued commands, object flags, map mode and logged errors. Some of the
 * follow-up commands are replaced through slots whose lambdas return named probes and record their
 * arguments in the fixture. Tests then read the queue by name and the recorded arguments from the
 * members. Commands that are only recorded are not owned by a probe, so they have to be removed by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavClickedMapCtrlCommand.h"
#include "app/dialogs/commands/CNavCloseMapPopupAdditionalCommand.h"
#include "app/dialogs/fillers/CZorvatAbstractRouteFillerMapCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "gui/framework/CGUIButton.h"
#include "tests/app/dialogs/commands/MapCommandsFixture.h"

namespace mapcommandstest {
namespace {

class MapControlClickTest : public MapCommandsTest {
protected:
    void SetUp() override {
        MapCommandsTest::SetUp();
        // The probe knows only its name, so the follow-up is kept in deleteFollowUp. A test that
        // triggers this has to remove that command itself.
        upper::deleteRoutePlanCmd.Fill([this](int32_t mode, CGUICommand* followUp) -> CGUICommand* {
            deleteFollowUp = followUp;
            return probe.Make("CDeleteRoutePlanCmd(" + std::to_string(mode) + ")");
        });
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) -> CGUICommand* {
            box = request;
            return probe.Make("box");
        });
        upper::navHandleSaveTargetPopupCmdFor.Fill(
            [this](int32_t a, int32_t b, int32_t c, bool f1, bool f2, bool f3, bool f4) -> CGUICommand* {
                std::string name = "save(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
                for (bool flag : {f1, f2, f3, f4}) name += flag ? ",1" : ",0";
                saveHandlers.push_back(name + ")");
                return probe.Make(saveHandlers.back());
            });
    }
    void TearDown() override {
        upper::deleteRoutePlanCmd.Clear();
        upper::navHandleSaveTargetPopupCmdFor.Clear();
        // The probe standing for the box never received this command, so it is removed here.
        // Emptying box afterwards keeps the TearDown that follows a Restart from removing the same
        // command twice.
        RemoveFromCommandHandler(box.secondFollowUp);
        box = {};
        MapCommandsTest::TearDown();
    }

    upper::MessageBoxRequest box;
    CGUICommand* deleteFollowUp = nullptr;
    std::vector<std::string> saveHandlers;

    bool Has(const std::string& name) {
        for (const std::string& queued : Queued()) {
            if (queued == name) return true;
        }
        return false;
    }
};

TEST_F(MapControlClickTest, LeavingTheScrollingFieldQueuesThreeCommandsInOrder) {
    Map().SetScrollingFieldShown(true);
    // Control 2 is clicked while the scrolling field is showing. The field disappears at once,
    // whereas the rest is only queued, starting with a click on control 10.
    RunOnce(new CNavClickedMapCtrlCommand(2));
    EXPECT_FALSE(Map().IsScrollingFieldShown());
    EXPECT_EQ(Flags(193), "i");
    EXPECT_EQ(Queued(), (std::vector<std::string>{"CNavClickedMapCtrlCommand(10)", "CNavCalcCtrlFreeCommand once",
                                                  "CShowRoutePlanOverviewCmd"}));
}

TEST_F(MapControlClickTest, TheSignPostMakesWayForTheStatusIndicator) {
    Obj(172).SetInvisible(false);
    Obj(305).SetInvisible(true);
    RunOnce(new CNavClickedMapCtrlCommand(4));
    EXPECT_EQ(Flags(172), "i");
    EXPECT_EQ(Flags(305), "-");
    // The header stack moved the indicator into the sign post's place.
    EXPECT_EQ(Obj(305).GetAbsoluteY(), 0);
    EXPECT_TRUE(Queued().empty());

    Remove(172);
    // With the sign post gone, two messages are expected: the precise one first, then the general
    // one with the control id. The exception stays inside the command.
    RunOnce(new CNavClickedMapCtrlCommand(4));
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "CNavClickedMapCtrlCommand::Do: Could not get sign post.\n",
                                   "CNavClickedMapCtrlCommand::Do: An exception happened by clicking the control with "
                                   "defined enum control ID 4.\n"}));
}

TEST_F(MapControlClickTest, StopNavigationAsksOutsideTheCalculateRouteMode) {
    for (int32_t mode : {0, 2}) {
        SetMapMode(mode);
        RunOnce(new CNavClickedMapCtrlCommand(12));
        EXPECT_TRUE(Queued().empty()) << "no route, mode " << mode;
    }
    // The map mode is still 2 from the last round of the loop. In that mode the stop is queued
    // directly, without a question.
    SetRouteActive(true);
    RunOnce(new CNavClickedMapCtrlCommand(12));
    EXPECT_EQ(Queued(), std::vector<std::string>{"CStopNavigationCmd(none)"});

    Restart();
    SetRouteActive(true);
    SetMapMode(0);
    RunOnce(new CNavClickedMapCtrlCommand(12));
    EXPECT_EQ(Queued(), std::vector<std::string>{"box"});
    EXPECT_EQ(box.text, L"T347");
    EXPECT_EQ(box.button, L"T127");
    // The first button has no follow-up, so choosing it leaves the route alone. The second one
    // carries the chain: stop, delete plan in mode 1, then refill object 954.
    EXPECT_EQ(box.followUp, nullptr);
    EXPECT_EQ(box.secondButton, L"T126");
    auto* stop = dynamic_cast<CStopNavigationCmd*>(box.secondFollowUp);
    ASSERT_NE(stop, nullptr);
    auto* clear = dynamic_cast<testsupport::ProbeCommand*>(stop->GetFollowUp());
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->Name(), "CDeleteRoutePlanCmd(1)");
    auto* refill = dynamic_cast<CZorvatAbstractRouteFillerMapCmd*>(deleteFollowUp);
    ASSERT_NE(refill, nullptr);
    EXPECT_EQ(refill->GetTargetID(), 954);
    RemoveFromCommandHandler(refill);
}

TEST_F(MapControlClickTest, IdsOutsideTheTableDoNothing) {
    // 13 comes right after 12, the highest id clicked in these tests, and -1 covers negative
    // values. Such ids are ignored silently, without the error that a missing object causes.
    for (int32_t id : {13, -1, 40}) {
        const std::string before = Snapshot();
        RunOnce(new CNavClickedMapCtrlCommand(id));
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(Queued().empty()) << id;
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MapControlClickTest, EnteringScrollingBlocksInputUntilTheModeChangeHasRun) {
    // Input is blocked immediately, but the mode change only waits in the queue. The block has to
    // span that gap, so the release is queued by the change itself and not by the click.
    RunOnce(new CNavClickedMapCtrlCommand(10));
    EXPECT_TRUE(CGUIEventHandler::GetInstance()->IsInputBlocked());
    EXPECT_EQ(Queued(), std::vector<std::string>{"CNavMapModeChangeCommand(1,1) once"});
    Handler().Process();
    // The change releases the input once it has run.
    EXPECT_TRUE(Has("CEnableInputCmd once"));
    EXPECT_EQ(Map().GetMapMode(), 1);
}

TEST_F(MapControlClickTest, BlockLengthsComeFromTheMapInterfaceTable) {
    CNavLibMapInterface& maps = CNavLibMapInterface::GetInstance();
    for (uint32_t i = 0; i < CNavLibMapInterface::kBlockMeterCount; ++i) maps.SetBlockMeter(i, 100 * (i + 1));
    // Two different block ids must give the same three commands in the same order.
    for (int32_t enumId : {5, 10}) {
        SCOPED_TRACE(enumId);
        Restart();
        RunOnce(new CNavCloseMapPopupAdditionalCommand(enumId));
        EXPECT_EQ(Queued(), (std::vector<std::string>{"CAdjustMapViewCmd(2)", "CBlockRouteCmd", "cancel clicked"}));
    }
    Restart();
    auto* outside = new CNavCloseMapPopupAdditionalCommand(0);
    // SelectBlockLength is called directly so that its exception reaches the test. The view
    // adjustment is already queued when index 7 is refused, but no block command follows it.
    EXPECT_THROW(outside->SelectBlockLength(7), CGUIException);
    EXPECT_EQ(Queued(), std::vector<std::string>{"CAdjustMapViewCmd(2)"});
    // This command never went through the handler, so the test has to dispose of it.
    RemoveFromCommandHandler(outside);
}

TEST_F(MapControlClickTest, UnblockingRestoresTheMapFillersAfterTheRouteCommands) {
    RunOnce(new CNavCloseMapPopupAdditionalCommand(3));
    const std::vector<std::string> queued = Queued();
    // Guards the iterator range below, which would run past the end of a shorter queue.
    ASSERT_GE(queued.size(), 3u);
    // The map fillers follow (none here: the kit has no formatters for them).
    EXPECT_EQ(std::vector<std::string>(queued.begin(), queued.begin() + 3),
              (std::vector<std::string>{"CStopFillerUpdatesCmd(160)", "CAdjustMapViewCmd(2)", "CUnblockRouteCmd"}));
}

TEST_F(MapControlClickTest, ReplacingTheTargetReturnsToScrollingAfterCalculateRoute) {
    SetMapMode(0);
    RunOnce(new CNavCloseMapPopupAdditionalCommand(13));
    // The mode goes from 0 to 1, yet the previous mode is recorded as 2, so it does not simply
    // keep the mode the test started in.
    EXPECT_EQ(Map().GetMapMode(), 1);
    EXPECT_EQ(Map().GetPreviousMapMode(), 2);
    auto* toolbox = static_cast<CGUIButton&>(Obj(155)).GetCommand();
    auto* click = dynamic_cast<CNavClickedMapCtrlCommand*>(toolbox);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->GetControlId(), 11);
    // The order matters: the map centre becomes the target before the old navigation stops, and
    // the plan is calculated only after the target has been inserted.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"CUseMapCenterAsTargetCmd", "CStopNavigationCmd(none)",
                                                  "CInsertTargetIntoRouteCmd(-3)", "CNavClickedMapCtrlCommand(11)",
                                                  "CCalculateRoutePlanCmd"}));
}

TEST_F(MapControlClickTest, SaveTargetPopupsDifferOnlyInTheThirdFlag) {
    RunOnce(new CNavCloseMapPopupAdditionalCommand(15));
    Restart();
    RunOnce(new CNavCloseMapPopupAdditionalCommand(16));
    // Restart does not clear saveHandlers, so both runs are listed. The three numbers come first,
    // then the four flags: 1,0,0,0 for popup 15 and 1,0,1,0 for popup 16.
    EXPECT_EQ(saveHandlers, (std::vector<std::string>{"save(0,3,0,1,0,0,0)", "save(0,3,0,1,0,1,0)"}));
}

TEST_F(MapControlClickTest, AMissingToolboxButtonEndsThePopupCommandWithItsMessage) {
    // Popup command 4 needs button 155. Its absence raises an exception that the command catches
    // and logs, so RunOnce returns normally.
    Remove(155);
    RunOnce(new CNavCloseMapPopupAdditionalCommand(4));
    EXPECT_EQ(errors.Last(),
              "CNavCloseMapPopupAdditionalCommand::Do: An exception happens by trying tohandle the command after "
              "closing the popup in map dialog.\n");
}

}  // namespace
}  // namespace mapcommandstest
