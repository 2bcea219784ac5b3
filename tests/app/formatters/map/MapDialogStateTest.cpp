/*
 * Drives the map's dialog state through the real dialog state stack and checks which commands it
 * starts, which view mode it records and when it asks before being left. The slots filled in the
 * set-up stand in for commands of other layers: they return probes whose names carry their
 * arguments, so the run log tells what was started. States act through queued commands, so the
 * queue has to be pumped before results are read. Stack, slots, view mode and pending command are
 * global and are reset around the tests.
 */
#include "app/formatters/map/CMapDialogState.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/formatters/map/FollowUpMapCommands.h"
#include "app/formatters/map/MapViewMode.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "tests/app/formatters/map/MapTestKit.h"

namespace {

using routetest::MakePlan;
using DialogStateStrings = std::vector<std::string>;

class MapStateDrawer final : public IRouteCalculationDrawer {
public:
    void ShowPlanArea() override {}
    void ZoomToPosition() override {}
    void Redraw() override {}
};

class MapDialogStateTest : public maptest::MapKitTest {
protected:
    void SetUp() override {
        MapKitTest::SetUp();
        // Each test starts on a fresh stack, whose root is the entry of type 8 that the expected
        // type lists begin with.
        CDialogStateStack::ReleaseInstance();
        CDialogState::ResetTakeOverForTesting();
        CNavLibMapInterface::GetInstance().SetPendingCommand(nullptr);
        upper::mapDialogState.Fill([](int32_t, int32_t id) -> CDialogState* { return new CMapDialogState(id); });
        // Switches queue their follow-up, as the device's do.
        for (auto* slot : {&upper::editionSwitchCommand, &upper::zorvatSwitchDialogCommand}) {
            slot->Fill([this](int32_t, int32_t type, int32_t dialog, CGUICommand* followUp, bool) -> CGUICommand* {
                return Chained("Switch(" + std::to_string(type) + "," + std::to_string(dialog) + ")", followUp);
            });
        }
        upper::navCheckGPSSignalRequester.Fill([this](CGUICommand* followUp) -> CGUICommand* {
            // The follow-up is only kept, not queued, so the wait for the signal does not end by
            // itself and the test can see that the map was not entered.
            requesterFollowUp = followUp;
            return probe.Make("GPSRequester");
        });
        // The mode recorded when the dialog's mode switch runs, before the traffic changes'
        // command picks the view.
        upper::navMapModeSwitchFromDiaCmd.Fill([this](int32_t mode) -> CGUICommand* {
            testsupport::ProbeCommand* command = probe.Make("ModeSwitch(" + std::to_string(mode) + ")");
            command->OnRun([this](testsupport::ProbeCommand&) { modeAtSwitch = GetMapViewMode(); });
            return command;
        });
        upper::navMapModeChangeCommand.Fill([this](int32_t a, int32_t b) -> CGUICommand* {
            return probe.Make("ModeChange(" + std::to_string(a) + "," + std::to_string(b) + ")");
        });
        upper::deleteRoutePlanCmd.Fill([this](int32_t mode, CGUICommand* followUp) -> CGUICommand* {
            return Chained("DeletePlan(" + std::to_string(mode) + ")", followUp);
        });
        auto owned = std::make_unique<MapStateDrawer>();
        // Taken before the move, because the map control owns the drawer afterwards; the pointer
        // is good only as long as the control keeps it.
        drawer = owned.get();
        mapControl->SetRouteCalculationDrawer(std::move(owned));
    }
    // The lambdas in the slots capture this fixture, so they have to be gone before it is
    // destroyed.
    void TearDown() override {
        CNavLibMapInterface::GetInstance().SetPendingCommand(nullptr);
        for (auto* slot : {&upper::editionSwitchCommand, &upper::zorvatSwitchDialogCommand}) slot->Clear();
        upper::mapDialogState.Clear();
        upper::navCheckGPSSignalRequester.Clear();
        upper::navMapModeSwitchFromDiaCmd.Clear();
        upper::navMapModeChangeCommand.Clear();
        upper::deleteRoutePlanCmd.Clear();
        CDialogStateStack::ReleaseInstance();
        CDialogState::ResetTakeOverForTesting();
        MapKitTest::TearDown();
    }

    CGUICommand* Chained(const std::string& name, CGUICommand* followUp) {
        testsupport::ProbeCommand* command = probe.Make(name);
        // The follow-up is queued when the probe runs, not when it is made, so it comes after the
        // probe and is left out if the probe does not run.
        if (followUp != nullptr) command->OnRun([followUp](testsupport::ProbeCommand&) { Queue(followUp); });
        return command;
    }
    static CDialogStateStack& Stack() { return *CDialogStateStack::GetInstance(); }
    // Lists the stack from the root upwards: {8, 3} is the map state on top of the root.
    static std::vector<int32_t> Types() {
        std::vector<int32_t> types;
        for (uint32_t i = 0; i < Stack().GetSize(); ++i) {
            CountedPtr<CDialogState> state;
            static_cast<void>(Stack().GetStateAt(i, state));
            types.push_back(state->GetType());
        }
        return types;
    }
    void Push(int32_t type, int32_t argument) {
        static_cast<void>(Stack().PushState(type, argument));
        // Entering a state queues its commands; after pumping, the stack and the run log can be
        // checked.
        Pump();
    }
    // The names of the probes that ran and start with the prefix.
    DialogStateStrings RanOf(const std::string& prefix) const {
        DialogStateStrings out;
        for (const std::string& name : Ran()) {
            // Searching backwards from position 0 can match only at the start, so "Mode" finds
            // "ModeSwitch(2)" and would find a "ModeChange" probe as well.
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        }
        return out;
    }

    MapStateDrawer* drawer = nullptr;
    CGUICommand* requesterFollowUp = nullptr;
    int32_t modeAtSwitch = -1;
};

TEST_F(MapDialogStateTest, ArgumentsAreClassifiedByDirectionAndPlan) {
    EXPECT_EQ(CMapDialogState::Classify(20, true), 2);
    EXPECT_EQ(CMapDialogState::Classify(973, false), 2);
    EXPECT_EQ(CMapDialogState::Classify(415, false), 1);
    EXPECT_EQ(CMapDialogState::Classify(502, true), 2);
    UsePlan(MakePlan({L"A", L"B"}));
    // Same argument and flag as before, but two targets in the plan move 502 from class 2 to class
    // 3: the result depends on the plan too.
    EXPECT_EQ(CMapDialogState::Classify(502, true), 3);
    EXPECT_EQ(CMapDialogState::Classify(1, true), 1);
}

TEST_F(MapDialogStateTest, WithoutFixOrLastPositionTheRouteArgumentWaitsForTheSignal) {
    ASSERT_TRUE(controller->SetHomeTarget(routetest::MakeTarget(L"Home")));
    NoPosition();
    Push(3, 20);
    // The map state did not stay on the stack; the signal requester ran in its place and was given
    // a follow-up.
    EXPECT_EQ(Types(), (std::vector<int32_t>{8}));
    EXPECT_EQ(probe.Runs("GPSRequester"), 1);
    EXPECT_NE(requesterFollowUp, nullptr);

    // With a last known position the map is entered at once.
    SetLastGpsPosition(11.0f, 48.0f);
    NoPosition();
    Push(3, 20);
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3}));
    // Still one run in total: the last position alone was enough, although there is again no
    // current one.
    EXPECT_EQ(probe.Runs("GPSRequester"), 1);
}

TEST_F(MapDialogStateTest, EnteringPicksTheModeAndPreparesTheStartCommand) {
    struct Case {
        int32_t argument;
        int planTargets;
        std::string modeCommand;
        int32_t recorded;
        // "home", "plan", "last", "traffic" or "" for none.
        std::string pending;
    };
    // Argument 415 depends on the plan: three targets prepare its calculation, a single one leads
    // to the "last" command. For 458 the switch command is made with mode 1 while the recorded
    // mode is 0, so the two are checked separately.
    const Case cases[] = {
        {20, 0, "ModeSwitch(2)", 2, "home"},    {415, 3, "ModeSwitch(2)", 2, "plan"},
        {415, 1, "ModeSwitch(2)", 2, "last"},   {506, 0, "ModeSwitch(1)", 1, ""},
        {565, 0, "ModeSwitch(1)", 1, ""},       {458, 0, "ModeSwitch(1)", 0, "traffic"},
        {1, 0, "ModeSwitch(0)", 0, ""},
    };
    for (const Case& c : cases) {
        // Drops the map state of the previous case; otherwise the expected {8, 3} would not hold
        // from the second case on.
        CDialogStateStack::ReleaseInstance();
        ResetMapViewMode();
        CNavLibMapInterface::GetInstance().SetPendingCommand(nullptr);
        // Makes as many equal names as the case wants targets; zero gives an empty plan.
        std::vector<std::wstring> names(static_cast<size_t>(c.planTargets), L"T");
        UsePlan(MakePlan(names));
        ASSERT_TRUE(controller->SetHomeTarget(routetest::MakeTarget(L"Home")));
        SetLastGpsPosition(11.0f, 48.0f);
        probe.ClearRunLog();
        Push(3, c.argument);
        const std::string label = std::to_string(c.argument);
        EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3})) << label;
        // Comparing with a list of one entry also shows that no "ModeChange" probe ran and that
        // the switch ran once.
        EXPECT_EQ(RanOf("Mode"), DialogStateStrings{c.modeCommand}) << label;
        EXPECT_EQ(modeAtSwitch, c.recorded) << label;
        CGUICommand* pending = CNavLibMapInterface::GetInstance().GetPendingCommand();
        std::string kind;
        if (dynamic_cast<CRouteToHomeCmd*>(pending) != nullptr) kind = "home";
        if (dynamic_cast<CCalculateRoutePlanCmd*>(pending) != nullptr) kind = "plan";
        if (dynamic_cast<CShowTmcMessageOnMapCmd*>(pending) != nullptr) kind = "traffic";
        // The "last" command is told by exclusion: it is a pending command of none of the three
        // types above. With nothing pending the kind stays empty.
        if (pending != nullptr && kind.empty()) kind = "last";
        EXPECT_EQ(kind, c.pending) << label;
        // The traffic changes' command then picks the navigation view.
        EXPECT_TRUE(map.Called("Continuous(1)")) << label;
    }
}

TEST_F(MapDialogStateTest, EnterFirstPassOnlyQueuesTheSecond) {
    Push(3, 1);
    CountedPtr<CDialogState> state;
    // Index 1 is the map state, directly above the root.
    ASSERT_TRUE(Stack().GetStateAt(1, state));
    probe.ClearRunLog();
    ResetMapViewMode();
    // Called directly rather than by the stack. It reports success, yet nothing has run and the
    // mode is still 3, the value after the reset; pumping then runs the second pass, which
    // switches and records mode 0.
    EXPECT_TRUE(state->Enter());
    EXPECT_TRUE(Ran().empty());
    EXPECT_EQ(GetMapViewMode(), 3);
    Pump();
    EXPECT_EQ(RanOf("Mode"), DialogStateStrings{"ModeSwitch(0)"});
    EXPECT_EQ(GetMapViewMode(), 0);
}

TEST_F(MapDialogStateTest, LeavingThePlainMapViewRemovesTheStatesAboveTheSavedEntry) {
    SetMapViewMode(0);
    Push(3, 506);
    EXPECT_EQ(modeAtSwitch, 1);
    Push(12, 40);
    ASSERT_EQ(Types(), (std::vector<int32_t>{8, 3, 12}));
    CountedPtr<CDialogState> mapState;
    ASSERT_TRUE(Stack().GetStateAt(1, mapState));

    // Without a mode to return to nothing is removed.
    SetMapViewMode(1);
    SetSavedMapState(mapState);
    // The change from view 1 to 0 is what makes use of the saved entry. Here no mode to restore
    // was set, so state 12 stays on top.
    SetMapViewMode(0);
    Pump();
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3, 12}));

    SetMapViewMode(1);
    SetRestoreMapViewMode(0);
    SetSavedMapState(mapState);
    // Now both the saved entry and a mode to restore are set. The change uses up both, leaving an
    // empty handle and the value 3, and after pumping state 12 above the saved map state is gone.
    SetMapViewMode(0);
    EXPECT_FALSE(GetSavedMapState());
    EXPECT_EQ(GetRestoreMapViewMode(), 3);
    EXPECT_EQ(GetMapViewMode(), 0);
    Pump();
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3}));
}

TEST_F(MapDialogStateTest, LeavingBackDuringGuidanceAsksAndItsYesStopsDropsAndGoesToTheRoot) {
    Push(3, 1);
    ASSERT_EQ(GetMapViewMode(), 0);
    // Plan and guidance are set only after the map was entered, so they influence the leaving and
    // not the entry.
    UsePlan(MakePlan({L"A", L"B"}));
    SetGuidance(true);
    probe.ClearRunLog();
    // Going back counts as handled although the state stays: the question is put first, and the
    // stack remains {8, 3}.
    ASSERT_TRUE(Stack().GoBack());
    Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(347));
    EXPECT_EQ(boxes[0].button, T(127));
    // The first button has no command, so choosing it changes nothing; the second one carries the
    // command that really leaves.
    EXPECT_EQ(boxes[0].command, nullptr);
    EXPECT_EQ(boxes[0].secondButton, T(126));
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3}));
    EXPECT_TRUE(map.Called("ShowTarget(none,0)"));

    ASSERT_NE(boxes[0].secondCommand, nullptr);
    // Queues the command by hand, as a press of the second button would.
    Queue(boxes[0].secondCommand);
    Pump();
    EXPECT_EQ(RanOf("DeletePlan"), DialogStateStrings{"DeletePlan(1)"});
    // The switch is a probe here, so the run log and not the stack shows the move to the root.
    EXPECT_EQ(RanOf("Switch(8"), DialogStateStrings{"Switch(8,0)"});
}

TEST_F(MapDialogStateTest, LeavingBackWhileCalculatingAsksUnlessACancelWasRequested) {
    Push(3, 1);
    // Guidance is off in this test; a running calculation alone is enough for the question, which
    // has its own text.
    mapControl->OnRouteCalculationStarted();
    ASSERT_TRUE(Stack().GoBack());
    Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(575));
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3}));

    drawer->Cancel();
    ASSERT_TRUE(Stack().GoBack());
    Pump();
    // Starts at 1 to skip the question from the first attempt. Other boxes may appear, but this
    // question must not be repeated after the cancel, and the map state is left.
    for (size_t i = 1; i < boxes.size(); ++i) EXPECT_NE(boxes[i].text, T(575));
    EXPECT_EQ(Types(), (std::vector<int32_t>{8}));
}

}  // namespace
