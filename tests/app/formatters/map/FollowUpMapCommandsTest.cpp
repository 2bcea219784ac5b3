/*
 * Runs the commands that settle the map view after traffic changes, route to home and show a
 * traffic message on the map. Their input comes from the controller, the map control, the last GPS
 * position and a replaced traffic manager; their effect is read from the recorded map calls, the
 * view mode and the plan's targets.
 */
#include "app/formatters/map/FollowUpMapCommands.h"

#include <gtest/gtest.h>

#include <map>

#include "app/formatters/map/MapViewMode.h"
#include "app/formatters/status/CoreComponents.h"
#include "engine/tmc/ITMCMessage.h"
#include "tests/app/formatters/map/MapTestKit.h"
#include "tests/support/formatters/FakeStatusTmc.h"

namespace {

using routetest::MakePlan;
using routetest::MakeTarget;
using routetest::Names;

class AreaMessage final : public ITMCMessage {
public:
    void GetLocationRect(float out[4]) const override {
        // The recording view leaves the geographic area out of its text, so these numbers do not
        // show up in the expected calls.
        const float corners[4] = {11.0f, 48.0f, 11.5f, 48.5f};
        for (int i = 0; i < 4; ++i) out[i] = corners[i];
    }
    int32_t GetId() const override { return 7; }
    bool IsOnRoute() const override { return true; }
    int GetAvoidKind() const override { return 0; }
};

class MessageTmc final : public testsupport::FakeStatusTmc {
public:
    bool GetMessage(int32_t key, TmcMessageRef& out) override {
        // Noted before the key is checked, so a refused key is recorded too, and an empty list
        // means the manager was not asked.
        asked.push_back(key);
        if (key != 7) return false;
        out = TmcMessageRef(new AreaMessage());
        return true;
    }
    std::vector<int32_t> asked;
};

class FollowUpMapCommandsTest : public maptest::MapKitTest {};

TEST_F(FollowUpMapCommandsTest, TrafficChangesPickTheViewByWhetherThereWereAny) {
    auto* command = new CApplyTmcChangesCmd();
    Run(command);
    EXPECT_FALSE(IsHeld(command));
    EXPECT_EQ(GetMapViewMode(), 0);
    EXPECT_TRUE(map.Called("Continuous(1)"));

    map.calls.clear();
    // One toggled message is enough to turn the chosen view from 0 to 2; the run also has to empty
    // the toggled list.
    controller->ToggleTMCMessageDecision(5);
    Run(new CApplyTmcChangesCmd());
    EXPECT_EQ(GetMapViewMode(), 2);
    EXPECT_TRUE(map.Called("ShowTarget(none,0)"));
    EXPECT_TRUE(controller->GetToggledTMCMessages().empty());
}

TEST_F(FollowUpMapCommandsTest, RouteToHomeFromTheLastPositionOrWithoutOne) {
    auto plan = MakePlan({L"Old"});
    UsePlan(plan);
    // No home: nothing changes.
    auto* command = new CRouteToHomeCmd();
    Run(command);
    EXPECT_FALSE(IsHeld(command));
    EXPECT_EQ(Names(*plan), std::vector<std::wstring>{L"Old"});

    ASSERT_TRUE(controller->SetHomeTarget(MakeTarget(L"Home")));
    Run(new CRouteToHomeCmd());
    ASSERT_EQ(plan->targets.size(), 2u);
    EXPECT_EQ(plan->targets[0]->GetKind(), 2);
    // Without a last position the start is still put into the plan, but carries no coordinates.
    EXPECT_FALSE(routetest::PositionOf(plan->targets[0]).has_value());
    EXPECT_EQ(plan->targets[1]->GetKind(), 1);

    SetLastGpsPosition(11.25f, 48.5f);
    Run(new CRouteToHomeCmd());
    // Still two targets after a second run: the command rebuilds the plan instead of appending to
    // it.
    ASSERT_EQ(plan->targets.size(), 2u);
    ASSERT_TRUE(routetest::PositionOf(plan->targets[0]).has_value());
    EXPECT_EQ(*routetest::PositionOf(plan->targets[0]), (GeoPoint{11.25f, 48.5f}));
    // Lets the calculations started by the command finish before the fixture takes down what they
    // use.
    controller->WaitForRouteCalculationsForTesting();
}

TEST_F(FollowUpMapCommandsTest, TrafficMessageOnMapTakesTheSelection) {
    quor::RefCntPtr<MessageTmc> tmc(new MessageTmc());
    OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    auto* command = new CShowTmcMessageOnMapCmd();
    Run(command);
    EXPECT_FALSE(IsHeld(command));
    EXPECT_TRUE(tmc->asked.empty());
    EXPECT_TRUE(map.calls.empty());

    struct Case {
        int32_t key;
        bool rect;
        std::vector<std::string> calls;
    };
    // The order matters: the rectangle set for the last case stays in the map control, so the case
    // that expects "none" has to run before it. Key 9 is unknown to the manager and must leave the
    // map alone.
    const Case cases[] = {{9, false, {}},
                          {7, false, {"ShowArea(none)", "Redraw(0)"}},
                          {7, true, {"ShowArea(0,20,400,272)", "Redraw(0)"}}};
    for (const Case& c : cases) {
        if (c.rect) mapControl->SetMapRect(0, 20, 400, 272);
        map.calls.clear();
        mapControl->SetTmcMessageToShow(c.key);
        Run(new CShowTmcMessageOnMapCmd());
        // The key is used up by the run even when no message was found for it, as with key 9.
        EXPECT_EQ(mapControl->GetTmcMessageToShow(), 0);
        EXPECT_EQ(map.calls, c.calls) << c.key;
    }
}

}  // namespace
