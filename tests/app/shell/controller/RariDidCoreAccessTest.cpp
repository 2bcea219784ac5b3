/*
 * Runs the adapter that CreateRariDidCoreAccess returns, once with no core in existence and once
 * over a core opened on the mini map. The fixture hands its own core to the controller through the
 * core access factory, so test and controller look at the same engine components. The listener
 * test takes a baseline of the engine's lists, lets the controller join and leave, and compares.
 * In between it raises two engine events and lets the command queue run, which follows an event
 * from the engine to the registered command.
 */
#include "app/shell/controller/RariDidCoreAccess.h"

#include <gtest/gtest.h>

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/geo/GeoRect.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/navcore/core/MiniMapCore.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace {

// Without a navigation core the adapter makes none and answers as a closed core.
TEST(RariDidCoreAccessTest, WithoutACoreNothingIsMadeOrAnswered) {
    // This check gives the same check at the end its meaning: with an instance already present,
    // the last line could not tell whether the adapter had made one.
    ASSERT_FALSE(RariDidCoreImpl::HasInstance());
    std::unique_ptr<INavCoreAccess> core = CreateRariDidCoreAccess();
    EXPECT_FALSE(core->IsCoreCreated());
    EXPECT_FALSE(core->IsCoreOpen());
    EXPECT_FALSE(core->IsGuidanceActive());
    EXPECT_FALSE(core->HasCurrentPosition());
    EXPECT_EQ(core->GetMapBounds(), GeoRect{});
    EXPECT_LT(core->GetVolume(), 0);
    EXPECT_FALSE(core->CreateTarget());
    EXPECT_FALSE(core->IsOrganisedByFederalStates());
    EXPECT_FALSE(RariDidCoreImpl::HasInstance());
}

// The controller's listeners on the engine's own components over the mini map.
class RariDidCoreAccessCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        CGUICommandHandler::CreateInstance();
        CNavAppController::ResetForTesting();
        CMapControlManager::ResetForTesting();
        core = RariDidCoreImpl::Ptr(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"\\Program\\", L"", L"",
                                                        mini.OverTheMap(DefaultCoreCreators())));
        ASSERT_TRUE(core->Open());
        // ListenerCounts and the test later ask for routing with false and rely on it being there
        // already.
        ASSERT_TRUE(core->GetRouting(true));
        ASSERT_TRUE(core->GetMapControl(true));
        // The lambda keeps the fixture's this and reads core at the time of the call, so it must
        // not outlive the fixture; TearDown replaces it with nullptr.
        CNavAppController::SetCoreAccessFactory([this] { return CreateRariDidCoreAccess(core); });
        controller = CNavAppController::GetInstance();
        ASSERT_TRUE(controller);
    }
    void TearDown() override {
        controller = nullptr;
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory(nullptr);
        CMapControlManager::ResetForTesting();
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so core may still be null
        // here.
        if (core) static_cast<void>(core->Close());
        core = nullptr;
        CGUICommandHandler::DeleteInstance();
    }

    // The delegates on each list the controller listens to, in registration order.
    std::vector<size_t> ListenerCounts() {
        quor::IntfPtr<IGPSManager> gps = core->GetGPSManager(false);
        quor::IntfPtr<ITMCManager> tmc = core->GetTMCManager(false);
        quor::IntfPtr<IRouting> routing = core->GetRouting(false);
        auto* events = dynamic_cast<RoutingImpl*>(routing.Get());
        MapFunctionality* maps = core->GetMapFunctionality();
        auto* app = dynamic_cast<AppFunctionality*>(core->GetAppFunctionality().Get());
        // A missing component gives an empty vector, which the callers notice because they require
        // a size of 11.
        if (!gps || !tmc || events == nullptr || maps == nullptr || app == nullptr) return {};
        return {gps->GetPositionListeners().Count(),    gps->GetReplayStateListeners().Count(),
                tmc->StatusListeners().Count(),         events->RouteChanged().Count(),
                events->RouteCalculated().Count(),      events->DestinationReached().Count(),
                maps->GetMapChangedListeners().Count(), maps->GetMapClosedListeners().Count(),
                app->GetVolumeListeners().Count(),      tmc->MessageListeners().Count(),
                app->GetPlayerEventListeners().Count()};
    }

    navcoretest::MiniMapCore mini;
    RariDidCoreImpl::Ptr core;
    CountedPtr<CNavAppController> controller;
    testsupport::CommandProbe probe;
};

TEST_F(RariDidCoreAccessCoreTest, TheElevenListenersJoinTheirListsAndLeaveThem) {
    // Counting from a baseline keeps listeners that were there beforehand from disturbing the
    // result.
    const std::vector<size_t> before = ListenerCounts();
    ASSERT_EQ(before.size(), 11u);
    controller->AddAllListeners();
    const std::vector<size_t> joined = ListenerCounts();
    ASSERT_EQ(joined.size(), 11u);
    for (size_t i = 0; i < joined.size(); ++i) EXPECT_EQ(joined[i], before[i] + 1) << "listener " << i + 1;

    auto* calculated = probe.Make("calculated");
    ASSERT_TRUE(controller->RegisterUpdateCommand(CNavAppController::kEventVolume, probe.Make("volume")));
    ASSERT_TRUE(controller->RegisterUpdateCommand(CNavAppController::kEventRouteCalculated, calculated));
    // Runs whatever the registration itself queued, then empties the log, so that the log compared
    // below holds just the effects of the two events.
    CGUICommandHandler::GetInstance()->Process();
    probe.ClearRunLog();
    quor::IntfPtr<IRouting> routing = core->GetRouting(false);
    dynamic_cast<RoutingEvents*>(routing.Get())->RouteCalculated().Raise(true);
    dynamic_cast<AppFunctionality*>(core->GetAppFunctionality().Get())->GetVolumeListeners().Notify(50);
    CGUICommandHandler::GetInstance()->Process();
    // The volume command was registered first but the route event is raised first; the expected
    // log follows the order of the events.
    EXPECT_EQ(probe.RunLog(), (std::vector<std::string>{"calculated", "volume"}));

    controller->RemoveAllListeners();
    EXPECT_EQ(ListenerCounts(), before);
}

}  // namespace
