/*
 * Runs the two generic switch commands, CNavSwitchDialogCommand and ZorvatSwitchDialogCommand,
 * first against tables of recording rows and at the end against the rows that
 * RegisterNavigationSwitches makes. A switch takes one of two routes: it is recorded on the dialog
 * state stack, or a table row makes a specific command that is then queued. The first route shows
 * in the stack's pending state and direction, the second in the created list at once and in the
 * probe's run log after Loop. The stack and the tables are shared beyond a single command, so
 * tests release or clear them between cases.
 */
#include <gtest/gtest.h>

#include "app/dialogs/UpperClasses.h"
#include <typeinfo>

#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/CNavSwitchToAbstractRoutePlanningDialogCommand.h"
#include "app/dialogs/navigation/CNavSwitchToMapDialogCommand.h"
#include "app/dialogs/navigation/CNavSwitchToTargetInputDialogCommand.h"
#include "app/dialogs/navigation/CNavSwitchToTargetSelectionDialogCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToBluetoothCallingDialogCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToConfirmationDialogCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToRoutePlanningDialogCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToTargetInputWizardCommand.h"
#include "app/dialogs/navigation/DestinationMenuSwitchCommands.h"
#include "app/dialogs/navigation/DeviceDialogSwitchCommands.h"
#include "app/dialogs/navigation/MenuDialogSwitchCommands.h"
#include "app/dialogs/navigation/PoiSearchSwitchCommands.h"
#include "app/dialogs/navigation/SearchDialogSwitchCommands.h"
#include "app/dialogs/navigation/StoredListSwitchCommands.h"
#include "app/dialogs/navigation/TrafficAndSearchSwitchCommands.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/shell/states/CDialogState.h"
#include "tests/app/dialogs/navigation/SwitchCommandFixture.h"

namespace {

using testsupport::NavSwitchDialogCommandDesc;
using testsupport::ZorvatSwitchDialogCommandDesc;

// Fixture for both generic commands. Commands run directly through Do, so a test can look at the
// stack, the created list and the input block before Loop lets the queued part happen.
class GenericSwitchTest : public SwitchCommandTest {
protected:
    void SetUp() override {
        SwitchCommandTest::SetUp();
        // Target 7 stands in both tables under different names, so an entry in created tells which
        // table was asked. Targets 1 and 3 are in the navigation table alone and 101 in the device
        // table alone, which lets a test force the fall-through from one to the other.
        RecordRow(NavSwitchTargets(), 7, "toTargetInput");
        RecordRow(NavSwitchTargets(), 1, "toInACity");
        RecordRow(NavSwitchTargets(), 3, "toMap");
        RecordRow(ZorvatSwitchTargets(), 7, "zorvatToTargetInput");
        RecordRow(ZorvatSwitchTargets(), 101, "toRouteStopMenu");
    }
    // Calls Do itself instead of queueing the command, so whatever Do leaves waiting stays there
    // until the test calls Loop. By default there is no follow-up and the check flag is set.
    template <class Command>
    void Run(int32_t from, int32_t target, int32_t trigger, CGUICommand* followUp = nullptr, bool check = true) {
        (new Command(from, target, trigger, followUp, check))->Do();
    }
    // The state being entered, as "type/dialog id", or "" without one.
    static std::string Pending() {
        // The state type is the target and the dialog id is the trigger: a switch from 8 to 7 by
        // trigger 26 reads "7/26". The dialog being left does not appear in it.
        const CountedPtr<CDialogState>& state = Stack()->GetPendingState();
        return state ? std::to_string(state->GetType()) + "/" + std::to_string(state->GetDialogId()) : "";
    }
    // The direction stays on the stack after a switch, so a test that expects a further step back
    // has to release the stack first, or the earlier kBack would answer for it.
    static bool WentBack() { return Stack()->GetDirection() == CDialogStateStack::kBack; }
};

// SetStackCheck is not called here, so the property has the value the base fixture starts with.
// Together with the set check flag that selects the recording route, which is why created stays
// empty throughout although target 7 has a row.
TEST_F(GenericSwitchTest, WithTheStackCheckTheMoveIsOnlyRecorded) {
    Run<CNavSwitchDialogCommand>(8, 7, 26);
    EXPECT_TRUE(InputBlocked());
    EXPECT_EQ(Pending(), "7/26");
    EXPECT_FALSE(WentBack());
    EXPECT_TRUE(created.empty());

    // With these triggers the same move from 8 to 7 is a step back: the direction turns to kBack
    // and no state becomes pending, where trigger 26 gave "7/26".
    for (int32_t trigger : {48, 54, 116, 130, 133, 135, 150, 412, 447, 470, 476}) {
        SCOPED_TRACE(trigger);
        // A new stack for each trigger. Without it the pending 7/26 from above, or the kBack of
        // the trigger before, would still be there to be read.
        CDialogStateStack::ReleaseInstance();
        Run<CNavSwitchDialogCommand>(8, 7, trigger);
        EXPECT_TRUE(WentBack());
        EXPECT_EQ(Pending(), "");
    }
    EXPECT_TRUE(created.empty());
}

// The table route has two ways in, and each case opens one of them: the property at 1 is enough
// although the flag is set, and a cleared flag is enough although the property is 0.
TEST_F(GenericSwitchTest, WithoutTheCheckTheSwitchToCommandRunsThenTheFollowUp) {
    struct Case {
        int32_t property;
        bool check;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.property);
        // Both cases share one fixture, and the checks compare whole lists, so what the first case
        // left has to go.
        created.clear();
        probe.ClearRunLog();
        SetStackCheck(c.property);
        Run<CNavSwitchDialogCommand>(8, 7, 26, probe.Make("followUp"), c.check);
        // The row is called inside Do, before any Loop, with the dialog left and the trigger,
        // hence "(8, 26)". Only the running of the command it made is left to the handler.
        EXPECT_EQ(created, std::vector<std::string>{"toTargetInput(8, 26)"});
        EXPECT_EQ(Pending(), "");
        Loop();
        // The order is part of the check: the follow-up may count on the switch having run before
        // it.
        EXPECT_EQ(probe.RunLog(), (std::vector<std::string>{"toTargetInput", "followUp"}));
        EXPECT_TRUE(probe.Deleted("toTargetInput"));
        // The follow-up is not the command's to retire.
        EXPECT_FALSE(probe.Deleted("followUp"));
    }
}

// Loop is not called in this test, so the map switch is made but never finishes and the lock stays
// in force for each of the later commands.
TEST_F(GenericSwitchTest, AMapSwitchLocksEveryGenericSwitchUntilTheMapIsEntered) {
    SetStackCheck(1);
    Run<CNavSwitchDialogCommand>(8, 3, 26);
    EXPECT_EQ(created, std::vector<std::string>{"toMap(8, 26)"});
    EXPECT_TRUE(Stack()->IsSwitchLocked());
    // Cleared by hand so that the input check further down says something: had one of the
    // locked-out switches got as far as blocking the input, it would be blocked again.
    Events().SetInputBlocked(false);
    Run<CNavSwitchDialogCommand>(8, 7, 26);
    Run<ZorvatSwitchDialogCommand>(8, 101, 26);
    // The three commands try different routes against the lock: a row of the navigation table, a
    // row of the device table, and, with the property at 0, trigger 447, which would otherwise
    // step back on the stack.
    SetStackCheck(0);
    Run<ZorvatSwitchDialogCommand>(8, 7, 447);
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(created.size(), 1u);
    EXPECT_EQ(Pending(), "");
    EXPECT_FALSE(WentBack());
}

TEST_F(GenericSwitchTest, AnUnknownTargetIsLoggedQueuesTheFollowUpAndGivesTheInputBack) {
    SetStackCheck(1);
    // Target 6 has no row in the recording table. The command reports this in the log and does not
    // throw, so the caller's follow-up still gets its turn.
    EXPECT_NO_THROW(Run<CNavSwitchDialogCommand>(8, 6, 26, probe.Make("followUp")));
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"CNavSwitchDialogCommand::Do: Unknown dialog to switch to.\n"});
    EXPECT_TRUE(created.empty());
    // Input is still blocked straight after Do and free only after Loop, so the release goes
    // through the queue like the follow-up and is not done on the spot.
    EXPECT_TRUE(InputBlocked());
    Loop();
    EXPECT_EQ(probe.RunLog(), std::vector<std::string>{"followUp"});
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(GenericSwitchTest, ARefusedRecordGivesTheInputBack) {
    // State types above 108 are refused by the stack.
    Run<CNavSwitchDialogCommand>(8, 713, 26);
    // Type 713 lies above the limit of 108, so nothing becomes pending. The input must still come
    // back, as no state entry will follow to free it.
    EXPECT_EQ(Pending(), "");
    Loop();
    EXPECT_FALSE(InputBlocked());
    // The device command ends the same way. Here the block is also read before Loop, which shows
    // that the input really was taken and then given back by the queue.
    Run<ZorvatSwitchDialogCommand>(8, 713, 26);
    EXPECT_TRUE(InputBlocked());
    Loop();
    EXPECT_FALSE(InputBlocked());
}

TEST_F(GenericSwitchTest, DeviceTableFirstThenTheNavigationTable) {
    SetStackCheck(1);
    // Target 101 exists only in the device table, so a created entry proves that this table was
    // asked.
    Run<ZorvatSwitchDialogCommand>(8, 101, 26, probe.Make("stateEnter"));
    EXPECT_EQ(created, std::vector<std::string>{"toRouteStopMenu(8, 26)"});
    Loop();
    EXPECT_EQ(probe.RunLog(), (std::vector<std::string>{"toRouteStopMenu", "stateEnter"}));
    EXPECT_TRUE(probe.Deleted("toRouteStopMenu"));
    // A follow-up given to a device row is deleted after its run, whereas the one handed on to the
    // navigation command below survives. Whoever passes a follow-up has to know which table will
    // serve the target.
    EXPECT_TRUE(probe.Deleted("stateEnter"));

    created.clear();
    probe.ClearRunLog();
    // Target 1 is missing from the device table, so the navigation row serves it, still with the
    // original dialog and trigger. Trigger 130 means a step back on the recording route, but with
    // the property at 1 the row is used all the same.
    Run<ZorvatSwitchDialogCommand>(2, 1, 130, probe.Make("after"));
    EXPECT_EQ(created, std::vector<std::string>{"toInACity(2, 130)"});
    Loop();
    EXPECT_EQ(probe.RunLog(), (std::vector<std::string>{"toInACity", "after"}));
    EXPECT_FALSE(probe.Deleted("after"));

    // Known to neither table: the navigation command's message.
    errors.Clear();
    Run<ZorvatSwitchDialogCommand>(8, 6, 26);
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"CNavSwitchDialogCommand::Do: Unknown dialog to switch to.\n"});
}

TEST_F(GenericSwitchTest, TheDeviceFollowUpIsQueuedOnlyOnce) {
    SetStackCheck(1);
    // Kept by reference because the same command runs twice, with a Loop in between.
    auto& command = *new ZorvatSwitchDialogCommand(8, 101, 26, probe.Make("stateEnter"), true);
    command.Do();
    Loop();
    command.Do();
    Loop();
    // Each Do makes a new command from the row, hence two runs of toRouteStopMenu. The follow-up
    // is deleted after its first run, as the test before shows, so queueing it again would hand
    // the handler a dead pointer.
    EXPECT_EQ(probe.Runs("stateEnter"), 1);
    EXPECT_EQ(probe.Runs("toRouteStopMenu"), 2);
}

TEST_F(GenericSwitchTest, DeviceBackButtonsGoBackUnlessTheLeftStateIsOnItsWayOut) {
    // The device command has its own set of back triggers. Of these only 447 is also in the
    // navigation command's set, so the other six show that the device command decides for itself.
    for (int32_t trigger : {321, 447, 693, 718, 793, 1032, 1089}) {
        SCOPED_TRACE(trigger);
        for (bool leaving : {true, false}) {
            // Both halves need a new stack: the kBack of one pass would otherwise be read in the
            // next, and the leaving mark would stay on the root state.
            CDialogStateStack::ReleaseInstance();
            // The root state has the type of the target selection dialog, 8.
            CountedPtr<CDialogState> lowest;
            ASSERT_TRUE(Stack()->GetStateAt(0, lowest));
            lowest->SetLeaving(leaving);
            Run<ZorvatSwitchDialogCommand>(8, 7, trigger);
            // While the state is leaving, the press is swallowed: there is no step back and no
            // push either. With 447 the navigation command would have gone back, so the press is
            // not passed on to it.
            EXPECT_EQ(WentBack(), !leaving);
            EXPECT_EQ(Pending(), "");
        }
    }
    // Another trigger is the navigation command's: a push.
    CDialogStateStack::ReleaseInstance();
    // Trigger 48 belongs to the navigation command's back set and not to the device's, so the step
    // back here comes from the fall-through.
    Run<ZorvatSwitchDialogCommand>(8, 7, 48);
    EXPECT_TRUE(WentBack());
    Run<ZorvatSwitchDialogCommand>(8, 7, 26);
    EXPECT_EQ(Pending(), "7/26");
    EXPECT_TRUE(created.empty());
}

TEST_F(GenericSwitchTest, StreamsOfBothClasses) {
    // Versions 0 and 1 both load and give the same fields; version 2 is the first one refused, in
    // the cases below.
    for (int32_t version : {0, 1}) {
        SCOPED_TRACE(version);
        CGUICommand* nav = Stream(testsupport::CommandElement(NavSwitchDialogCommandDesc{version, 8, 7, 26}));
        auto* navSwitch = dynamic_cast<CNavSwitchDialogCommand*>(nav);
        ASSERT_NE(navSwitch, nullptr);
        EXPECT_EQ(navSwitch->GetFromDialogId(), 8);
        EXPECT_EQ(navSwitch->GetTargetDialogId(), 7);
        EXPECT_EQ(navSwitch->GetTriggerObjectId(), 26);
        EXPECT_TRUE(navSwitch->GetCheckFlag());

        // A device element wraps a navigation element that has a version of its own. Only the
        // outer version varies here, while the inner one stays at 1.
        CGUICommand* device = Stream(
            testsupport::CommandElement(ZorvatSwitchDialogCommandDesc{version, NavSwitchDialogCommandDesc{1, 2, 101, 447}}));
        auto* zorvatSwitch = dynamic_cast<ZorvatSwitchDialogCommand*>(device);
        ASSERT_NE(zorvatSwitch, nullptr);
        EXPECT_EQ(zorvatSwitch->GetFromDialogId(), 2);
        EXPECT_EQ(zorvatSwitch->GetTargetDialogId(), 101);
        EXPECT_EQ(zorvatSwitch->GetTriggerObjectId(), 447);
        EXPECT_TRUE(zorvatSwitch->GetCheckFlag());
    }
    struct Case {
        testsupport::GuiCommandElementDesc element;
        std::string className;
    };
    // The error names the class whose own version is wrong. In the last case the outer version 1
    // is accepted and the inner 2 is not, so the message speaks of CNavSwitchDialogCommand
    // although a device command was being read.
    const Case cases[] = {
        {testsupport::CommandElement(NavSwitchDialogCommandDesc{2, 8, 7, 26}), "CNavSwitchDialogCommand"},
        {testsupport::CommandElement(ZorvatSwitchDialogCommandDesc{2, NavSwitchDialogCommandDesc{}}),
         "ZorvatSwitchDialogCommand"},
        {testsupport::CommandElement(ZorvatSwitchDialogCommandDesc{1, NavSwitchDialogCommandDesc{2, 8, 7, 26}}),
         "CNavSwitchDialogCommand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        errors.Clear();
        // The dialog that streams it fails to load.
        EXPECT_THROW(static_cast<void>(Stream(c.element)), CGUIException);
        // Stops before front() is called on an empty list. Only the first message is compared, so
        // later ones from the failed load do not matter.
        ASSERT_FALSE(errors.Errors().empty());
        EXPECT_EQ(errors.Errors().front(), VersionError(c.className));
    }
}

TEST_F(GenericSwitchTest, TheLibrarysRowsCallTheCreatorsOfTheirClasses) {
    // The recording rows from SetUp have to go first, so that each row found afterwards comes from
    // the registration.
    NavSwitchTargets().Clear();
    ZorvatSwitchTargets().Clear();
    RegisterNavigationSwitches();
    // The target and the dialog that is opened are separate because they can differ: target 101
    // opens dialog 99. The type is held by reference since std::type_info cannot be copied, and
    // the object lives until the program ends.
    struct Row {
        int32_t target;
        const std::type_info& type;
        int32_t newDialog;
    };
    const Row navRows[] = {
        {0, typeid(CNavSwitchToStoredTargetsDialogCommand), 0},
        {1, typeid(CNavSwitchToInACityCommand), 1},
        {2, typeid(CNavSwitchToInACountryCommand), 2},
        {3, typeid(CNavSwitchToMapDialogCommand), 3},
        {4, typeid(CNavSwitchToPoiSearchDialogCommand), 4},
        {5, typeid(CNavSwitchToRecentTargetsCommand), 5},
        {7, typeid(CNavSwitchToTargetInputDialogCommand), 7},
        {8, typeid(CNavSwitchToTargetSelectionDialogCommand), 8},
        {9, typeid(CNavSwitchToAbstractRoutePlanningDialogCommand), 9},
        {10, typeid(CNavSwitchToLoadRouteCommand), 10},
        {11, typeid(CNavSwitchToSettingsDialogCommand), 11},
    };
    // Target 7 is in both registered tables and makes the same class from each.
    const Row zorvatRows[] = {
        {6, typeid(CZorvatSwitchToRoutePlanningDialogCommand), 6},
        {7, typeid(CNavSwitchToTargetInputDialogCommand), 7},
        {12, typeid(CZorvatSwitchToTMCDialogCommand), 12},
        {36, typeid(CZorvatSwitchToBluetoothCallingDialogCommand), 36},
        {64, typeid(CZorvatSwitchToConfirmationDialogCommand), 64},
        {67, typeid(CZorvatSwitchToTargetInputWizardCommand), 67},
        {74, typeid(CZorvatSwitchToPoiSearchNationDialogCommand), 74},
        {75, typeid(CZorvatSwitchToPoiSearchCityDialogCommand), 75},
        {78, typeid(CZorvatSwitchToNameSearchDialogCommand), 78},
        {87, typeid(CZorvatSwitchToDemoDialogCommand), 87},
        {89, typeid(CZorvatSwitchToRecentTargetsSelectionDialogCommand), 89},
        {90, typeid(CZorvatSwitchToDeleteRecentTargetsDialogCommand), 90},
        {99, typeid(CZorvatSwitchToDestinationMenuCommand), 99},
        {100, typeid(CZorvatSwitchToMoreDestinationsCommand), 100},
        // The route-stop menu is dialog 99's file rearranged.
        {101, typeid(CZorvatSwitchToRouteStopMenuCommand), 99},
        {102, typeid(CZorvatSwitchToMoreRouteStopsCommand), 102},
        {103, typeid(CZorvatSwitchToTMCStatusDialogCommand), 103},
        {106, typeid(CZorvatSwitchToCountryInfoDialogCommand), 106},
        {107, typeid(CZorvatSwitchToDisclaimerDialogCommand), 107},
        {108, typeid(CZorvatSwitchToDemoModel1DialogCommand), 108},
    };
    // An ASSERT inside the lambda leaves only the lambda, so one bad row does not keep the rest
    // from being checked. typeid on the object compares the exact class; a class derived from the
    // expected one would not pass.
    const auto check = [](const SwitchToTable& table, const Row& row) {
        SCOPED_TRACE(row.target);
        CGUICommand* made = table.Create(row.target, 8, 26);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(typeid(*made), row.type);
        auto* base = dynamic_cast<CNavBaseSwitchDialogCommand*>(made);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->GetOldDialogId(), 8);
        EXPECT_EQ(base->GetNewDialogId(), row.newDialog);
        EXPECT_EQ(base->GetParentObjectId(), 1);
        Handler().RemoveCommand(made);
    };
    for (const Row& row : navRows) check(NavSwitchTargets(), row);
    for (const Row& row : zorvatRows) check(ZorvatSwitchTargets(), row);
    // These three are served by the device table alone, so the navigation command given one of
    // them would log an unknown dialog.
    for (int32_t target : {6, 12, 99}) EXPECT_FALSE(NavSwitchTargets().Has(target)) << target;
    // The phone dialogs' rows are the phone library's; the navigation dialogs go to the base.
    for (int32_t target : {0, 1, 3, 8, 11, 17, 25, 29, 33, 43, 51, 80, 88, 92, 713}) {
        EXPECT_FALSE(ZorvatSwitchTargets().Has(target)) << target;
    }

    // The rows made through the settings and route-list commands' slots: each makes its class.
    struct SlotRow {
        int32_t target;
        const char* className;
    };
    const SlotRow slotRows[] = {
        {55, "CZorvatSwitchToLanguageSelectionDialogCommand"},
        {56, "CZorvatSwitchToDistanceunitSelectionDialogCommand"},
        {58, "CZorvatSwitchToTimenotationSelectionDialogCommand"},
        {60, "CZorvatSwitchToDimmerSelectionDialogCommand"},
        {79, "CZorvatSwitchToDeleteRoutesDialogCommand"},
        {81, "CZorvatSwitchToLoadRouteCommand"},
    };
    for (const SlotRow& row : slotRows) {
        SCOPED_TRACE(row.target);
        // A missing row ends the test here, before Create is asked for it.
        ASSERT_TRUE(ZorvatSwitchTargets().Has(row.target));
        CGUICommand* made = ZorvatSwitchTargets().Create(row.target, 8, 26);
        ASSERT_NE(made, nullptr);
        // The mangled name holds the class's own name.
        EXPECT_NE(std::string(typeid(*made).name()).find(row.className), std::string::npos) << typeid(*made).name();
        Handler().RemoveCommand(made);
    }

    SetStackCheck(1);
    // The slot is filled after the registration and still answers, so the row for 79 asks the slot
    // when the switch happens and does not keep what was in it earlier.
    upper::zorvatSwitchToDeleteRoutesDialogCommand.Fill([this](int32_t oldDialogId, int32_t triggerId) -> CGUICommand* {
        created.push_back(std::to_string(oldDialogId) + " " + std::to_string(triggerId));
        return probe.Make("deleteRoutes");
    });
    Run<ZorvatSwitchDialogCommand>(8, 79, 26);
    // The slot outlives the test while the lambda holds this, so it must be emptied before the
    // fixture goes.
    upper::zorvatSwitchToDeleteRoutesDialogCommand.Clear();
    EXPECT_EQ(created, std::vector<std::string>{"8 26"});

    UnregisterNavigationSwitches();
    // One target from each table stands for the rest: 8 was a navigation row and 101 a device row.
    EXPECT_FALSE(NavSwitchTargets().Has(8));
    EXPECT_FALSE(ZorvatSwitchTargets().Has(101));
}

}  // namespace
