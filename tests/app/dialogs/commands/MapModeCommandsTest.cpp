/*
 * Tests the commands that change the map between its modes and navigation views, including the
 * choice of the next mode when the toolbox closes and the switch requested from another dialog.
 * Most cases put the map into a starting mode, run one command and then read three things: the
 * flags of screen objects by id, the state kept in the map and the names of the commands left in
 * the queue. Numbers for modes are 0 for navigation and 1 for scrolling, with 2 as the third valid
 * one. Error cases pin the logged text, because the commands catch their exceptions and report
 * only through the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/dialogs/commands/CNavMapModeChangeInitByClosingToolboxCmd.h"
#include "app/dialogs/commands/CNavMapModeSwitchFromDiaCmd.h"
#include "app/dialogs/commands/CNavNavigationViewsSwitchCommand.h"
#include "app/controls/guidance/CNavSchematic.h"
#include "gui/framework/CGUIButton.h"
#include "tests/app/dialogs/commands/MapCommandsFixture.h"

namespace mapcommandstest {
namespace {

// Compares whole names, including a trailing "once", so a command queued without that suffix is
// not found.
bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class MapModeCommandsTest : public MapCommandsTest {};

// Leaving scrolling mode for navigation touches fillers, the three mode objects 163, 183 and 207,
// the map's own state and the toolbox buttons 41 and 22. The trigger id is set to 565 beforehand
// so that its reset to 0 can be seen.
TEST_F(MapModeCommandsTest, NavigationAfterScrollingStopsTheScrollingFillersAndWiresTheToolbox) {
    SetMapMode(1, 0);
    Map().SetTriggerID(565);
    RunOnce(new CNavMapModeChangeCommand(0, true));
    const std::vector<std::string> queued = Queued();
    EXPECT_TRUE(Has(queued, "CStopFillerUpdatesCmd(192)"));
    EXPECT_FALSE(Has(queued, "CStopFillerUpdatesCmd(172)"));
    // "-" stands for an object with no flag set and "i" for an invisible one. Of 163, 183 and 207
    // only 163 stays visible in navigation mode.
    EXPECT_EQ(Flags(163), "-");
    EXPECT_EQ(Flags(183), "i");
    EXPECT_EQ(Flags(207), "i");
    EXPECT_EQ(Flags(155), "i");
    EXPECT_EQ(Map().GetMapMode(), 0);
    EXPECT_EQ(Map().GetTriggerID(), 0);
    // The casts on the commands check the wiring: after the change button 41 must carry a close
    // command and button 22 an open command for the roll menu.
    auto* close = dynamic_cast<CNavCloseRollMenuCommand*>(static_cast<CGUIButton&>(Obj(41)).GetCommand());
    auto* open = dynamic_cast<CNavOpenRollMenuCommand*>(static_cast<CGUIButton&>(Obj(22)).GetCommand());
    ASSERT_NE(close, nullptr);
    ASSERT_NE(open, nullptr);
    // Toolbox 214 closed: the open button shows.
    EXPECT_EQ(Flags(41), "i");
    EXPECT_EQ(Flags(22), "-");
    EXPECT_TRUE(Has(queued, "CNavCalcCtrlFreeCommand once"));
    EXPECT_TRUE(Has(queued, "CEnableInputCmd once"));
    // The map interface's fillers find no formatters here; the change itself logs nothing.
    for (const std::string& error : errors.Errors()) EXPECT_EQ(error.find("CNavMapModeChange"), std::string::npos);
}

// Targets or an active route keep the view only when the trigger is 1089. With trigger 0 the same
// two targets do not prevent the adjustment, and one CAdjustMapViewCmd(0) is queued. In each case
// the trigger is used up and ends at 0.
TEST_F(MapModeCommandsTest, TheNavigationViewIsAdjustedOnlyWithoutTargetsOrRoute) {
    struct Case {
        int32_t trigger;
        int targets;
        bool route;
        int adjusts;
    };
    for (const Case& c : {Case{1089, 2, false, 0}, Case{1089, 0, false, 1}, Case{1089, 0, true, 0},
                          Case{0, 2, false, 1}, Case{0, 0, false, 1}}) {
        SCOPED_TRACE("trigger " + std::to_string(c.trigger) + " targets " + std::to_string(c.targets));
        Restart();
        SetMapMode(1, 0);
        Map().SetTriggerID(c.trigger);
        UsePlanOf(c.targets);
        SetRouteActive(c.route);
        RunOnce(new CNavMapModeChangeCommand(0, true));
        EXPECT_EQ(Count(Queued(), "CAdjustMapViewCmd(0)"), c.adjusts);
        EXPECT_EQ(Map().GetTriggerID(), 0);
    }
}

// Mode 3 is not valid. All three mode objects end up invisible, the first message names the bad
// mode and the last comes from the catch in Do.
TEST_F(MapModeCommandsTest, AFailedChangeIsLoggedAndReleasesInputAndDrawing) {
    auto* events = CGUIEventHandler::GetInstance();
    ASSERT_NE(events, nullptr);
    // Blocked by hand, so that the last check can only hold if the queued enable command really
    // ran.
    events->SetInputBlocked(true);
    RunOnce(new CNavMapModeChangeCommand(3, true));
    EXPECT_EQ(Flags(183), "i");
    EXPECT_EQ(Flags(163), "i");
    EXPECT_EQ(Flags(207), "i");
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().front(), "CNavMapModeChangeCommand::AdjustView: The given map mode 3 is not correct.\n");
    EXPECT_EQ(errors.Last(), "CNavMapModeChangeCommand::Do: An exception happens by trying tochange to the map mode 3.\n");
    EXPECT_EQ(Count(Queued(), "CEnableInputCmd once"), 1);
    // Up to here the release is only waiting in the queue; processing it is what unblocks the
    // input.
    Handler().Process();
    EXPECT_FALSE(events->IsInputBlocked());
}

// Input must be enabled again even when the change breaks off half way, otherwise the user could
// not operate the device any more.
TEST_F(MapModeCommandsTest, MissingOrDamagedObjectsEndTheChangeWithTheCatchMessage) {
    for (int32_t id : {659, 41, 214}) {
        SCOPED_TRACE(id);
        // Each pass destroys or replaces an object the next one needs, so the whole fixture is
        // torn down and set up again.
        TearDown();
        SetUp();
        if (id == 214) {
            Remove(214);
            AddPlain(214);  // not a roll menu
        } else {
            Remove(id);
        }
        RunOnce(new CNavMapModeChangeCommand(0, true));
        EXPECT_EQ(errors.Last(),
                  "CNavMapModeChangeCommand::Do: An exception happens by trying tochange to the map mode 0.\n");
        EXPECT_EQ(Count(Queued(), "CEnableInputCmd once"), 1);
    }
}

// Scrolling goes back to the mode before it: 1 after 0 picks 0, and 1 after 2 picks 2. Navigation
// and mode 2 swap: 0 picks 2, and 2 picks 0. The second number in the expected name is the
// command's flag, which is set in these cases.
TEST_F(MapModeCommandsTest, ClosingTheToolboxPicksTheNextMode) {
    struct Case {
        int32_t current;
        int32_t previous;
        std::string queued;
    };
    for (const Case& c : {Case{0, 1, "CNavMapModeChangeCommand(2,1) once"}, Case{1, 0, "CNavMapModeChangeCommand(0,1) once"},
                          Case{1, 2, "CNavMapModeChangeCommand(2,1) once"}, Case{1, 5, ""},
                          Case{2, 1, "CNavMapModeChangeCommand(0,1) once"}, Case{4, 0, ""}}) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.previous));
        Restart();
        SetMapMode(c.current, c.previous);
        RunOnce(new CNavMapModeChangeInitByClosingToolboxCmd());
        const std::vector<std::string> queued = Queued();
        if (c.queued.empty()) {
            EXPECT_TRUE(queued.empty());
        } else {
            // Comparing the whole queue shows that the mode change is the only command, so the
            // toolbox command itself changes nothing on the screen.
            EXPECT_EQ(queued, std::vector<std::string>{c.queued});
        }
    }
}

// Mode 2 is reached indirectly: the map is put into mode 1 with 2 as its previous mode, the very
// pair for which closing the toolbox picks mode 2. Argument 1 clicks the scrolling button instead,
// and 7 is only logged.
TEST_F(MapModeCommandsTest, SwitchFromADialogClicksTheMapDialogsOwnButtons) {
    RunOnce(new CNavMapModeSwitchFromDiaCmd(2));
    EXPECT_EQ(Map().GetMapMode(), 1);
    EXPECT_EQ(Map().GetPreviousMapMode(), 2);
    EXPECT_EQ(Queued(), std::vector<std::string>{"toolbox clicked"});
    Restart();
    RunOnce(new CNavMapModeSwitchFromDiaCmd(1));
    EXPECT_EQ(Queued(), std::vector<std::string>{"scrolling clicked"});
    RunOnce(new CNavMapModeSwitchFromDiaCmd(7));
    EXPECT_EQ(errors.Last(),
              "CNavMapModeSwitchFromDiaCmd::Do: An exception happened by switch to the right mode with the given map "
              "mode 7.\n");
}

// Views can be switched in navigation mode only; in scrolling mode neither the screen nor the
// queue changes.
TEST_F(MapModeCommandsTest, NavigationViews) {
    SetMapMode(1, 0);
    const std::string before = Snapshot();
    RunOnce(new CNavNavigationViewsSwitchCommand(3));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Queued().empty());

    SetMapMode(0);
    RunOnce(new CNavNavigationViewsSwitchCommand(3));
    // The id is added to each failure message, since the loop checks five objects with one
    // expectation.
    for (int32_t id : {174, 175, 176, 243, 245}) EXPECT_EQ(Flags(id), "i") << id;
    EXPECT_EQ(Flags(244), "-");
    EXPECT_EQ(Flags(242), "-");
    EXPECT_EQ(Map().GetNavigationView(), 3);
    EXPECT_EQ(Queued(), std::vector<std::string>{"NavigationManagement::CSetMainSchematicSizeCmd"});

    Restart();
    SetMapMode(0);
    RunOnce(new CNavNavigationViewsSwitchCommand(2));
    EXPECT_EQ(Flags(243), "-");
    EXPECT_EQ(Flags(252), "i");
    // The order matters in this comparison: the calculation control is freed before the overview
    // of the route plan is shown.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"CNavCalcCtrlFreeCommand once", "CShowRoutePlanOverviewCmd"}));

    // Without object 252 even the switch to view 0 fails, and the message names the view that was
    // asked for.
    Remove(252);
    RunOnce(new CNavNavigationViewsSwitchCommand(0));
    EXPECT_EQ(errors.Last(),
              "CNavNavigationViewsSwitchCommand::Do: An exception happens by trying tochange to the navigation view "
              "with enum ID 0.\n");
}

}  // namespace
}  // namespace mapcommandstest
