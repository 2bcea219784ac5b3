/*
 * Drives the controller's notification calls and checks which registered commands run and in what
 * order. A test puts named probe commands on events of the controller or of the map control
 * manager, makes a call, drains the command queue and compares the run log. The core is a fake
 * that records calls as text, so effects on it are checked by name. Registering can itself queue a
 * command, so the queue and the log are emptied before the call under test.
 */
#include <memory>

#include "engine/routing/result/RouteResult.h"
#include "libs/hwabstraction/DeviceSound.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/support/StubAdvice.h"

namespace {

using Runs = std::vector<std::string>;

class ControllerListenersTest : public ControllerTest {
protected:
    // Registers a command for the event and runs what registering queued.
    CGUICommand* Registered(int event, const std::string& name) {
        auto* command = probe.Make(name);
        EXPECT_TRUE(controller->RegisterUpdateCommand(event, command));
        Process();
        // The run caused by registering is dropped here; otherwise the next RunQueued would report
        // it as if the tested call had raised the event.
        probe.ClearRunLog();
        return command;
    }
    // Copies the log before clearing it, so a test can check several steps one after another and
    // each result holds just the runs since the last clear.
    Runs RunQueued() {
        Process();
        Runs runs = probe.RunLog();
        probe.ClearRunLog();
        return runs;
    }
};

TEST_F(ControllerListenersTest, TrafficStatusRaisesMapButtonThenStatusBar) {
    // Registered in the reverse of the expected order, so the result can come only from the order
    // in which the events are raised.
    Registered(CNavAppController::kEventTmcStatusBar, "bar");
    Registered(CNavAppController::kEventTmcMapButton, "button");
    controller->OnTMCStatusChanged(nullptr);
    EXPECT_EQ(RunQueued(), (Runs{"button", "bar"}));
}

TEST_F(ControllerListenersTest, ANewRouteClearsTheRouteEndFirstAndRaisesTheRouteEvent) {
    Registered(CNavAppController::kEventCurrentRoute, "route");
    manager->SetRouteEnded(true);
    auto route = std::make_shared<RouteResult>();
    controller->SetCurrentRoute(route);
    EXPECT_FALSE(manager->HasRouteEnded());
    std::shared_ptr<RouteResult> current;
    EXPECT_TRUE(controller->GetCurrentRoute(current));
    EXPECT_EQ(current, route);
    EXPECT_EQ(RunQueued(), (Runs{"route"}));

    // Clearing raises the same event as setting. The log is empty again at this point, so the
    // single entry below belongs to this call.
    controller->ClearCurrentRoute();
    EXPECT_FALSE(controller->GetCurrentRoute(current));
    EXPECT_EQ(RunQueued(), (Runs{"route"}));
}

// Each advice refreshes the schematic and the route's displays (what is left of the route
// changed); a new route drops the advice measured along the old one, the same route keeps it.
TEST_F(ControllerListenersTest, TheAdviceRefreshesTheSchematicAndTheRouteAndGoesWithItsRoute) {
    Registered(CNavAppController::kEventCurrentRoute, "route");
    auto* schematic = probe.Make("schematic");
    // The schematic event belongs to the map control manager, so its command is registered there,
    // yet it runs from the same queue as the controller's commands.
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventSchematicView, schematic));
    auto route = std::make_shared<RouteResult>();
    controller->SetCurrentRoute(route);
    RunQueued();

    auto advice = std::make_shared<testsupport::StubAdvice>(250, 0, 0, -1);
    controller->SetCurrentAdvice(advice);
    EXPECT_EQ(RunQueued(), (Runs{"route", "schematic"}));
    EXPECT_EQ(controller->GetCurrentAdvice(), advice);

    controller->SetCurrentRoute(route);
    EXPECT_EQ(controller->GetCurrentAdvice(), advice);
    // Both routes are default-made, so it is the identity of the object and not its content that
    // decides whether the advice is dropped.
    controller->SetCurrentRoute(std::make_shared<RouteResult>());
    EXPECT_EQ(controller->GetCurrentAdvice(), nullptr);

    controller->SetCurrentAdvice(advice);
    controller->ClearCurrentRoute();
    EXPECT_EQ(controller->GetCurrentAdvice(), nullptr);
    RunQueued();
}

TEST_F(ControllerListenersTest, AFailedCalculationClearsDetourRouteAndSignPost) {
    Registered(CNavAppController::kEventRouteCalculated, "calculated");
    Registered(CNavAppController::kEventCurrentRoute, "route");
    auto* schematic = probe.Make("schematic");
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventSchematicView, schematic));
    // A route, a sign and the route-end flag are put in place first, so that the failed
    // calculation has something to clear.
    controller->SetCurrentRoute(std::make_shared<RouteResult>());
    SignPostInfo sign;
    sign.signLink = 42;
    manager->SetSignPostInfo(sign);
    manager->SetRouteEnded(true);
    RunQueued();

    controller->OnRouteCalculationResult(false);
    EXPECT_TRUE(fake->Called("ClearDetour"));
    EXPECT_FALSE(manager->HasRouteEnded());
    std::shared_ptr<RouteResult> current;
    EXPECT_FALSE(controller->GetCurrentRoute(current));
    SignPostInfo shown;
    ASSERT_TRUE(manager->GetSignPostInfo(shown));
    EXPECT_FALSE(shown.HasSign());
    EXPECT_EQ(RunQueued(), (Runs{"route", "schematic", "calculated"}));

    // Without this the ClearDetour recorded by the failed calculation would still be found and the
    // check after the successful one would fail.
    fake->calls.clear();
    controller->OnRouteCalculationResult(true);
    EXPECT_FALSE(fake->Called("ClearDetour"));
    EXPECT_EQ(RunQueued(), (Runs{"calculated"}));
}

TEST_F(ControllerListenersTest, AnnouncementsMuteTheRadioOnlyWithDelayedVoice) {
    // With delayed voice the radio follows the announcement: a start mutes it and an end unmutes
    // it. Without delayed voice it ends unmuted in all three rows, even where it was muted before.
    const struct {
        bool delayedVoice;
        bool mutedBefore;
        bool active;
        bool mutedAfter;
    } cases[] = {
        {true, false, true, true},   {true, true, false, false}, {false, true, true, false},
        {false, false, true, false}, {false, true, false, false},
    };
    for (const auto& c : cases) {
        controller->SetDelayedVoice(c.delayedVoice);
        MuteRadio(c.mutedBefore);
        controller->OnAnnouncementStateChanged(c.active);
        // On failure the three inputs are printed as digits, so the second row shows as 110.
        EXPECT_EQ(IsRadioMuted(), c.mutedAfter) << c.delayedVoice << c.mutedBefore << c.active;
    }
}

TEST_F(ControllerListenersTest, SmallNotificationsRaiseTheirEvents) {
    const struct {
        int event;
        void (*raise)(CNavAppController&);
    } cases[] = {
        {CNavAppController::kEventVolume, [](CNavAppController& c) { c.OnVolumeChanged(); }},
        {CNavAppController::kEventRoutePlan, [](CNavAppController& c) { c.NotifyRouteManagerChanged(); }},
        {CNavAppController::kEventSearch, [](CNavAppController& c) { c.NotifySearchChanged(); }},
        {CNavAppController::kEventMapScale, [](CNavAppController& c) { c.NotifyMapScaleChanged(); }},
        {CNavAppController::kEventPower, [](CNavAppController& c) { c.SetPowerStatus({55, 2}); }},
        {CNavAppController::kEventHardwareKey, [](CNavAppController& c) { c.OnHardwareKey(23); }},
    };
    for (const auto& c : cases) {
        const std::string name = "event" + std::to_string(c.event);
        // Earlier commands stay registered through the loop, so comparing with a single name also
        // shows that a call does not raise the event of a row before it.
        Registered(c.event, name);
        c.raise(*controller);
        EXPECT_EQ(RunQueued(), (Runs{name}));
    }
    PowerStatus power;
    // Reads back what the table's calls stored: 55 and 2 from the power row, 23 from the key row.
    controller->GetPowerStatus(power);
    EXPECT_EQ(power.percent, 55);
    EXPECT_EQ(power.chargeState, 2);
    EXPECT_EQ(controller->GetLastHardwareKey(), 23u);
    EXPECT_TRUE(fake->Called("SetMapRoutePlan"));
}

TEST_F(ControllerListenersTest, TheElevenListenersComeAndGoInOrder) {
    controller->AddAllListeners();
    controller->RemoveAllListeners();
    std::vector<std::string> expected;
    // Removal is expected in the same ascending order as adding, not reversed. The whole call list
    // is compared, so any other core call in between fails the test too.
    for (const char* step : {"AddListener(", "RemoveListener("}) {
        for (int i = 1; i <= INavCoreAccess::kListenerCount; ++i) expected.push_back(step + std::to_string(i) + ")");
    }
    EXPECT_EQ(fake->calls, expected);
}

TEST_F(ControllerListenersTest, PlainFieldsStartAsDocumented) {
    // No setter runs before these checks. The result status and the candidate count do not start
    // at zero, so zero must not be taken for their untouched state.
    EXPECT_EQ(controller->GetSearchMode(), 0);
    EXPECT_EQ(controller->GetRouteResultStatus(), 8);
    EXPECT_EQ(controller->GetMapCandidateCount(), -1);
    EXPECT_EQ(controller->GetTMCListMode(), 0);
    EXPECT_FALSE(controller->IsMapUsable());
    EXPECT_FALSE(controller->IsSimulationRunning());
}

}  // namespace
