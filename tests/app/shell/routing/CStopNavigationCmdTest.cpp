/*
 * Tests the command that ends navigation. With an active route it cancels the route, empties the
 * stored last destination, drops the pending TMC messages, stops a simulation the controller knows
 * of and lets its follow-up run; without a route it leaves the stored destination alone. RunStop()
 * queues the command and processes the queue, and the results are read from the fakes, the
 * settings and the probe.
 */
#include "app/shell/routing/CStopNavigationCmd.h"

#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"

namespace {

class CStopNavigationCmdTest : public ControllerTest {
protected:
    // A destination is stored from the start, so an emptied setting (L"") differs from an
    // untouched one (L"Home").
    SettingsDocumentBodies Bodies() override { return {.userData = "<LastNavDestinationPoint>Home</LastNavDestinationPoint>"}; }
    void SetUp() override {
        ControllerTest::SetUp();
        core = std::make_shared<shelltest::FakeCalculationCore>();
        SetRouteCalculationCore(core);
    }
    void TearDown() override {
        SetRouteCalculationCore(nullptr);
        ControllerTest::TearDown();
    }
    void RunStop(CGUICommand* followUp) {
        CGUICommandHandler::GetInstance()->AddCommand(new CStopNavigationCmd(followUp));
        Process();
    }
    std::shared_ptr<shelltest::FakeCalculationCore> core;
};

TEST_F(CStopNavigationCmdTest, EndsTheRouteForgetsTheDestinationAndTheQuestionsAndStopsTheSimulation) {
    core->routing->routeActive = true;
    fake->simulationRunning = true;
    // These are two separate states: the fake reports a running simulation, and the controller is
    // told that it runs one. With the first alone StopSimulation is not called, as the last test
    // shows.
    controller->SetSimulationRunning(true);
    TmcMessageChangeList changes{shelltest::Change(1, TmcEntryChange::kAnnounced)};
    controller->OnTMCMessagesChanged(&changes);
    ASSERT_EQ(controller->GetPendingTMCMessageCount(), 1u);
    RunStop(probe.Make("FollowUp"));
    // The list holds the argument of each cancel, so this checks both that there was a single call
    // and that it passed false.
    EXPECT_EQ(core->routing->cancels, (std::vector<bool>{false}));
    EXPECT_EQ(Setting(SettingsStore::kUserData, CStopNavigationCmd::kLastDestinationKey), L"");
    EXPECT_EQ(controller->GetPendingTMCMessageCount(), 0u);
    EXPECT_TRUE(fake->Called("StopSimulation"));
    EXPECT_FALSE(controller->IsSimulationRunning());
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"FollowUp"}));
}

TEST_F(CStopNavigationCmdTest, WithoutARouteTheDestinationStaysAndNothingFollows) {
    RunStop(nullptr);
    EXPECT_TRUE(core->routing->cancels.empty());
    EXPECT_EQ(Setting(SettingsStore::kUserData, CStopNavigationCmd::kLastDestinationKey), L"Home");
    EXPECT_FALSE(fake->Called("StopSimulation"));
    EXPECT_TRUE(probe.In(CGUICommandHandler::Queue::Waiting).empty());
}

// The log replayed from start-up is the only position source: ending navigation keeps it.
TEST_F(CStopNavigationCmdTest, AReplayThatNoRouteSimulationStartedKeepsRunning) {
    core->routing->routeActive = true;
    fake->simulationRunning = true;
    RunStop(nullptr);
    EXPECT_EQ(core->routing->cancels, (std::vector<bool>{false}));
    EXPECT_FALSE(fake->Called("StopSimulation"));
    EXPECT_FALSE(controller->IsSimulationRunning());
}

}  // namespace
