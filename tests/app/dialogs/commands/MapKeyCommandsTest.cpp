/*
 * Drives the commands that act on key presses over the map: stepping the volume bar, handling the
 * four controller keys and checking the map mode before a calculation. Each case builds the
 * objects a command looks up, runs it once through the fixture and compares what is left waiting
 * in the command handler with an expected value. Follow-up commands are inspected as queued and
 * not for their later effect, so a volume is read from the waiting command and not from the
 * device. Loops rebuild the fixture with Restart, because a run changes objects, queue and error
 * log for whatever follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/commands/CNavAdjustVolumeBarCmd.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/dialogs/commands/CNavNavigationViewsSwitchCommand.h"
#include "app/dialogs/commands/CNaviControllerKeyCommand.h"
#include "app/dialogs/commands/CZorvatCheckMapModeBeforeCalculatingCommand.h"
#include "app/formatters/device/VolumeCommands.h"
#include "gui/framework/CGUITimer.h"
#include "tests/app/dialogs/commands/KeyCommandsFixture.h"

namespace mapcommandstest {
namespace {

// Tests in this class need BuildVolumeControl before the command runs, since the command finds the
// countdown, the mute button and the bar among the objects it creates.
class VolumeBarCommandTest : public KeyCommandsTest {
protected:
    // The volumes the run left to be set.
    std::vector<int32_t> VolumesSet() {
        // One entry per waiting command in queue order, so comparing with a one-element vector
        // also proves that the volume was not set twice.
        std::vector<int32_t> volumes;
        for (CSetVolumeCmd* command : Waiting<CSetVolumeCmd>()) volumes.push_back(command->GetVolume());
        return volumes;
    }
    // The timer is a singleton with callbacks of its own, so tests compare this count before and
    // after a run instead of expecting a fixed number.
    static int32_t Animations() { return CGUITimer::GetInstance()->GetCallbackCount(); }
};

// One step is 100 divided by the number of steps in whole numbers: 10 steps give 10, 3 steps give
// 33. Going up stops at 100, so 95 + 10 and 99 + 33 both end there. Going down, 15 - 10 leaves 5,
// but 14 - 10 = 4 is expected to come out as 0.
TEST_F(VolumeBarCommandTest, LouderAndSofterStepByTheBarAndStopAtTheEnds) {
    struct Case {
        int32_t steps;
        int32_t volume;
        int32_t action;
        int32_t expected;
    };
    const Case cases[] = {
        {10, 95, CNavAdjustVolumeBarCmd::kLouder, 100}, {10, 100, CNavAdjustVolumeBarCmd::kLouder, 100},
        {10, 14, CNavAdjustVolumeBarCmd::kSofter, 0},   {10, 15, CNavAdjustVolumeBarCmd::kSofter, 5},
        {10, 0, CNavAdjustVolumeBarCmd::kSofter, 0},    {3, 0, CNavAdjustVolumeBarCmd::kLouder, 33},
        {3, 33, CNavAdjustVolumeBarCmd::kLouder, 66},   {3, 66, CNavAdjustVolumeBarCmd::kLouder, 99},
        {3, 99, CNavAdjustVolumeBarCmd::kLouder, 100},
    };
    for (const Case& c : cases) {
        // The trace names steps, volume and action, as a failing expectation inside the loop would
        // otherwise not tell which row it belongs to.
        SCOPED_TRACE(std::to_string(c.steps) + " steps at " + std::to_string(c.volume) + " action " +
                     std::to_string(c.action));
        Restart();
        CNavVolume& bar = BuildVolumeControl(c.steps);
        bar.SetVolume(c.volume);
        // Two seconds of the countdown have gone; the press starts it again from the top.
        Countdown().Start();
        // Animation time is 16.16 fixed point, so 2 << 16 is two seconds.
        Countdown().DoAnimate(2 << 16);
        // Taken after the countdown was started, so that its own callback is already counted and a
        // restart must not add a second one.
        const int32_t animations = Animations();
        RunOnce(new CNavAdjustVolumeBarCmd(c.action));
        EXPECT_EQ(VolumesSet(), std::vector<int32_t>{c.expected});
        // The full time is back although two seconds had been used up; without the restart this
        // would read 2000 less.
        EXPECT_EQ(Countdown().GetRemainingMs(), kCountdownSeconds * 1000);
        EXPECT_EQ(Animations(), animations);
        EXPECT_TRUE(errors.Errors().empty());
    }
}

// Here only the level is set and no volume. Level 4 of 10 goes up to level 5, and 5 times the step
// of 10 gives 50.
TEST_F(VolumeBarCommandTest, ABarNotYetFilledStepsFromItsLevel) {
    CNavVolume& bar = BuildVolumeControl(10);
    bar.SetLevel(4);
    RunOnce(new CNavAdjustVolumeBarCmd(CNavAdjustVolumeBarCmd::kLouder));
    EXPECT_EQ(VolumesSet(), std::vector<int32_t>{50});
}

// Unlike the stepping cases, the countdown is not started beforehand, and the timer ends up with
// exactly one callback more than before the press.
TEST_F(VolumeBarCommandTest, MuteGraysTheMuteButtonAndMutes) {
    BuildVolumeControl(10);
    const int32_t animations = Animations();
    RunOnce(new CNavAdjustVolumeBarCmd(CNavAdjustVolumeBarCmd::kMute));
    // The flag string "g" means grayed out and nothing else, so the button must also still be
    // visible.
    EXPECT_EQ(Flags(147), "g");
    const std::vector<CSetMuteCmd*> mutes = Waiting<CSetMuteCmd>();
    ASSERT_EQ(mutes.size(), 1u);
    EXPECT_TRUE(mutes[0]->GetMute());
    // The queued command has to carry the deletion mark, as nobody keeps a pointer to it once it
    // has run.
    EXPECT_TRUE(mutes[0]->IsMarkedForDeletion());
    EXPECT_TRUE(VolumesSet().empty());
    EXPECT_EQ(Animations(), animations + 1);
}

// Closing must leave everything but visibility alone. The control is made visible first, otherwise
// the check after the run could pass without the command doing anything.
TEST_F(VolumeBarCommandTest, CloseHidesTheControlOnly) {
    CNavVolume& bar = BuildVolumeControl(10);
    bar.SetVolume(50);
    Obj(kVolumeControl).SetInvisible(false);
    Countdown().Start();
    Countdown().DoAnimate(2 << 16);
    const int32_t animations = Animations();
    RunOnce(new CNavAdjustVolumeBarCmd(CNavAdjustVolumeBarCmd::kClose));
    EXPECT_TRUE(Obj(kVolumeControl).IsInvisible());
    // Two seconds stay used up: closing does not restart the countdown as a volume step does.
    EXPECT_EQ(Countdown().GetRemainingMs(), (kCountdownSeconds - 2) * 1000);
    EXPECT_EQ(Animations(), animations);
    EXPECT_TRUE(VolumesSet().empty());
    EXPECT_TRUE(Waiting<CSetMuteCmd>().empty());
}

TEST_F(VolumeBarCommandTest, OtherActionsAndABarWithoutStepsChangeNothing) {
    // With 10 steps only the actions outside louder, softer and mute are tried; with 0 steps all
    // five are. A bar without steps therefore ignores even mute, which needs no step size.
    for (int32_t steps : {10, 0}) {
        for (int32_t action : std::vector<int32_t>{CNavAdjustVolumeBarCmd::kLouder, CNavAdjustVolumeBarCmd::kSofter,
                                                   CNavAdjustVolumeBarCmd::kMute, 4,
                                                   CNavAdjustVolumeBarCmd::kNoAction}) {
            // The range test relies on louder, softer and mute having consecutive values with
            // louder lowest and mute highest. Renumbering them would change which cases are
            // skipped.
            if (steps != 0 && action >= CNavAdjustVolumeBarCmd::kLouder && action <= CNavAdjustVolumeBarCmd::kMute) {
                continue;
            }
            SCOPED_TRACE(std::to_string(steps) + " steps, action " + std::to_string(action));
            Restart();
            BuildVolumeControl(steps);
            Countdown().Start();
            Countdown().DoAnimate(2 << 16);
            // Taken after the countdown was moved on, so the comparison covers only what the
            // command itself changes.
            const std::string before = Snapshot();
            RunOnce(new CNavAdjustVolumeBarCmd(action));
            EXPECT_EQ(Snapshot(), before);
            EXPECT_EQ(Countdown().GetRemainingMs(), (kCountdownSeconds - 2) * 1000);
            EXPECT_TRUE(VolumesSet().empty());
            EXPECT_TRUE(Waiting<CSetMuteCmd>().empty());
            EXPECT_TRUE(errors.Errors().empty());
        }
    }
}

// Five setups come out of the two loops: each of the three objects missing, and the countdown and
// the bar also replaced by an object of another type. The second kind shows that finding the id is
// not enough; the type must fit as well.
TEST_F(VolumeBarCommandTest, AMissingOrForeignObjectIsLoggedAndChangesNothing) {
    for (int32_t missing : {kCountdown, 147, kVolumeBarObject}) {
        for (bool foreign : {false, true}) {
            SCOPED_TRACE(std::to_string(missing) + (foreign ? " foreign" : " missing"));
            Restart();
            BuildVolumeControl(10);
            Countdown().Start();
            Countdown().DoAnimate(2 << 16);
            if (missing == 147) {
                if (foreign) continue;  // any object serves as the mute button
                // The bar's part: take the bar's mute toggle off its parent without deleting
                // the bar's own pointer to it.
                Obj(147).SetID(999);
            } else {
                // Removing first keeps the id unique, so the lookup can only meet the plain
                // replacement hung below the volume control.
                Remove(missing);
                if (foreign) AddPlain(missing, &static_cast<CGUICompositeObject&>(Obj(kVolumeControl)));
            }
            // Mute fails here as well as louder, even when only the bar is gone: all three objects
            // must be found before anything is queued or changed.
            for (int32_t action : {CNavAdjustVolumeBarCmd::kLouder, CNavAdjustVolumeBarCmd::kMute}) {
                errors.Clear();
                RunOnce(new CNavAdjustVolumeBarCmd(action));
                EXPECT_EQ(errors.Last(), "CNavAdjustVolumeBarCmd::Do: Something bad happened.\n");
                // At least one message comes before the closing one, so the log also holds
                // something from the place of the failure.
                EXPECT_GE(errors.Errors().size(), 2u);
                EXPECT_TRUE(VolumesSet().empty());
                EXPECT_TRUE(Waiting<CSetMuteCmd>().empty());
            }
        }
    }
}

// The keys mean different things per map mode: in mode 0 left and right change the view and up and
// down the volume, in mode 1 all four move the map, and in mode 2 none does anything.
class ControllerKeyCommandTest : public KeyCommandsTest {
protected:
    // Besides collecting the views, this checks for each waiting switch command that it is marked
    // for deletion, so each caller tests that too.
    std::vector<int32_t> ViewsSwitched() {
        std::vector<int32_t> views;
        for (auto* command : Waiting<CNavNavigationViewsSwitchCommand>()) {
            EXPECT_TRUE(command->IsMarkedForDeletion());
            views.push_back(command->GetView());
        }
        return views;
    }
};

// Views run from 0 to 4 and wrap at both ends: right from 4 gives 0, left from 0 gives 4. A start
// outside the range ends at 0, as with left from 7, where plain subtraction would give 6.
TEST_F(ControllerKeyCommandTest, LeftAndRightCycleTheNavigationViews) {
    struct Case {
        int32_t view;
        int32_t key;
        int32_t expected;
    };
    for (const Case& c : {Case{4, CNaviControllerKeyCommand::kRight, 0}, Case{0, CNaviControllerKeyCommand::kLeft, 4},
                          Case{2, CNaviControllerKeyCommand::kRight, 3}, Case{2, CNaviControllerKeyCommand::kLeft, 1},
                          Case{7, CNaviControllerKeyCommand::kLeft, 0}, Case{-1, CNaviControllerKeyCommand::kRight, 0}}) {
        SCOPED_TRACE("view " + std::to_string(c.view) + " key " + std::to_string(c.key));
        Restart();
        SetMapMode(0, 1);
        Map().SetNavigationView(c.view);
        RunOnce(new CNaviControllerKeyCommand(c.key));
        EXPECT_EQ(ViewsSwitched(), std::vector<int32_t>{c.expected});
    }
}

// The control appears even if the button is grayed out; only the click is left out then. Button
// 145 belongs to the up key and 146 to the down key.
TEST_F(ControllerKeyCommandTest, UpAndDownShowTheVolumeControlAndPressAButtonThatCanReact) {
    struct Case {
        int32_t key;
        bool grayed;
        std::vector<std::string> clicked;
    };
    for (const Case& c : {Case{CNaviControllerKeyCommand::kUp, false, {"louder clicked"}},
                          Case{CNaviControllerKeyCommand::kUp, true, {}},
                          Case{CNaviControllerKeyCommand::kDown, false, {"softer clicked"}},
                          Case{CNaviControllerKeyCommand::kDown, true, {}}}) {
        SCOPED_TRACE("key " + std::to_string(c.key) + (c.grayed ? " grayed" : ""));
        Restart();
        SetMapMode(0, 1);
        BuildVolumeButtons();
        if (c.grayed) Obj(c.key == CNaviControllerKeyCommand::kUp ? 145 : 146).SetGrayedOut(true);
        RunOnce(new CNaviControllerKeyCommand(c.key));
        EXPECT_FALSE(Obj(kVolumeControl).IsInvisible());
        std::vector<std::string> clicked;
        // Showing the control may queue other commands too, so only the names with "clicked" are
        // compared.
        for (const std::string& name : Queued()) {
            if (name.find("clicked") != std::string::npos) clicked.push_back(name);
        }
        EXPECT_EQ(clicked, c.clicked);
        EXPECT_TRUE(ViewsSwitched().empty());
    }
}

// Drag offsets are 16.16 fixed point, hence the factor 65536, while the area command is written in
// whole pixels.
TEST_F(ControllerKeyCommandTest, InScrollingModeTheKeysMoveTheMapBy50Pixels) {
    struct Case {
        int32_t key;
        int32_t dx;
        int32_t dy;
    };
    for (const Case& c : {Case{CNaviControllerKeyCommand::kLeft, -50, 0}, Case{CNaviControllerKeyCommand::kRight, 50, 0},
                          Case{CNaviControllerKeyCommand::kUp, 0, -50}, Case{CNaviControllerKeyCommand::kDown, 0, 50}}) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        Restart();
        SetMapMode(1, 0);
        Map().SetDragState(CNavMap::kIdle);
        // Building the screen may already have marked the map for redrawing; clearing that makes
        // the later check prove that the key press did it.
        ClearInvalidated();
        RunOnce(new CNaviControllerKeyCommand(c.key));
        EXPECT_EQ(Map().GetDragOffsetX(), c.dx * 65536);
        EXPECT_EQ(Map().GetDragOffsetY(), c.dy * 65536);
        EXPECT_EQ(Map().GetDragState(), 0);
        EXPECT_TRUE(IsInvalidated(kMap));
        // The map lies at (0, 0) to (480, 272): the view moves against the drawn map.
        const std::string move = "CShowMapAreaCmd(" + std::to_string(-c.dx) + "," + std::to_string(-c.dy) + "," +
                                 std::to_string(480 - c.dx) + "," + std::to_string(272 - c.dy) + ")";
        EXPECT_EQ(QueuedCommands(), std::vector<std::string>{move});
    }
}

TEST_F(ControllerKeyCommandTest, CalculateRouteModeAndUnknownKeysMoveNothing) {
    for (int32_t mode : {0, 1, 2}) {
        for (int32_t key : std::vector<int32_t>{CNaviControllerKeyCommand::kLeft, CNaviControllerKeyCommand::kUp, 4,
                                                CNaviControllerKeyCommand::kNoKey}) {
            // Keys 0 to 3 are the four real ones and do something in modes 0 and 1, so they are
            // tried in mode 2 only. Key 4 and kNoKey are tried in all three modes.
            if (mode != 2 && key >= 0 && key <= 3) continue;
            SCOPED_TRACE("mode " + std::to_string(mode) + " key " + std::to_string(key));
            Restart();
            SetMapMode(mode, mode == 0 ? 1 : 0);
            BuildVolumeButtons();
            // The queue is read before the run, so commands left by the setup count as expected
            // and only additions by the key show up.
            std::vector<std::string> expected = QueuedCommands();
            // Scrolling mode shows the map where it is.
            if (mode == 1) expected.push_back("CShowMapAreaCmd(0,0,480,272)");
            RunOnce(new CNaviControllerKeyCommand(key));
            EXPECT_EQ(QueuedCommands(), expected);
            EXPECT_TRUE(Obj(kVolumeControl).IsInvisible());
            EXPECT_EQ(Map().GetDragOffsetX(), 0);
            EXPECT_EQ(Map().GetDragOffsetY(), 0);
        }
    }
}

// The first half fails because BuildVolumeButtons was not called, the second because the map is
// gone. Both must end in the same message, compared in full.
TEST_F(ControllerKeyCommandTest, AMissingMapOrVolumeButtonIsLogged) {
    const std::string failed =
        "CNaviControllerKeyCommand::Do: An exception happens by trying to changenavigation view using the "
        "Mobilephone-Navicontroller.\n";
    SetMapMode(0, 1);
    RunOnce(new CNaviControllerKeyCommand(CNaviControllerKeyCommand::kUp));
    EXPECT_EQ(errors.Last(), failed);
    Restart();
    Remove(kMap);
    RunOnce(new CNaviControllerKeyCommand(CNaviControllerKeyCommand::kLeft));
    EXPECT_EQ(errors.Last(), failed);
    EXPECT_TRUE(ViewsSwitched().empty());
}

// The command under test may queue a return to navigation and then passes on the command it was
// given.
class MapModeCheckCommandTest : public KeyCommandsTest {};

// A missing toolbox button counts like a hidden one: the mode stays and nothing is logged. In all
// five cases the wrapped command is still queued.
TEST_F(MapModeCheckCommandTest, OnlyScrollingModeWithTheToolboxShownGoesBackToNavigation) {
    struct Case {
        int32_t mode;
        int toolbox;  // 0 shown, 1 hidden, 2 missing
        bool changes;
    };
    for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{1, 2, false}, Case{0, 0, false},
                          Case{2, 0, false}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " toolbox " + std::to_string(c.toolbox));
        Restart();
        SetMapMode(c.mode, c.mode == 0 ? 1 : 0);
        if (c.toolbox == 1) Obj(kToolboxButton).SetInvisible(true);
        if (c.toolbox == 2) Remove(kToolboxButton);
        if (c.toolbox == 0) Obj(kToolboxButton).SetInvisible(false);
        RunOnce(new CZorvatCheckMapModeBeforeCalculatingCommand(probe.Make("calculate")));
        std::vector<std::string> expected;
        // The mode change has to stand before "calculate" in the queue, so that the map has left
        // scrolling mode when the calculation starts.
        if (c.changes) expected.push_back("CNavMapModeChangeCommand(0,0)");
        expected.push_back("calculate");
        EXPECT_EQ(QueuedCommands(), expected);
        EXPECT_TRUE(errors.Errors().empty());
    }
    Restart();
    Remove(kMap);
    // Neither a map nor a wrapped command: the run must pass without queuing or logging anything.
    RunOnce(new CZorvatCheckMapModeBeforeCalculatingCommand(nullptr));
    EXPECT_TRUE(QueuedCommands().empty());
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
}  // namespace mapcommandstest
