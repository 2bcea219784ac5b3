/*
 * Tests the command that replaces the route plan with the current position and the last target and
 * then has it calculated. Each test queues the command through Run(), which processes the queue
 * and joins the calculation workers, so the fake plan is read when no worker uses it any more. The
 * plan starts with one target of kind 0, which tells a replaced plan (two targets) from an
 * untouched one (still one).
 */
#include "app/shell/routing/CNavigateToLastTargetCmd.h"

#include "app/shell/controller/CDemoIdleTimer.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"

namespace {

class CNavigateToLastTargetCmdTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        core = std::make_shared<shelltest::FakeCalculationCore>();
        SetRouteCalculationCore(core);
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
        plan->targets = {shelltest::TargetOfKind(0)};
    }
    void TearDown() override {
        // The join comes before the core is taken away, since a calculation still running could
        // use it.
        controller->JoinRouteCalculationWorkersForTesting();
        SetRouteCalculationCore(nullptr);
        CDemoIdleTimer::ReleaseInstance();
        ControllerTest::TearDown();
    }
    CGUICommand* Run() {
        auto* command = new CNavigateToLastTargetCmd();
        CGUICommandHandler::GetInstance()->AddCommand(command);
        Process();
        controller->JoinRouteCalculationWorkersForTesting();
        return command;
    }
    std::shared_ptr<shelltest::FakeCalculationCore> core;
    std::shared_ptr<shelltest::FakePlan> plan = std::make_shared<shelltest::FakePlan>();
};

TEST_F(CNavigateToLastTargetCmdTest, ThePlanBecomesThePositionAndTheLastTargetAndIsCalculated) {
    ITargetPtr berlin = MakeFakeTarget();
    berlin->SetName(L"Berlin");
    ASSERT_TRUE(controller->SetLastTarget(berlin));
    CGUICommand* command = Run();
    ASSERT_EQ(plan->targets.size(), 2u);
    EXPECT_EQ(plan->targets[0]->GetKind(), CNavigateToLastTargetCmd::kPositionTarget);
    EXPECT_EQ(std::wstring(plan->targets[1]->GetName()), L"Berlin");
    EXPECT_TRUE(fake->Called("SetMapRoutePlan"));
    // Queue::None means that the handler holds the command in none of its queues any more.
    EXPECT_EQ(CGUICommandHandler::GetInstance()->FindQueue(command), CGUICommandHandler::Queue::None);
}

TEST_F(CNavigateToLastTargetCmdTest, WithoutALastTargetThePlanStaysAndTheCommandGoes) {
    CGUICommand* command = Run();
    EXPECT_EQ(plan->targets.size(), 1u);
    EXPECT_EQ(CGUICommandHandler::GetInstance()->FindQueue(command), CGUICommandHandler::Queue::None);
}

}  // namespace
