/*
 * Tests what the controller does when a target is reached. The final destination empties the plan;
 * an intermediate one either brings up a question or queues the start of the next leg, depending
 * on a setting. During a simulation the plan is kept and handed to the map again. Message box
 * requests are captured and display updates are named probe commands, so the outcome is read from
 * the plan, the boxes and the queue.
 */
#include "app/shell/routing/CStartRouteCalculationCmd.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"

namespace {

using shelltest::TargetOfKind;

class DestinationArrivalTest : public ControllerTest {
protected:
    SettingsDocumentBodies Bodies() override {
        // The member is passed on as it stands at the time of the call, so a derived fixture can
        // change it first.
        return {.userData = "<LastNavDestinationPoint>Home</LastNavDestinationPoint>", .user = user};
    }
    void SetUp() override {
        ControllerTest::SetUp();
        core = std::make_shared<shelltest::FakeCalculationCore>();
        SetRouteCalculationCore(core);
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
        ASSERT_TRUE(controller->RegisterUpdateCommand(CNavAppController::kEventCurrentRoute, probe.Make("Event7")));
        ASSERT_TRUE(controller->RegisterUpdateCommand(CNavAppController::kEventRoutePlan, probe.Make("Event11")));
        // Runs the two display commands that registration has queued. This is their first run, and
        // the arrival's is the second, hence the 2 expected later; it also keeps them out of the
        // queue counts.
        Process();
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) {
            boxes.push_back(request);
            return probe.Make("Question");
        });
    }
    void TearDown() override {
        controller->JoinRouteCalculationWorkersForTesting();
        upper::messageBoxRequest.Clear();
        SetRouteCalculationCore(nullptr);
        ControllerTest::TearDown();
    }
    // The start commands queued (the command handler's own, not the probe's).
    int32_t QueuedStarts() {
        // The probe lists just its own commands, so the difference is what was queued by others.
        // One waiting command with none from the probe gives 1.
        return CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Waiting) -
               static_cast<int32_t>(probe.In(CGUICommandHandler::Queue::Waiting).size());
    }

    std::string user = "<Navigation><AutoContinueToNextTarget>0</AutoContinueToNextTarget></Navigation>";
    std::shared_ptr<shelltest::FakeCalculationCore> core;
    std::shared_ptr<shelltest::FakePlan> plan = std::make_shared<shelltest::FakePlan>();
    std::vector<upper::MessageBoxRequest> boxes;
};

TEST_F(DestinationArrivalTest, TheFinalDestinationEmptiesPlanAndRoute) {
    plan->targets = {TargetOfKind(2), TargetOfKind(0)};
    controller->OnDestinationReached(true);
    EXPECT_TRUE(plan->targets.empty());
    EXPECT_EQ(Setting(SettingsStore::kUserData, L"/Settings/LastNavDestinationPoint"), L"");
    Process();
    // Both displays were queued at registration; the arrival raises each once more.
    EXPECT_EQ(probe.Runs("Event7"), 2);
    EXPECT_EQ(probe.Runs("Event11"), 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DestinationArrivalTest, WithoutAutoContinueTheQuestionIsAskedOnce) {
    plan->targets = {TargetOfKind(2), TargetOfKind(0), TargetOfKind(0)};
    controller->OnDestinationReached(false);
    // Three targets become two: an intermediate arrival takes one entry off the plan instead of
    // emptying it.
    EXPECT_EQ(plan->targets.size(), 2u);
    ASSERT_EQ(boxes.size(), 1u);
    // The start is not queued yet; it travels with the box as its second follow-up and depends on
    // the answer.
    EXPECT_NE(dynamic_cast<CStartRouteCalculationCmd*>(boxes[0].secondFollowUp), nullptr);
    EXPECT_TRUE(controller->IsContinueQuestionOpen());
}

class AutoContinueArrivalTest : public DestinationArrivalTest {
protected:
    SettingsDocumentBodies Bodies() override {
        // With an empty body the setting is absent, and its default lets the next leg start
        // without a question.
        user.clear();
        return DestinationArrivalTest::Bodies();
    }
};

TEST_F(AutoContinueArrivalTest, AnIntermediateTargetStartsTheNextLeg) {
    plan->targets = {TargetOfKind(2), TargetOfKind(0), TargetOfKind(0)};
    controller->OnDestinationReached(false);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(QueuedStarts(), 1);
}

TEST_F(AutoContinueArrivalTest, DuringASimulationThePlanIsCalculatedAgain) {
    plan->targets = {TargetOfKind(0), TargetOfKind(0)};
    fake->simulationRunning = true;
    // Without a simulation, true would empty the plan; here both targets stay.
    controller->OnDestinationReached(true);
    EXPECT_EQ(plan->targets.size(), 2u);
    controller->JoinRouteCalculationWorkersForTesting();
    // This fixture hands no drawer to the manager, so no plan calculation reaches the core in
    // either form. The SetMapRoutePlan call is what shows that the plan was taken up again.
    EXPECT_EQ(core->log.Count("CalculateRoutePlan(none)") + core->log.Count("CalculateRoutePlan(drawer)"), 0);
    EXPECT_TRUE(fake->Called("SetMapRoutePlan"));
}

}  // namespace
