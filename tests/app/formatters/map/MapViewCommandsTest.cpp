/*
 * Runs the map view commands against a recording map and compares the calls they make, in exact
 * order, with a list. A test first puts settings, guidance, a plan or a position in place through
 * the fixture, then hands a freshly allocated command to the handler and reads map.calls. The log
 * is emptied before a command runs through RunAndCheckGone, so an expected list holds that
 * command's calls alone. State that the log does not show, such as the view mode, the current
 * route and the message boxes, is checked separately.
 */
#include "app/formatters/map/MapViewCommands.h"

#include <gtest/gtest.h>

#include "app/formatters/map/MapViewMode.h"
#include "tests/app/formatters/map/MapTestKit.h"

namespace {

using Calls = std::vector<std::string>;

class MapViewCommandsTest : public maptest::MapKitTest {
protected:
    // Runs the command with a clean call log; whether it left the handler.
    bool RunAndCheckGone(CGUICommand* command) {
        map.calls.clear();
        Run(command);
        // The pointer is not dereferenced in this method, since a command that has left the
        // handler may no longer exist.
        return !IsHeld(command);
    }
};

TEST_F(MapViewCommandsTest, NavigationViewTakesTheStandardViewAndTheLookOfItsDimension) {
    struct Case {
        std::string display;
        std::string user;
        // The calls between Continuous(1) and Redraw(0); those two are the same for each case and
        // are added in the loop.
        Calls look;
    };
    // StandardView 1 gives 3D(1) and Orientation(2). With 0 or no key the view is flat and the
    // orientation follows the user setting: 1 gives Orientation(1), 0 gives Orientation(2).
    // Tracking is 1 when the AutoZoom key of the same dimension is 0 and otherwise 2, so the third
    // row, which has no such key, expects Tracking(2).
    const Case cases[] = {
        // 3-D ignores the orientation setting; automatic zoom from the 3-D key.
        {"<StandardView>1</StandardView><StreetNames3D>1</StreetNames3D>",
         "<Map><Orientation>1</Orientation></Map><AutoZoom><AutoZoom3D>1</AutoZoom3D></AutoZoom>",
         {"3D(1)", "Orientation(2)", "StreetNames(1)", "Tracking(2)"}},
        {"<StandardView>1</StandardView>", "<AutoZoom><AutoZoom3D>0</AutoZoom3D></AutoZoom>",
         {"3D(1)", "Orientation(2)", "StreetNames(0)", "Tracking(1)"}},
        {"<StandardView>0</StandardView><StreetNames2D>1</StreetNames2D>", "<Map><Orientation>1</Orientation></Map>",
         {"3D(0)", "Orientation(1)", "StreetNames(1)", "Tracking(2)"}},
        {"", "<Map><Orientation>0</Orientation></Map><AutoZoom><AutoZoom2D>0</AutoZoom2D></AutoZoom>",
         {"3D(0)", "Orientation(2)", "StreetNames(0)", "Tracking(1)"}},
    };
    for (const Case& c : cases) {
        LoadUserSettings(c.display, c.user);
        ASSERT_TRUE(RunAndCheckGone(new CAdjustMapViewCmd(0)));
        Calls expected = {"Continuous(1)"};
        expected.insert(expected.end(), c.look.begin(), c.look.end());
        expected.push_back("Redraw(0)");
        // The whole vectors are compared, so an extra call or a changed order fails as well.
        EXPECT_EQ(map.calls, expected) << c.display << c.user;
        EXPECT_EQ(GetMapViewMode(), 0);
    }
}

TEST_F(MapViewCommandsTest, NavigationViewWithoutGuidanceClearsTheCurrentRouteAndSetsTheVolumeMode) {
    LoadUserSettings("", "<Sound><SpeedDependent>3</SpeedDependent></Sound>");
    controller->SetCurrentRoute(std::make_shared<RouteResult>(RouteResult::kRouteAvailable));
    // Route and lane info are both switched on first, so the checks after the command see a change
    // and not the initial state.
    mapControl->SetLaneInfoVisible(true);
    Run(new CAdjustMapViewCmd(0));
    std::shared_ptr<RouteResult> route;
    // A false return and an empty pointer both count as having no route.
    EXPECT_FALSE(controller->GetCurrentRoute(route) && route);
    EXPECT_FALSE(mapControl->IsLaneInfoVisible());
    // The setting 3 must arrive as one call with true; a second call would lengthen the vector and
    // fail the comparison.
    EXPECT_EQ(mapEngine.speedDependent, std::vector<bool>{true});

    // During guidance the route stays.
    SetGuidance(true);
    auto kept = std::make_shared<RouteResult>(RouteResult::kRouteAvailable);
    controller->SetCurrentRoute(kept);
    Run(new CAdjustMapViewCmd(0));
    ASSERT_TRUE(controller->GetCurrentRoute(route));
    // Compares pointers, so the controller must still hold this very object and not an equal one.
    EXPECT_EQ(route, kept);
}

TEST_F(MapViewCommandsTest, PlainMapAndMapWithoutRoute) {
    // Mode 1 keeps the continuous drawing while guidance runs.
    SetGuidance(true);
    ASSERT_TRUE(RunAndCheckGone(new CAdjustMapViewCmd(1)));
    EXPECT_EQ(map.calls, (Calls{"Orientation(1)", "Tracking(0)", "3D(0)", "StreetNames(0)", "Redraw(0)"}));
    EXPECT_EQ(GetMapViewMode(), 1);
    SetGuidance(false);
    ASSERT_TRUE(RunAndCheckGone(new CAdjustMapViewCmd(1)));
    // Without guidance the same command begins by switching continuous drawing off, a call that is
    // absent from the list above.
    EXPECT_EQ(map.calls.front(), "Continuous(0)");

    // Mode 2 clears the mark and asks for no frame.
    ASSERT_TRUE(RunAndCheckGone(new CAdjustMapViewCmd(2)));
    EXPECT_EQ(map.calls, (Calls{"ShowTarget(none,0)", "Orientation(1)", "Tracking(0)", "3D(0)"}));
    EXPECT_EQ(GetMapViewMode(), 2);

    // An unknown mode still lets the command finish, but it makes no map call and keeps the stored
    // mode. The 2 expected below is left over from the step before, so these steps depend on their
    // order.
    ASSERT_TRUE(RunAndCheckGone(new CAdjustMapViewCmd(7)));
    EXPECT_TRUE(map.calls.empty());
    EXPECT_EQ(GetMapViewMode(), 2);
}

TEST_F(MapViewCommandsTest, ToggleTwiceReturnsToTheFirstViewAndLeavesTheSetting) {
    LoadUserSettings("<StandardView>0</StandardView>");
    ASSERT_TRUE(RunAndCheckGone(new CToggle3DViewCmd()));
    EXPECT_TRUE(map.threeD);
    // The look of the 3-D view comes first and already begins with 3D(1), which is why that call
    // appears twice. Tracking is 2 because no AutoZoom key is set.
    EXPECT_EQ(map.calls, (Calls{"3D(1)", "Orientation(2)", "StreetNames(0)", "Tracking(2)", "3D(1)", "Redraw(0)"}));
    Run(new CToggle3DViewCmd());
    EXPECT_FALSE(map.threeD);
    // The view is already flat here, so a plain toggle would turn it to 3-D; with false it has to
    // stay flat.
    Run(new CToggle3DViewCmd(false));
    EXPECT_FALSE(map.threeD);
    // Starts at the opposite of the expected value, so the last check passes only if the read
    // really wrote the setting.
    bool standard = true;
    ASSERT_TRUE(store->GetBool(SettingsStore::kUserSettings, L"/Settings/Display/StandardView", standard));
    EXPECT_FALSE(standard);
}

TEST_F(MapViewCommandsTest, CentreOnThePositionOnlyWithOne) {
    NoPosition();
    ASSERT_TRUE(RunAndCheckGone(new CCenterOnGpsPositionCmd()));
    // Without a position the command finishes and leaves the map alone, with not even a redraw.
    EXPECT_TRUE(map.calls.empty());
    UsePosition(11.5f, 48.25f);
    ASSERT_TRUE(RunAndCheckGone(new CCenterOnGpsPositionCmd()));
    EXPECT_EQ(map.calls, (Calls{"CenterOn(11.50,48.25)", "ShowScreenRect(0,0,480,272)", "Redraw(0)"}));
}

TEST_F(MapViewCommandsTest, RoutePlanOverviewUsesTheMapRectangleWhenThereIsOne) {
    UsePlan(routetest::MakePlan({L"A", L"B"}));
    ASSERT_TRUE(RunAndCheckGone(new CShowRoutePlanOverviewCmd()));
    EXPECT_EQ(map.calls, (Calls{"RoutePlan", "ShowRoutePlan(1,none)", "Redraw(0)"}));
    mapControl->SetMapRect(0, 20, 400, 272);
    SetGuidance(true);
    ASSERT_TRUE(RunAndCheckGone(new CShowRoutePlanOverviewCmd()));
    // RoutePlan is still logged first, so index 1 is the show call. Compared with the first run,
    // the four numbers of the rectangle replace none, and the first argument is 0 where it was 1.
    EXPECT_EQ(map.calls[1], "ShowRoutePlan(0,0,20,400,272)");
}

TEST_F(MapViewCommandsTest, MapAreaZoomAndMissingMap) {
    ASSERT_TRUE(RunAndCheckGone(new CShowMapAreaCmd(10, 20, 110, 90)));
    EXPECT_EQ(map.calls, (Calls{"ShowScreenRect(10,20,110,90)", "Redraw(0)"}));
    ASSERT_TRUE(RunAndCheckGone(new CNextZoomLevelCmd()));
    // The log shows a zoom step as its redraw alone, the same in both directions.
    EXPECT_EQ(map.calls, (Calls{"Redraw(0)"}));
    ASSERT_TRUE(RunAndCheckGone(new CPreviousZoomLevelCmd()));
    EXPECT_EQ(map.calls, (Calls{"Redraw(0)"}));

    mapEngine.hasMap = false;
    const std::vector<CGUICommand*> commands = {new CAdjustMapViewCmd(0), new CToggle3DViewCmd(),
                                                new CShowMapAreaCmd(0, 0, 1, 1), new CShowRoutePlanOverviewCmd()};
    for (CGUICommand* command : commands) EXPECT_TRUE(RunAndCheckGone(command));
    EXPECT_TRUE(map.calls.empty());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MapViewCommandsTest, LastTargetIsShownOrABoxSaysThereIsNone) {
    ASSERT_TRUE(RunAndCheckGone(new CShowLastTargetOnMapCmd()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(551));
    EXPECT_EQ(boxes[0].button, T(357));
    EXPECT_TRUE(map.calls.empty());

    ASSERT_TRUE(controller->SetLastTarget(routetest::MakeTarget(L"Last")));
    ASSERT_TRUE(RunAndCheckGone(new CShowLastTargetOnMapCmd()));
    EXPECT_EQ(map.calls, (Calls{"ShowTarget(target,6)", "Redraw(0)"}));
    // Still the box from the first run: RunAndCheckGone empties the call log but not the list of
    // boxes.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(MapViewCommandsTest, CentrePointByCentreType) {
    struct Case {
        int32_t type;
        bool valid;
        int32_t x;
        int32_t y;
    };
    const Case cases[] = {{2, true, 239, 126}, {5, false, 0, 0}};
    for (const Case& c : cases) {
        LoadUserSettings("", "", "<Map><MapCenter><CenterType>" + std::to_string(c.type) + "</CenterType></MapCenter></Map>");
        // Has to follow LoadUserSettings, whose third argument carries the centre type for this
        // round.
        mapControl->LoadMapSettings();
        CMapCenterPointFormatter formatter;
        MapCenterPointData data;
        // Set beforehand so that type 5 has to clear the flag; a formatter that left it untouched
        // would fail.
        data.valid = true;
        EXPECT_EQ(formatter.GetData(data), c.valid) << c.type;
        EXPECT_EQ(data.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ((std::pair{data.x, data.y}), (std::pair{c.x, c.y}));
        }
    }
}

}  // namespace
