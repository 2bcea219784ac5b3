/*
 * Tests the command that leads up to a route calculation: the map-mode check, the wait for a GPS
 * fix and the refusal of a plan with too few targets. The upper hooks are filled with lambdas that
 * return named probe commands, and two of them keep the follow-up handed to them, so a test reads
 * the queues by name and sees what was to run next. Start() just queues the command; a test calls
 * Process() when the command is to run.
 */
#include "app/shell/routing/CStartRouteCalculationCmd.h"

#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"

namespace {

using Queue = CGUICommandHandler::Queue;

class CStartRouteCalculationCmdTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        core = std::make_shared<shelltest::FakeCalculationCore>();
        SetRouteCalculationCore(core);
        upper::adjustMapViewCmd.Fill(
            [this](int32_t mode) { return probe.Make("AdjustMapView(" + std::to_string(mode) + ")"); });
        upper::zorvatCheckMapModeBeforeCalculatingCommand.Fill([this](CGUICommand* followUp) {
            checkFollowUps.push_back(followUp);
            return probe.Make("CheckMapMode");
        });
        upper::navCheckGPSSignalRequester.Fill([this](CGUICommand* followUp) {
            gpsFollowUps.push_back(followUp);
            return probe.Make("WaitForGps");
        });
    }
    void TearDown() override {
        // Joined before the hooks are cleared and the core is dropped, as a worker still running
        // could reach for either.
        controller->JoinRouteCalculationWorkersForTesting();
        upper::adjustMapViewCmd.Clear();
        upper::zorvatCheckMapModeBeforeCalculatingCommand.Clear();
        upper::navCheckGPSSignalRequester.Clear();
        SetRouteCalculationCore(nullptr);
        ControllerTest::TearDown();
    }
    CGUICommand* Start() {
        auto* command = new CStartRouteCalculationCmd(false);
        CGUICommandHandler::GetInstance()->AddCommand(command);
        return command;
    }

    std::shared_ptr<shelltest::FakeCalculationCore> core;
    std::vector<CGUICommand*> checkFollowUps;
    std::vector<CGUICommand*> gpsFollowUps;
};

TEST_F(CStartRouteCalculationCmdTest, TheMapModeIsCheckedAtOnceWithTheCalculationModeToFollow) {
    // There is no Process() here: the check has to be waiting before the start command itself has
    // run.
    Start();
    EXPECT_EQ(probe.In(Queue::Waiting), (std::vector<std::string>{"CheckMapMode"}));
    ASSERT_EQ(checkFollowUps.size(), 1u);
    // The command for mode 2 exists but is not waiting to run; it rests in Idle until the check is
    // done.
    EXPECT_EQ(probe.In(Queue::Idle), (std::vector<std::string>{"AdjustMapView(2)"}));
}

TEST_F(CStartRouteCalculationCmdTest, WithoutAFixItWaitsForTheGpsWithANewStartAndGoes) {
    // The coordinates and hdop keep the fake's defaults, so hasPosition alone does not spare the
    // wait.
    core->gps->hasPosition = true;  // a position without a fix
    CGUICommand* command = Start();
    Process();
    EXPECT_EQ(CGUICommandHandler::GetInstance()->FindQueue(command), Queue::None);
    // The new start has queued its own map-mode check.
    EXPECT_EQ(probe.In(Queue::Waiting), (std::vector<std::string>{"CheckMapMode", "WaitForGps"}));
    // The follow-up exists before WaitForGps is made, because the hook receives it as its
    // argument; that is why CheckMapMode stands first above.
    ASSERT_EQ(gpsFollowUps.size(), 1u);
    EXPECT_NE(dynamic_cast<CStartRouteCalculationCmd*>(gpsFollowUps[0]), nullptr);
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
}

TEST_F(CStartRouteCalculationCmdTest, WithFewerThanTwoTargetsNothingStartsAndTheCommandGoes) {
    // Opened beforehand so that the last check shows that a refused start leaves the question
    // open.
    controller->SetContinueQuestionOpen(true);
    CGUICommand* command = Start();
    Process();
    EXPECT_EQ(CGUICommandHandler::GetInstance()->FindQueue(command), Queue::None);
    EXPECT_EQ(controller->GetRouteCalculationWorkerCount(), 0u);
    EXPECT_TRUE(controller->IsContinueQuestionOpen());
}

}  // namespace
