/*
 * Runs the start of a route simulation against a fake engine and a plan of two targets, then
 * checks the call log, the message boxes and the controller's running flag. The settings document
 * sets a length limit of 5000, which the engine also receives as the argument of its start call.
 * Some tests go through the command queue and others call the controller directly. Either way the
 * calculation workers are joined before anything is checked, because the log is filled from them.
 */
#include "app/shell/routing/CStartRouteSimulationCmd.h"
#include "tests/app/shell/routing/CalculationFixture.h"

namespace {

using shelltest::TargetOfKind;

class RouteSimulationTest : public CalculationControllerTest {
protected:
    SettingsDocumentBodies Bodies() override { return {.application = "<Simulation><MaxDist>5000</MaxDist></Simulation>"}; }
    void SetUp() override {
        CalculationControllerTest::SetUp();
        // The fixture keeps its own pointer to this plan, so a length set later in a test body is
        // what the controller reads.
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
        plan->targets = {TargetOfKind(0), TargetOfKind(0)};
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) {
            boxes.push_back(request);
            return probe.Make("MessageBox");
        });
    }
    void TearDown() override {
        // Joined before the hook is cleared: the hook captures this fixture, and a worker may
        // still want to show a message.
        controller->JoinRouteCalculationWorkersForTesting();
        upper::messageBoxRequest.Clear();
        CalculationControllerTest::TearDown();
    }
    void RunCommand() {
        CGUICommandHandler::GetInstance()->AddCommand(new CStartRouteSimulationCmd());
        Process();
        controller->JoinRouteCalculationWorkersForTesting();
    }

    std::shared_ptr<shelltest::FakePlan> plan = std::make_shared<shelltest::FakePlan>();
    std::vector<upper::MessageBoxRequest> boxes;
};

TEST_F(RouteSimulationTest, AShortPlanIsSimulatedUpToTheLimit) {
    plan->totalLength = 5000;
    RunCommand();
    EXPECT_EQ(core->log.Count("StartSimulation(5000)"), 1);
    EXPECT_TRUE(controller->IsSimulationRunning());
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
}

TEST_F(RouteSimulationTest, APlanBeyondTheLimitIsNotSimulated) {
    // One above the limit. 5000 itself still starts in the test before, so the limit is inclusive.
    plan->totalLength = 5001;
    RunCommand();
    EXPECT_EQ(core->log.Count("StartSimulation(5000)"), 0);
    EXPECT_EQ(controller->GetRouteCalculationWorkerCount(), 0u);
}

TEST_F(RouteSimulationTest, AFailedStartShowsItsMessageAndStopsTheSimulation) {
    core->routing->simulationStarts = false;
    fake->simulationRunning = true;
    controller->StartRouteSimulation();
    controller->JoinRouteCalculationWorkersForTesting();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(fake->Called("StopSimulation"));
    EXPECT_FALSE(controller->IsSimulationRunning());
}

TEST_F(RouteSimulationTest, ASimulationRunningWhenAPlanCalculationEndsIsRestarted) {
    controller->SetSimulationRunning(true);
    controller->StartRoutePlanCalculation();
    controller->JoinRouteCalculationWorkersForTesting();
    const std::vector<std::string> calls = core->log.Calls();
    const auto plan = std::find(calls.begin(), calls.end(), "CalculateRoutePlan(drawer)");
    const auto simulation = std::find(calls.begin(), calls.end(), "StartSimulation(5000)");
    ASSERT_NE(simulation, calls.end());
    // Also fails when the plan calculation was never logged, since its iterator is then the end
    // and not before the simulation.
    EXPECT_LT(plan, simulation);
    EXPECT_TRUE(controller->IsSimulationRunning());
}

}  // namespace
