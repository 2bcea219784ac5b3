/*
 * Tests a calculation worker from start to end through the controller: the order of its calls to
 * the drawer, the display and the routing core, the stored position, the result status and the map
 * mode command that follows. Calculate() starts a calculation and joins the workers, so the shared
 * log is read when nothing writes to it any more. A test that needs a position calls SetFix()
 * first.
 */
#include "tests/app/shell/routing/CalculationFixture.h"

namespace {

class RouteCalculationThreadTest : public CalculationControllerTest {
protected:
    void SetUp() override {
        CalculationControllerTest::SetUp();
        upper::adjustMapViewCmd.Fill(
            [this](int32_t mode) { return probe.Make("AdjustMapView(" + std::to_string(mode) + ")"); });
    }
    void TearDown() override {
        // The base teardown joins too, but only after the hook would be gone, and a calculation
        // that ends asks for this map mode command.
        controller->JoinRouteCalculationWorkersForTesting();
        upper::adjustMapViewCmd.Clear();
        CalculationControllerTest::TearDown();
    }
    void Calculate() {
        controller->StartRouteCalculation();
        controller->JoinRouteCalculationWorkersForTesting();
    }
    void SetFix(float longitude, float latitude) {
        core->gps->position.longitude = longitude;
        core->gps->position.latitude = latitude;
        core->gps->position.hdop = 1.0f;
        core->gps->hasPosition = true;
    }
};

TEST_F(RouteCalculationThreadTest, WithoutAPositionNothingIsCalculatedAndTheCalculationEnds) {
    Calculate();
    EXPECT_EQ(core->log.Calls(), (std::vector<std::string>{"Drawer.Reset"}));
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
    EXPECT_TRUE(probe.In(CGUICommandHandler::Queue::Waiting).empty());
}

TEST_F(RouteCalculationThreadTest, AFixIsStoredAndTheRouteIsCalculatedWithTheDrawer) {
    SetFix(8.5f, 47.25f);
    Calculate();
    EXPECT_EQ(core->log.Calls(),
              (std::vector<std::string>{"Drawer.Reset", "Drawer.Begin", "Display(1)", "CalculateRoute(drawer)",
                                        "Drawer.ZoomToPosition", "Drawer.Reset", "Drawer.End", "Display(0)"}));
    // Longitude stands first. 8.5 and 47.25 are exact as floats, so the text with six decimals
    // shows no rounding.
    EXPECT_EQ(Setting(SettingsStore::kUserData, L"/Settings/LastGpsPosition"), L"8.500000|47.250000");
    EXPECT_EQ(controller->GetRouteResultStatus(), 8);
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"AdjustMapView(0)"}));
}

TEST_F(RouteCalculationThreadTest, AFailedCalculationDoesNotZoomAndAnActiveRouteIsNotCalculatedAgain) {
    SetFix(8.5f, 47.25f);
    core->routing->calculateStatus = 3;
    Calculate();
    EXPECT_EQ(core->log.Count("Drawer.ZoomToPosition"), 0);
    EXPECT_EQ(controller->GetRouteResultStatus(), 3);
    // Cleared so that the counts below cover the second run alone. That run skips the calculation
    // because a route is active, yet it zooms once although calculateStatus is still 3.
    core->log.Clear();
    core->routing->routeActive = true;
    Calculate();
    EXPECT_EQ(core->log.Count("CalculateRoute(drawer)"), 0);
    EXPECT_EQ(core->log.Count("Drawer.ZoomToPosition"), 1);
}

TEST_F(RouteCalculationThreadTest, ADetourBlocksTheRouteAheadWithTheDrawer) {
    // No fix is set: unlike the plain calculation, the detour goes ahead without a position.
    controller->StartDetourCalculation(250);
    controller->JoinRouteCalculationWorkersForTesting();
    EXPECT_EQ(controller->GetDetourParameter(), 250);
    EXPECT_EQ(core->routing->blocked, (std::vector<int>{250}));
    EXPECT_EQ(core->log.Count("Drawer.ZoomToPosition"), 1);
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"AdjustMapView(0)"}));
}

}  // namespace
