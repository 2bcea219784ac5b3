// The facade over the engine's own components and a real onboard server on the mini map:
// what they are made with, how they are wired, and that they all go again cleanly.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/junction/IJunctionViewDrawer.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "tests/navcore/core/CoreFixture.h"
#include "tests/navcore/core/MiniMapCore.h"

namespace navcoretest {
namespace {

// Runs the facade with the default creators, of which the mini map replaces just the onboard
// server and the device type. The test holds the routing component and the link beyond the core's
// close, so that it can inspect what was disconnected.
class RariDidCoreIntegrationTest : public ::testing::Test {
protected:
    RariDidCoreImpl::Ptr MakeCore() {
        // The server creator captures the address of mini_, so a core made here must not outlive
        // the fixture. The test keeps it in a local variable and clears it before the end.
        return RariDidCoreImpl::Ptr(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"\\Program\\", L"", L"",
                                                        mini_.OverTheMap(DefaultCoreCreators())));
    }

    MiniMapCore mini_;
    TraceCapture trace_;
};

TEST_F(RariDidCoreIntegrationTest, TheEngineComponentsAreMadeWiredAndReleased) {
    RariDidCoreImpl::Ptr core = MakeCore();
    ASSERT_TRUE(core->Open());
    EXPECT_EQ(core->GetIniPath(), L"\\Program\\RariDid.ini");

    const quor::IntfPtr<IRouting> routing = core->GetRouting(true);
    ASSERT_TRUE(routing);
    // Asking with false shows that the routing request has already made both managers.
    ASSERT_TRUE(core->GetGPSManager(false));
    ASSERT_TRUE(core->GetTMCManager(false));
    const quor::IntfPtr<IMapControl> control = core->GetMapControl(true);
    ASSERT_TRUE(control);
    EXPECT_TRUE(core->GetSchematicViewDrawer());
    EXPECT_TRUE(core->GetJunctionViewDrawer());
    EXPECT_TRUE(core->GetAppFunctionality());
    // The listener lists belong to the engine's class and not to the interface, hence the cast.
    auto* engineRouting = dynamic_cast<RoutingImpl*>(routing.Get());
    ASSERT_NE(engineRouting, nullptr);
    // The traffic manager's and the map control's.
    EXPECT_EQ(engineRouting->RouteCalculated().Count(), 2u);
    EXPECT_EQ(engineRouting->RouteChanged().Count(), 1u);
    EXPECT_GE(core->GetServer()->PositionListeners().Count(), 1u);

    const quor::IntfPtr<ITarget> target = core->CreateTarget();
    EXPECT_TRUE(target);

    core->OnMapClosing();
    core->OnMapOpened();
    // Raised after a complete map change with the real listeners attached, so their handlers run
    // on the reopened state.
    engineRouting->RouteCalculated().Raise(false);

    ASSERT_TRUE(core->Close());
    // Only the traffic manager's connection stayed, and it went with the manager.
    EXPECT_EQ(engineRouting->RouteCalculated().Count(), 0u);
    // The routing pointer held by the test keeps the component alive after Close, which is why its
    // lists can still be counted. A count above 0 would mean a listener left connected to a
    // component that is gone.
    EXPECT_EQ(engineRouting->RouteChanged().Count(), 0u);

    // Taken before the core goes. The link lives on by its own reference and has to answer closed
    // and null afterwards instead of reaching for the destroyed facade.
    const quor::IntfPtr<IRariDidCoreLink> link = core->GetLinkHandle();
    core = nullptr;
    EXPECT_FALSE(link->IsCoreOpen());
    EXPECT_EQ(dynamic_cast<IRariDidServiceLink*>(link.Get())->GetCore(), nullptr);
    const std::vector<std::wstring>& lines = trace_.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"Destroyed RariDidCoreImpl\n"), lines.end());
}

}  // namespace
}  // namespace navcoretest
