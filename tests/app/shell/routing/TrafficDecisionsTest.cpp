/*
 * Follows traffic message changes from the controller's notification to the recalculation worker.
 * Depending on the traffic manager's mode, a change is put on a pending list and a question is
 * raised, or a recalculation is queued straight away. The fixture replaces the map commands with
 * named probes, so the waiting queue can be compared as a list of names, while the engine's side
 * is read from the core's call log. Tests that start a worker join it before they read the
 * finished log. The last tests hold the worker at the traffic manager's gate to fix the order of
 * overlapping starts and of the shutdown.
 */
#include <algorithm>

#include "app/shell/routing/CTMCRecalculationCmd.h"
#include "app/shell/routing/CalculationLock.h"
#include "app/shell/states/CDialogStateStack.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"

namespace {

using shelltest::Change;
using shelltest::FakeCalculationCore;
using shelltest::FakeTrafficMessage;
using Queue = CGUICommandHandler::Queue;

class TrafficDecisionsTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        core = std::make_shared<FakeCalculationCore>();
        SetRouteCalculationCore(core);
        // The drawer writes to the core's log by reference, so the core must be created first. The
        // fixture's own pointer keeps it alive throughout TearDown.
        manager->SetRouteCalculationDrawer(std::make_unique<shelltest::FakeCalculationDrawer>(core->log));
        upper::adjustMapViewCmd.Fill(
            [this](int32_t mode) { return probe.Make("AdjustMapView(" + std::to_string(mode) + ")"); });
        upper::adjustMapViewGetMapMode.Fill([this] { return mapMode; });
        upper::zorvatCheckMapModeBeforeCalculatingCommand.Fill([this](CGUICommand* followUp) {
            followUps.push_back(followUp);
            return probe.Make("CheckMapMode");
        });
        ASSERT_TRUE(controller->RegisterUpdateCommand(CNavAppController::kEventTmcDecision, probe.Make("Event18")));
        // Tests begin in the map dialog, where a running question sequence is not asked about
        // again. A test for another dialog changes the type itself.
        CDialogStateStack::GetInstance()->SetCurrentType(CNavAppController::kMapStateType);
    }
    void TearDown() override {
        // Comes first, because a worker still running could use the core and the hooks that are
        // taken away below.
        controller->JoinRouteCalculationWorkersForTesting();
        upper::adjustMapViewCmd.Clear();
        upper::adjustMapViewGetMapMode.Clear();
        upper::zorvatCheckMapModeBeforeCalculatingCommand.Clear();
        SetRouteCalculationCore(nullptr);
        CDialogStateStack::ReleaseInstance();
        ControllerTest::TearDown();
    }

    // The controller gets the address of a local list, which is gone after the call.
    void Changed(TmcMessageChangeList changes) { controller->OnTMCMessagesChanged(&changes); }
    std::vector<std::string> Waiting() const { return probe.In(Queue::Waiting); }
    // The queued commands that are not the probe's: the recalculation commands.
    int32_t QueuedRecalculations() {
        // The probe lists only its own commands, so the rest of the queue is counted by
        // difference. With "AdjustMapView(2)" and one recalculation waiting, that is 2 - 1 = 1.
        return CGUICommandHandler::GetInstance()->GetQueueLength(Queue::Waiting) - static_cast<int32_t>(Waiting().size());
    }
    // Empties the list while reading it, so the next announced message counts as the first again.
    std::vector<int32_t> PendingIds() {
        std::vector<int32_t> ids;
        int32_t id = 0;
        while (controller->PopPendingTMCMessage(id)) ids.push_back(id);
        return ids;
    }

    std::shared_ptr<FakeCalculationCore> core;
    int32_t mapMode = 0;
    std::vector<CGUICommand*> followUps;
};

TEST_F(TrafficDecisionsTest, AskModeAnnouncesOnlyTheFirstMessageOfAnEmptyListAndAsksOnce) {
    Changed({Change(11, TmcEntryChange::kAnnounced), Change(12, TmcEntryChange::kDropped)});
    Changed({Change(13, TmcEntryChange::kAnnounced)});
    // Message 11 meets an empty list and is announced. Message 12 was dropped and makes no sound
    // but is listed all the same, and 13 finds the list filled.
    EXPECT_EQ(core->log.Count("Sound(3)"), 1);
    // The map dialog is current: the question is raised once while the sequence runs.
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"Event18"}));
    EXPECT_EQ(QueuedRecalculations(), 0);
    EXPECT_EQ(PendingIds(), (std::vector<int32_t>{11, 12, 13}));
    // Emptied, the next message is announced again.
    Changed({Change(14, TmcEntryChange::kAnnounced)});
    EXPECT_EQ(core->log.Count("Sound(3)"), 2);
}

TEST_F(TrafficDecisionsTest, OutsideTheMapDialogEveryChangeAsksAgain) {
    CDialogStateStack::GetInstance()->SetCurrentType(11);
    Changed({Change(11, TmcEntryChange::kAnnounced)});
    Process();
    Changed({Change(12, TmcEntryChange::kAnnounced)});
    // Only the first question has been processed, so those already run and those still waiting are
    // added: 1 + 1 = 2.
    EXPECT_EQ(probe.Runs("Event18") + static_cast<int>(Waiting().size()), 2);
}

TEST_F(TrafficDecisionsTest, AskModeAvoidsAChangedMessageAndRecalculatesWhenNothingIsPending) {
    core->traffic->avoidAffectsRoute = true;
    Changed({Change(21, TmcEntryChange::kChanged)});
    // The whole log is compared, so this also shows that a changed message is avoided without a
    // sound.
    EXPECT_EQ(core->log.Calls(), (std::vector<std::string>{"Avoid(21)"}));
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"AdjustMapView(2)"}));
    EXPECT_EQ(QueuedRecalculations(), 1);
}

TEST_F(TrafficDecisionsTest, AutomaticModeQueuesExactlyOneRecalculationForChangesOnTheRoute) {
    core->traffic->mode = CNavAppController::kTmcAutomatic;
    Changed({Change(31, TmcEntryChange::kAnnounced), Change(32, TmcEntryChange::kChanged),
             Change(33, TmcEntryChange::kAnnounced, false)});
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"AdjustMapView(2)"}));
    EXPECT_EQ(QueuedRecalculations(), 1);
    EXPECT_EQ(core->log.Count("Sound(3)"), 0);
    // Off the route only: nothing.
    Changed({Change(34, TmcEntryChange::kAnnounced, false)});
    // Still the one from before: nothing was processed in between, so a further one would make
    // this 2.
    EXPECT_EQ(QueuedRecalculations(), 1);
}

TEST_F(TrafficDecisionsTest, AMapInAnotherModeIsCheckedBeforeTheRecalculation) {
    core->traffic->mode = CNavAppController::kTmcAutomatic;
    mapMode = 1;
    Changed({Change(41, TmcEntryChange::kAnnounced)});
    // With a map mode other than 0, the check command takes the place of the view change and
    // carries the recalculation as its follow-up.
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"CheckMapMode"}));
    ASSERT_EQ(followUps.size(), 1u);
    EXPECT_NE(dynamic_cast<CTMCRecalculationCmd*>(followUps[0]), nullptr);
}

TEST_F(TrafficDecisionsTest, UnknownMessageHandlesAndAMissingListAreSkipped) {
    Changed({TmcEntryChange{TmcMessageRef(), TmcEntryChange::kAnnounced}, TmcEntryChange{TmcMessageRef(), 1}});
    controller->OnTMCMessagesChanged(nullptr);
    EXPECT_TRUE(core->log.Calls().empty());
    EXPECT_EQ(controller->GetPendingTMCMessageCount(), 0u);
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(TrafficDecisionsTest, TogglingTwiceLeavesTheListAsItWas) {
    controller->ToggleTMCMessageDecision(5);
    controller->ToggleTMCMessageDecision(6);
    controller->ToggleTMCMessageDecision(5);
    // The second toggle of 5 removes it again: {5}, {5, 6}, {6}.
    EXPECT_EQ(controller->GetToggledTMCMessages(), (std::vector<int32_t>{6}));
    EXPECT_FALSE(controller->IsTMCMessageDecisionToggled(5));
    EXPECT_TRUE(controller->IsTMCMessageDecisionToggled(6));
}

TEST_F(TrafficDecisionsTest, AnsweringTheLastMessageWithoutTogglesDoesNotRecalculate) {
    Changed({Change(51, TmcEntryChange::kAnnounced), Change(52, TmcEntryChange::kAnnounced)});
    // Runs the first question, so an "Event18" found waiting further down is a new one.
    Process();
    int32_t id = 0;
    ASSERT_TRUE(controller->PopPendingTMCMessage(id));
    // One is left: the next one is asked.
    controller->ApplyPendingTMCDecisions();
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"Event18"}));
    Process();
    ASSERT_TRUE(controller->PopPendingTMCMessage(id));
    controller->ApplyPendingTMCDecisions();
    // The pending list is empty now, but no decision was toggled, so there is nothing to
    // recalculate for.
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(QueuedRecalculations(), 0);
    // The sequence is over: a new message is asked about again.
    Changed({Change(53, TmcEntryChange::kAnnounced)});
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"Event18"}));
}

TEST_F(TrafficDecisionsTest, TogglesFlipEachMessageAndRecalculate) {
    core->traffic->messages[5] = TmcMessageRef(new FakeTrafficMessage(5, true, 1));
    core->traffic->messages[6] = TmcMessageRef(new FakeTrafficMessage(6, true, 0));
    controller->ToggleTMCMessageDecision(5);
    controller->ToggleTMCMessageDecision(7);  // gone meanwhile
    controller->ToggleTMCMessageDecision(6);
    controller->ApplyPendingTMCDecisions();
    // Avoid kind 1 is released and kind 0 is avoided, in the order in which they were toggled.
    // Message 7 is not known to the traffic manager and leaves no trace.
    EXPECT_EQ(core->log.Calls(), (std::vector<std::string>{"Release(5)", "Avoid(6)"}));
    EXPECT_TRUE(controller->GetToggledTMCMessages().empty());
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"AdjustMapView(2)"}));
    EXPECT_EQ(QueuedRecalculations(), 1);
    // The first pass has emptied the toggled list, so a second one has nothing to apply and
    // reports false.
    EXPECT_FALSE(controller->ApplyTMCMessageDecisions());
}

TEST_F(TrafficDecisionsTest, ClearingEmptiesThePendingList) {
    Changed({Change(61, TmcEntryChange::kAnnounced), Change(62, TmcEntryChange::kAnnounced)});
    controller->ClearPendingTMCMessages();
    EXPECT_TRUE(PendingIds().empty());
}

// The recalculation command starts the worker, which runs the drawer around the traffic
// manager's recalculation and ends the calculation state.
TEST_F(TrafficDecisionsTest, TheRecalculationCommandRunsTheWorkerAndGoes) {
    core->traffic->mode = CNavAppController::kTmcAutomatic;
    Changed({Change(71, TmcEntryChange::kAnnounced)});
    Process();
    // Processing the queue only starts the worker. Without the join the log could be read halfway
    // through.
    controller->JoinRouteCalculationWorkersForTesting();
    EXPECT_EQ(core->log.Calls(),
              (std::vector<std::string>{"Drawer.Begin", "Drawer.ShowPlanArea", "Display(1)", "Drawer.SetLeg(none,none)",
                                        "Recalculate", "Drawer.ZoomToPosition", "Drawer.Reset", "Drawer.End",
                                        "Display(0)", "RedrawMap"}));
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
    // Queued by the end of the calculation and not yet run, as the queue was processed only before
    // that.
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"AdjustMapView(0)"}));
    EXPECT_EQ(QueuedRecalculations(), 0);
}

TEST_F(TrafficDecisionsTest, WithoutATrafficManagerTheWorkerOnlyEndsTheCalculation) {
    core->hasTraffic = false;
    {
        // Held, so the worker cannot have ended the calculation before it is looked at.
        RecursiveLockGuard held(CalculationLock());
        // The guard is recursive, so the start could take the same lock again on this thread,
        // while the worker has to wait for it.
        controller->StartTMCRecalculation();
        EXPECT_TRUE(manager->IsRouteCalculationRunning());
    }
    // Must stay outside the block above: joining with the lock held would wait for a worker that
    // is itself waiting for the lock.
    controller->JoinRouteCalculationWorkersForTesting();
    EXPECT_EQ(core->log.Count("Recalculate"), 0);
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
}

TEST_F(TrafficDecisionsTest, TwoStartsInQuickSuccessionRunOneAfterTheOther) {
    core->traffic->CloseGate();
    controller->StartTMCRecalculation();
    // Makes sure that the first worker is inside the recalculation before the second start, so the
    // two really overlap.
    ASSERT_TRUE(core->traffic->WaitEntered());
    controller->StartTMCRecalculation();
    EXPECT_EQ(controller->GetRouteCalculationWorkerCount(), 2u);
    core->traffic->OpenGate();
    controller->JoinRouteCalculationWorkersForTesting();
    std::vector<std::string> steps;
    for (const std::string& call : core->log.Calls()) {
        if (call == "Recalculate" || call == "Drawer.Begin" || call == "Drawer.End") steps.push_back(call);
    }
    // Each Begin is followed by its own End before the next Begin, so the second worker waited for
    // the first to finish completely.
    EXPECT_EQ(steps, (std::vector<std::string>{"Drawer.Begin", "Recalculate", "Drawer.End", "Drawer.Begin",
                                               "Recalculate", "Drawer.End"}));
    EXPECT_EQ(controller->GetRouteCalculationWorkerCount(), 0u);
}

TEST_F(TrafficDecisionsTest, ShutDownCancelsAndJoinsARunningWorkerBeforeTheCoreCloses) {
    // Writes to the same log as the drawer, which makes the two sides comparable by position.
    fake->onCloseMap = [this] { core->log.Add("CloseMap"); };
    core->traffic->CloseGate();
    controller->StartTMCRecalculation();
    ASSERT_TRUE(core->traffic->WaitEntered());
    // The gate is never opened, so the worker gets out through the cancellation and not through a
    // normal end.
    controller->Shutdown();
    const std::vector<std::string> calls = core->log.Calls();
    const auto at = [&calls](const std::string& call) {
        // Gives the position of the first such call, or the size of the log if there is none; the
        // assertion below relies on that.
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    ASSERT_LT(at("RecalculationCancelled"), static_cast<long>(calls.size()));
    EXPECT_LT(at("Drawer.End"), at("CloseMap"));
    EXPECT_EQ(controller->GetRouteCalculationWorkerCount(), 0u);
}

}  // namespace
