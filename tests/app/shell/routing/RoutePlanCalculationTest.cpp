/*
 * Tests the calculation of a whole route plan and its recalculation through the controller. The
 * targets decide the way: a single one is just handed to the map, a plan from the position (kind
 * 2) is first tried as a route if there is a fix and otherwise calculated as a whole, and a plan
 * whose legs have routes is shown without a worker. RecalculationTest extends the first fixture
 * with a map mode and the dialog state, on which a recalculation depends.
 */
#include "app/shell/states/CDialogStateStack.h"
#include "tests/app/shell/routing/CalculationFixture.h"

namespace {

using shelltest::TargetOfKind;

class RoutePlanCalculationTest : public CalculationControllerTest {
protected:
    void SetUp() override {
        CalculationControllerTest::SetUp();
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
        upper::showRoutePlanCmd.Fill([this] { return probe.Make("ShowRoutePlan"); });
    }
    void TearDown() override {
        // Joined here as well, since the base teardown would do so only after the hook is cleared.
        controller->JoinRouteCalculationWorkersForTesting();
        upper::showRoutePlanCmd.Clear();
        CalculationControllerTest::TearDown();
    }
    void Calculate() {
        controller->StartRoutePlanCalculation();
        controller->JoinRouteCalculationWorkersForTesting();
    }
    std::vector<std::string> Calculations() {
        std::vector<std::string> calls;
        for (const std::string& call : core->log.Calls()) {
            // rfind from position 0 can match just at the start, so it tests for a prefix:
            // CalculateRoute(drawer) is kept, Drawer.Begin is not. The order of the log is
            // preserved.
            if (call.rfind("Calculate", 0) == 0) calls.push_back(call);
        }
        return calls;
    }

    std::shared_ptr<shelltest::FakePlan> plan = std::make_shared<shelltest::FakePlan>();
};

TEST_F(RoutePlanCalculationTest, OneTargetIsHandedToTheMapButNotCalculated) {
    // A leg needs two targets, so there is nothing to calculate here.
    plan->targets = {TargetOfKind(0)};
    Calculate();
    EXPECT_TRUE(fake->Called("SetMapRoutePlan"));
    EXPECT_TRUE(Calculations().empty());
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
}

TEST_F(RoutePlanCalculationTest, FromThePositionWithoutAFixTheWholePlanIsCalculated) {
    // Kind 2 is the position and kind 0 an ordinary target. The fake GPS is left without a
    // position, so the route calculation is not tried first.
    plan->targets = {TargetOfKind(2), TargetOfKind(0)};
    Calculate();
    EXPECT_EQ(Calculations(), (std::vector<std::string>{"CalculateRoutePlan(drawer)"}));
    EXPECT_EQ(controller->GetRouteResultStatus(), 8);
    EXPECT_EQ(core->log.Count("Drawer.End"), 1);
}

TEST_F(RoutePlanCalculationTest, StatusTwoFromThePositionFallsBackToTheWholePlan) {
    plan->targets = {TargetOfKind(2), TargetOfKind(0)};
    core->gps->hasPosition = true;
    core->gps->position.longitude = 8.5f;
    core->gps->position.latitude = 47.25f;
    core->gps->position.hdop = 1.0f;
    // The fix sends the plan to CalculateRoute first; its status 2 then brings on the second call,
    // for the whole plan.
    core->routing->calculateStatus = 2;
    Calculate();
    EXPECT_EQ(Calculations(), (std::vector<std::string>{"CalculateRoute(drawer)", "CalculateRoutePlan(drawer)"}));
}

TEST_F(RoutePlanCalculationTest, AHomePlaceholderWithoutAHomeTargetCalculatesAndShowsNothing) {
    // Kind 1 stands for the home target. None is stored, so the placeholder cannot be filled, and
    // the plan is not even handed to the map.
    plan->targets = {TargetOfKind(2), TargetOfKind(1)};
    Calculate();
    EXPECT_TRUE(Calculations().empty());
    EXPECT_FALSE(fake->Called("SetMapRoutePlan"));
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
}

TEST_F(RoutePlanCalculationTest, APlanWhoseLegsHaveRoutesIsOnlyShown) {
    plan->targets = {TargetOfKind(0), TargetOfKind(0)};
    plan->lengthAfterCurrent = 1200;
    // Called directly instead of through Calculate(): after a join the worker count would be 0 in
    // any case and prove nothing.
    controller->StartRoutePlanCalculation();
    EXPECT_EQ(controller->GetRouteCalculationWorkerCount(), 0u);
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"ShowRoutePlan"}));
}

}  // namespace

namespace {

class RecalculationTest : public RoutePlanCalculationTest {
protected:
    void SetUp() override {
        RoutePlanCalculationTest::SetUp();
        // The member is read at each call, so a test can set the mode after SetUp.
        upper::adjustMapViewGetMapMode.Fill([this] { return mapMode; });
        upper::adjustMapViewCmd.Fill([this](int32_t mode) { return probe.Make("Adjust(" + std::to_string(mode) + ")"); });
        upper::routePlanCalculationCmd.Fill([this](int32_t flag) { return probe.Make("Plan(" + std::to_string(flag) + ")"); });
        plan->targets = {TargetOfKind(0), TargetOfKind(0)};
    }
    void TearDown() override {
        upper::adjustMapViewGetMapMode.Clear();
        upper::adjustMapViewCmd.Clear();
        upper::routePlanCalculationCmd.Clear();
        // The state stack is a singleton; without the release the type set by one test would still
        // be there in the next.
        CDialogStateStack::ReleaseInstance();
        RoutePlanCalculationTest::TearDown();
    }
    int32_t mapMode = 0;
};

TEST_F(RecalculationTest, OutsideTheMapAndWithoutARouteNothingHappens) {
    // Type 11 stands for a dialog outside the map; the two tests below use 3 for the map.
    CDialogStateStack::GetInstance()->SetCurrentType(11);
    controller->StartRecalculation();
    EXPECT_TRUE(probe.In(CGUICommandHandler::Queue::Waiting).empty());
    EXPECT_EQ(controller->GetRouteCalculationWorkerCount(), 0u);
}

TEST_F(RecalculationTest, InCalculationModeThePlanIsCalculatedAgainFromItsStart) {
    CDialogStateStack::GetInstance()->SetCurrentType(3);
    // Mode 2 is the calculation mode, so no switch is needed and the calculation starts at once.
    mapMode = 2;
    controller->StartRecalculation();
    controller->JoinRouteCalculationWorkersForTesting();
    // The plan is put back to its start once. As both targets are of kind 0, it is then calculated
    // as a whole.
    EXPECT_EQ(plan->resets, 1);
    EXPECT_EQ(Calculations(), (std::vector<std::string>{"CalculateRoutePlan(drawer)"}));
}

TEST_F(RecalculationTest, InAnotherModeTheMapSwitchesFirstAndTheStartFollows) {
    CDialogStateStack::GetInstance()->SetCurrentType(3);
    // mapMode is still 0, so the switch to mode 2 has to come first. Nothing is processed here,
    // which leaves the commands in the queue in the order they are meant to run.
    controller->StartRecalculation();
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"Adjust(2)", "Plan(1)"}));
    // The start command is queued last (not a probe command).
    EXPECT_EQ(CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Waiting), 3);
}

}  // namespace
