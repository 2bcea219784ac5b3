/*
 * Exercises the fillers that depend on GPS reception, a running calculation or the length of a
 * route. They run once on the map screen of the fixture with scripted or real formatters, and the
 * tests read the object flags, the map state, the error log and the names of the commands left
 * waiting. The GPS check either goes on with its action or queues a wait that carries a new check.
 * The simulation check queues a start or a message box and then leaves the handler, which a
 * deletion counter proves.
 */
#include "app/dialogs/fillers/GpsCheckFillers.h"

#include <gtest/gtest.h>

#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/route/RoutePlanFormatters.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "gui/framework/CGUIButton.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

using mapscreentest::MapScreenTest;

// A set flag is the one that grays: for the center button it means that there is no fix, for
// object 154 that a calculation is running.
FlagData GpsFlag(bool on) {
    FlagData data;
    data.flag = on;
    return data;
}

// Only the state decides in these tests; the value is the same in every record.
StatusGPSRecord GpsState(int32_t state) {
    StatusGPSRecord record;
    record.state = state;
    record.value = 7;
    return record;
}

const char* const kGpsCheckCaught = "An Exception is caught in CCheckGPSSignalFillerCmd::Do: Something bad happened.\n";

// Counts its own deletion, to show that the one-shot check leaves.
class CountedSimulationCheck : public CCheckSimulationFillerCmd {
public:
    // The counter belongs to the fixture and is held by reference, so it must outlive the command.
    CountedSimulationCheck(std::unique_ptr<CFormatter> formatter, int& deletions)
        : CCheckSimulationFillerCmd(217, std::move(formatter)), deletions_(deletions) {}
    ~CountedSimulationCheck() override { ++deletions_; }

private:
    int& deletions_;
};

class GpsCheckFillersTest : public MapScreenTest {
protected:
    // Object 217 is the button the simulation check looks up. It is added after the base set-up,
    // which provides the screen.
    void SetUp() override {
        MapScreenTest::SetUp();
        AddPlain(217);
    }
    // Action 0 starts the calculation, action 1 routes to the picked target; another number is an
    // error.
    void CheckGps(int32_t state, int32_t action) {
        RunOnce(new CCheckGPSSignalFillerCmd(Scripted(GpsState(state)), action));
    }
    void CheckSimulation(std::unique_ptr<CFormatter> formatter) {
        RunOnce(new CountedSimulationCheck(std::move(formatter), simulationChecksDeleted));
    }
    int simulationChecksDeleted = 0;
};

// The button is gray only with the flag set and map mode 1. The run with a cleared flag comes
// second, so it also shows the graying being removed, and the other modes then start from an
// ungrayed button. A formatter without data grays nothing and logs nothing.
TEST_F(GpsCheckFillersTest, CenterButtonIsGrayedWithoutFixInTheScrollingModeOnly) {
    SetMapMode(1);
    RunOnce(new CCenterGPSFillerCmd(kCenterGPSButton, Scripted(GpsFlag(true))));
    EXPECT_EQ(Flags(kCenterGPSButton), "g");
    RunOnce(new CCenterGPSFillerCmd(kCenterGPSButton, Scripted(GpsFlag(false))));
    EXPECT_EQ(Flags(kCenterGPSButton), "-");
    for (int32_t mode : {0, 2}) {
        SetMapMode(mode);
        RunOnce(new CCenterGPSFillerCmd(kCenterGPSButton, Scripted(GpsFlag(true))));
        EXPECT_EQ(Flags(kCenterGPSButton), "-") << mode;
    }
    SetMapMode(1);
    RunOnce(new CCenterGPSFillerCmd(kCenterGPSButton, Scripted<FlagData>()));
    EXPECT_EQ(Flags(kCenterGPSButton), "-");
    EXPECT_TRUE(errors.Errors().empty());
}

// The real formatter is used here, without a position having been set up, so its flag has to come
// out set.
TEST_F(GpsCheckFillersTest, CenterButtonWithTheMapScreensFormatterIsGrayedWhileTheGpsHasNoPosition) {
    SetMapMode(1);
    RunOnce(new CCenterGPSFillerCmd(kCenterGPSButton, std::make_unique<CCheckGPSSignalFormatter>()));
    EXPECT_EQ(Flags(kCenterGPSButton), "g");
}

TEST_F(GpsCheckFillersTest, CenterButtonWithoutMapIsLoggedAndCaught) {
    SetMapMode(1);
    // The mode is set while the map still exists. Without the map the filler logs the reason,
    // fails into its own catch and leaves the button as it was.
    Remove(kMap);
    RunOnce(new CCenterGPSFillerCmd(kCenterGPSButton, Scripted(GpsFlag(true))));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CCenterGPSFillerCmd::Do: The map object pointer is NULL.\n",
                                        "An Exception is caught in CCenterGPSFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(Flags(kCenterGPSButton), "-");
}

// In contrast to the center button, this check needs neither a certain mode nor the map itself.
TEST_F(GpsCheckFillersTest, CalculationCheckFollowsTheFlagInEveryModeAndWithoutMap) {
    for (int32_t mode : {0, 1, 2}) {
        SetMapMode(mode);
        RunOnce(new CCheckCalculationFillerCmd(154, Scripted(GpsFlag(true))));
        EXPECT_EQ(Flags(154), "g") << mode;
        RunOnce(new CCheckCalculationFillerCmd(154, Scripted(GpsFlag(false))));
        EXPECT_EQ(Flags(154), "-") << mode;
    }
    Remove(kMap);
    // The last scripted run left 154 ungrayed, so the "g" below can only come from the real
    // formatter noticing the running calculation.
    SetCalculationRunning(true);
    RunOnce(new CCheckCalculationFillerCmd(154, std::make_unique<CCheckCalculationFormatter>()));
    EXPECT_EQ(Flags(154), "g");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(GpsCheckFillersTest, FixWithActionZeroStartsTheCalculationAndReturnsToTheNavigationView) {
    // The status formatter gives 4 for the ordinary receiver's fix: either kind goes on.
    for (int32_t state : {2, 4}) {
        // Both flags are switched on first, so that finding them off afterwards is the work of the
        // check.
        SetRouteModeFlag(true);
        Map().SetCalcModeInput(true);
        CheckGps(state, 0);
        EXPECT_EQ(Queued(),
                  (std::vector<std::string>{"CStartRouteCalculationCmd(0)", "CNavMapModeChangeCommand(0,1) once"}))
            << state;
        EXPECT_FALSE(Map().GetRouteModeFlag());
        EXPECT_FALSE(Map().GetCalcModeInput());
        // The follow-up commands were only inspected by name. They are taken off without running
        // and the handler is processed once, so the second state starts with an empty queue.
        for (CGUICommand* queued : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            Handler().RemoveCommand(queued);
        }
        Handler().Process();
    }
    EXPECT_TRUE(errors.Errors().empty());
}

// The order of the queue matters: the running navigation stops first, then the map center becomes
// the target, then the route to that last target is started, and the toolbox click comes last. The
// map stays in mode 1 but notes 2 as its previous mode.
TEST_F(GpsCheckFillersTest, FixWithActionOneRoutesToThePickedTargetThroughTheToolbox) {
    SetMapMode(1);
    Map().SetCalcModeInput(true);
    CheckGps(2, 1);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"CStopNavigationCmd(none)", "CUseMapCenterAsTargetCmd",
                                                  "CNavigateToLastTargetCmd", "CNavClickedMapCtrlCommand(11)"}));
    EXPECT_EQ(Map().GetMapMode(), 1);
    EXPECT_EQ(Map().GetPreviousMapMode(), 2);
    EXPECT_TRUE(Map().GetRouteModeFlag());
    EXPECT_FALSE(Map().GetCalcModeInput());
    auto& toolbox = static_cast<CGUIButton&>(Obj(kToolboxButton));
    ASSERT_NE(toolbox.GetCommand(), nullptr);
    // The static cast relies on the fixture filling this command's slot with a probe; any other
    // command class here would make it undefined.
    EXPECT_EQ(static_cast<testsupport::ProbeCommand*>(toolbox.GetCommand())->Name(), "CNavClickedMapCtrlCommand(11)");
}

// States 3, 1 and 0 are no fix, and neither is state 2 when the formatter delivers no data. Each
// is tried with both actions. The waiting request must carry a fresh check with the same action
// and the real status formatter, not the scripted one, and the screen must look as before.
TEST_F(GpsCheckFillersTest, WithoutAFixTheCheckWaitsForOneWithTheSameAction) {
    struct Case {
        int32_t state;
        bool data;
    };
    for (const Case c : {Case{3, true}, Case{1, true}, Case{0, true}, Case{2, false}}) {
        for (int32_t action : {0, 1}) {
            const std::string before = Snapshot();
            RunOnce(new CCheckGPSSignalFillerCmd(c.data ? Scripted(GpsState(c.state)) : Scripted<StatusGPSRecord>(),
                                                 action));
            EXPECT_EQ(Queued(), std::vector<std::string>{"CNavCheckGPSSignalRequester(CCheckGPSSignalFillerCmd)"})
                << c.state << " " << c.data;
            // The newest follow-up is the one of this round, as earlier rounds may have left
            // theirs in the list.
            auto* again = dynamic_cast<CCheckGPSSignalFillerCmd*>(GpsWaitFollowUps().back());
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->GetAction(), action);
            EXPECT_NE(dynamic_cast<CStatusGPSFormatter*>(again->GetFormatter()), nullptr);
            EXPECT_EQ(Snapshot(), before);
            // Emptied for the next round, which again expects exactly one waiting command.
            for (CGUICommand* queued : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
                Handler().RemoveCommand(queued);
            }
            Handler().Process();
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

// The calc mode input is switched off before the action is looked at, so it stays off even though
// action 2 then fails and nothing is queued.
TEST_F(GpsCheckFillersTest, UnknownActionFailsAfterTheCalcModeInputWentOff) {
    Map().SetCalcModeInput(true);
    CheckGps(2, 2);
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CCheckGPSSignalFillerCmd::Do: The action type is not correctly given.\n",
                                        kGpsCheckCaught}));
    EXPECT_FALSE(Map().GetCalcModeInput());
    EXPECT_TRUE(Queued().empty());
}

TEST_F(GpsCheckFillersTest, GpsCheckWithoutFormatterOrMapIsLoggedAndCaught) {
    RunOnce(new CCheckGPSSignalFillerCmd(nullptr, 0));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CCheckGPSSignalFillerCmd::Do(): The formatter pointer is NULL.\n",
                                        kGpsCheckCaught}));
    errors.Clear();
    Remove(kMap);
    CheckGps(2, 0);
    // Guards the call of back(), which is undefined on an empty list. Only the last message is
    // compared for the missing map.
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().back(), kGpsCheckCaught);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(GpsCheckFillersTest, SimulationOfAPlanWithOneTargetIsRefusedInAMessageBox) {
    UsePlanOf(1);
    CheckSimulation(std::make_unique<CSimulationDistanceFormatter>());
    EXPECT_EQ(Queued(), std::vector<std::string>{"CMessageBoxRequester(T553,Ok)"});
    EXPECT_EQ(simulationChecksDeleted, 1);
}

// The limit itself is still allowed: a length equal to kDefaultMaxDist starts the simulation, and
// one more, in the next test, is refused.
TEST_F(GpsCheckFillersTest, SimulationOfARouteOfExactlyTheMaximumStarts) {
    UsePlanOf(2).totalLength = CSimulationDistanceFormatter::kDefaultMaxDist;
    SetRouteModeFlag(true);
    CheckSimulation(std::make_unique<CSimulationDistanceFormatter>());
    EXPECT_EQ(Queued(), (std::vector<std::string>{"CStartRouteSimulationCmd", "CNavMapModeChangeCommand(0,1) once"}));
    EXPECT_FALSE(Map().GetRouteModeFlag());
    EXPECT_EQ(simulationChecksDeleted, 1);
}

TEST_F(GpsCheckFillersTest, SimulationLongerThanTheMaximumShowsTheFormattersReason) {
    UsePlanOf(2).totalLength = CSimulationDistanceFormatter::kDefaultMaxDist + 1;
    CheckSimulation(std::make_unique<CSimulationDistanceFormatter>());
    const std::vector<std::string> queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; the text after the id is left open.
    EXPECT_EQ(queued[0].rfind("CMessageBoxRequester(T594 ", 0), 0u) << queued[0];
}

// The formatter exists but the button does not, so the joint message is due to the button here.
// The check must leave the handler on this path too, or it would run and fail again.
TEST_F(GpsCheckFillersTest, SimulationCheckLeavesAlsoAfterAFailure) {
    Remove(217);
    CheckSimulation(Scripted<SimulationDistanceRecord>());
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CCheckSimulationFillerCmd::Do(): The simulation-button object pointer is NULL or the formatter "
                  "pointer is NULL.\n",
                  "An exception is caught in CCheckSimulationFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(simulationChecksDeleted, 1);
}

}  // namespace
