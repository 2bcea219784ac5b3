/*
 * Checks which events the core connects between its components, in what order the handlers run,
 * and what Close takes away again. Each test opens the core from the fixture, creates components
 * through the getters called with true, then raises events on the fakes and compares the shared
 * call log. Creating a component already logs calls, so the tests clear the log wherever set-up
 * entries would mix with the ones they look at. Listener counts are checked beside the calls,
 * because they show a leftover or doubled connection directly.
 */
#include <gtest/gtest.h>

#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/server/IOnboardServer.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "tests/navcore/core/CoreFixture.h"

namespace navcoretest {
namespace {

using Calls = std::vector<std::string>;

class RariDidCoreWiringTest : public CoreFixture {
protected:
    // The calls that reached the component handlers, in order.
    Calls Handled() const {
        Calls handled;
        for (const std::string& call : log_.calls) {
            // rfind(prefix, 0) can match at index 0 only, so it means "starts with".
            // "OnRouteState(1)" gets in through "OnRoute", while "MapControl.OnRouteAvailable(1)"
            // needs its own prefix. "OnOverlayDraw" is compared whole.
            if (call.rfind("TMC.On", 0) == 0 || call.rfind("MapControl.On", 0) == 0 || call.rfind("OnRoute", 0) == 0 ||
                call.rfind("OnPosition", 0) == 0 || call.rfind("OnDest", 0) == 0 || call == "OnOverlayDraw")
                handled.push_back(call);
        }
        return handled;
    }
};

TEST_F(RariDidCoreWiringTest, ARemovalDuringANotificationWaitsAndTheRestAreStillCalled) {
    OpenCore();
    const quor::IntfPtr<IRouting> routing = core_->GetRouting(true);
    // Creating the routing has already made the TMC manager, so false is enough to fetch it.
    // Holding this handle keeps the manager alive through Close, and the final count of 1 depends
    // on that.
    const quor::IntfPtr<ITMCManager> traffic = core_->GetTMCManager(false);
    ASSERT_TRUE(core_->GetMapControl(true));
    ASSERT_TRUE(core_->GetLogFacility(true));
    EventSource<bool>& guidance = fakes_.routing->routeCalculated;
    ASSERT_EQ(guidance.Count(), 3u);  // the TMC manager's, the map control's, the logbook's
    // This runs inside the second of three handlers, so the logbook's delegate is removed while
    // Raise has still to reach it.
    fakes_.mapControl->duringRouteAvailable = [this] { EXPECT_TRUE(core_->Close()); };
    log_.calls.clear();

    guidance.Raise(true);
    // Close closes the map set first (the map control hears of it), then removes the
    // logbook's delegate, which this notification still calls.
    EXPECT_EQ(Handled(), (Calls{"TMC.OnGuidanceStateChanged(1)", "MapControl.OnRouteAvailable(1)", "OnRouteChanged",
                                "MapControl.OnMapClosing", "OnRouteState(1)"}));
    // What is left is the TMC manager's connection, since traffic still holds the manager.
    EXPECT_EQ(guidance.Count(), 1u);
}

TEST_F(RariDidCoreWiringTest, RemovingTheMapControlFromTheGuidanceEventsLeavesTheOtherListeners) {
    OpenCore();
    ASSERT_TRUE(core_->GetRouting(true));
    ASSERT_TRUE(core_->GetMapControl(true));
    ASSERT_TRUE(core_->GetLogFacility(true));
    EventSource<bool>& guidance = fakes_.routing->routeCalculated;
    // The target is identified by address. With several base classes the MapControlPart part of
    // the fake can lie at another address than the whole object, so the cast has to name that
    // base.
    guidance.RemoveTarget(static_cast<MapControlPart*>(fakes_.mapControl));
    log_.calls.clear();

    guidance.Raise(false);
    EXPECT_EQ(Handled(), (Calls{"TMC.OnGuidanceStateChanged(0)", "OnRouteState(0)"}));
}

TEST_F(RariDidCoreWiringTest, ThePositionSourceReachesTheLogbookAsItsOwnHandleOrNull) {
    OpenCore();
    ASSERT_TRUE(core_->GetGPSManager(true));
    ASSERT_TRUE(core_->GetLogFacility(true));
    const quor::RefCntPtr<IGPSPosition> position(new FakePosition);
    const quor::IntfPtr<IGPSPosition> handle = quor::MakeIntfPtr<IGPSPosition>(position);

    // The first of the three expected sources was there before this line: creating the logbook
    // hands it the current position, which is still null. The empty handle gives the second null,
    // and the third must be the very object behind the handle.
    fakes_.gps->GetPositionListeners().Raise(quor::IntfPtr<IGPSPosition>());
    fakes_.gps->GetPositionListeners().Raise(handle);
    EXPECT_EQ(fakes_.logbook->sources, (std::vector<IGPSPosition*>{nullptr, nullptr, position.Get()}));
    EXPECT_EQ(log_.From("OnPositionSource"), (Calls{"OnPositionSource(null)", "OnPositionSource(null)",
                                                    "OnPositionSource"}));
}

TEST_F(RariDidCoreWiringTest, ALogbookIsSeededBeforeItsConnectionsAndALaterPartnerSeedsNothing) {
    OpenCore();
    ASSERT_TRUE(core_->GetRouting(true));
    fakes_.gps->position = quor::MakeIntfPtr<IGPSPosition>(quor::RefCntPtr<IGPSPosition>(new FakePosition));
    // Position and route state are set before the logbook exists, so the two calls expected below
    // can come only from its creation; no event is raised in between.
    fakes_.routing->active = true;
    log_.calls.clear();

    ASSERT_TRUE(core_->GetLogFacility(true));
    EXPECT_EQ(Handled(), (Calls{"OnPositionSource", "OnRouteState(1)"}));
    EXPECT_EQ(fakes_.logbook->listCounts, std::vector<size_t>{0});
    EXPECT_EQ(fakes_.gps->GetPositionListeners().Count(), 1u);
    // The two are the TMC manager's and the logbook's; no map control was created here.
    EXPECT_EQ(fakes_.routing->routeCalculated.Count(), 2u);
    EXPECT_EQ(fakes_.routing->destinationReached.Count(), 1u);

    log_.calls.clear();
    fakes_.routing->destinationReached.Raise(false);
    EXPECT_EQ(Handled(), (Calls{"OnDestinationReached"}));
}

TEST_F(RariDidCoreWiringTest, AComponentMadeAfterItsPartnerIsNotSeeded) {
    OpenCore();
    ASSERT_TRUE(core_->GetLogFacility(true));
    ASSERT_TRUE(core_->GetMapControl(true));
    log_.calls.clear();
    // The creation order is reversed: routing comes last. The connections are still made, as the
    // counts show, but the partners that already exist get no initial call.
    ASSERT_TRUE(core_->GetRouting(true));
    EXPECT_EQ(Handled(), Calls{});
    EXPECT_EQ(fakes_.gps->GetPositionListeners().Count(), 1u);
    EXPECT_EQ(fakes_.routing->routeCalculated.Count(), 3u);
    EXPECT_EQ(fakes_.routing->routeChanged.Count(), 1u);
}

TEST_F(RariDidCoreWiringTest, TheMapControlHearsTheServerPositionsAndIsSeededWithTheGuidanceState) {
    OpenCore();
    ASSERT_TRUE(core_->GetRouting(true));
    ASSERT_TRUE(core_->GetMapControl(true));
    EXPECT_EQ(Handled(), (Calls{"MapControl.OnRouteAvailable(0)"}));
    log_.calls.clear();
    fakes_.server->PositionListeners().Raise(PositionInfo{});
    fakes_.routing->routeChanged.Raise();
    // The whole log is compared here, not the filtered one, so an additional call from some other
    // component would fail the test too.
    EXPECT_EQ(log_.calls, (Calls{"MapControl.OnPosition", "OnRouteChanged"}));
}

TEST_F(RariDidCoreWiringTest, CloseRemovesEveryConnectionButTheTrafficManagersGuidanceEvents) {
    // The server's lists are read after Close through a plain reference, so the fake has to
    // outlive it.
    fakes_.keepServer = true;
    OpenCore();
    CreateAll();
    // These handles keep the components alive through Close. Without them there would be no lists
    // left to count afterwards.
    const quor::IntfPtr<IRouting> routing = core_->GetRouting(false);
    const quor::IntfPtr<IGPSManager> gps = core_->GetGPSManager(false);
    const quor::IntfPtr<IMapControl> control = core_->GetMapControl(false);
    const quor::IntfPtr<ITMCManager> traffic = core_->GetTMCManager(false);
    FakeServer& server = *fakes_.server;
    // The warner's own subscriptions, rows 9 to 11.
    const void* warner = fakes_.warner->GetServerListenerKey();
    // The calls are added under the warner's own key, not by the core. That all three lists are
    // empty afterwards shows that Close also removes what is registered under that key.
    ASSERT_TRUE(server.PositionListeners().AddCall(warner, [](const PositionInfo&) {}));
    ASSERT_TRUE(server.RouteResultListeners().AddCall(warner, [](const RouteResult*, bool) {}));
    ASSERT_TRUE(server.AdviceListeners().AddCall(warner, [](std::shared_ptr<IAdviceList>) {}));
    // One call comes from the components made by CreateAll, the other is the warner's just added.
    ASSERT_EQ(server.PositionListeners().Count(), 2u);
    ASSERT_EQ(control->GetMapListeners().Count(), 1u);

    ASSERT_TRUE(core_->Close());
    EXPECT_EQ(gps->GetPositionListeners().Count(), 0u);
    EXPECT_EQ(fakes_.routing->routeCalculated.Count(), 1u);
    EXPECT_EQ(fakes_.routing->destinationReached.Count(), 0u);
    EXPECT_EQ(fakes_.routing->routeChanged.Count(), 0u);
    EXPECT_EQ(server.PositionListeners().Count(), 0u);
    EXPECT_EQ(server.RouteResultListeners().Count(), 0u);
    EXPECT_EQ(server.AdviceListeners().Count(), 0u);
    EXPECT_EQ(control->GetMapListeners().Count(), 0u);

    log_.calls.clear();
    fakes_.routing->routeCalculated.Raise(false);
    EXPECT_EQ(Handled(), (Calls{"TMC.OnGuidanceStateChanged(0)"}));
}

TEST_F(RariDidCoreWiringTest, TheTrafficManagersGuidanceConnectionGoesWithTheManager) {
    OpenCore();
    const quor::IntfPtr<IRouting> routing = core_->GetRouting(true);
    // Taken before Close and used after it; the routing handle keeps the fake alive for the count
    // and the raise.
    FakeRouting& fake = *fakes_.routing;
    ASSERT_TRUE(core_->Close());
    // The facade held the only reference to the TMC manager.
    EXPECT_EQ(fake.routeCalculated.Count(), 0u);
    fake.routeCalculated.Raise(true);
    EXPECT_EQ(Handled(), Calls{});
}

}  // namespace
}  // namespace navcoretest
