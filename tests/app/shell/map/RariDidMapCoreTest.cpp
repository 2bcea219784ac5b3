// The program's link from the map control manager to the navigation core, without a core.
#include "app/shell/map/RariDidMapCore.h"

#include <gtest/gtest.h>

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/IMapManagerCore.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/render/schematic/PictureSize.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "gui/framework/CGUICommandHandler.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "foundation/profile/ProfileReader.h"
#include "navcore/core/CoreCreators.h"
#include "tests/navcore/core/MiniMapCore.h"
#include "tests/support/RariDidIniWriter.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace {

TEST(RariDidMapCoreTest, WithoutACoreEveryCallAnswersItsFailureValue) {
    ASSERT_FALSE(RariDidCoreImpl::HasInstance());
    const std::shared_ptr<IMapManagerCore> core = CreateRariDidMapCore();
    EXPECT_FALSE(core->CreateMapView(480, 272, nullptr));
    EXPECT_FALSE(core->ResizeMapView(480, 272));
    EXPECT_FALSE(core->LockMapBitmap());
    core->UnlockMapBitmap();
    EXPECT_EQ(core->GetMapListeners(), nullptr);
    EXPECT_FALSE(core->CreateSchematic(true, PictureSize{40, 40}));
    EXPECT_FALSE(core->LockSchematic(false));
    core->UnlockSchematic(false);
    EXPECT_NE(core->OpenMapSet(L"\\Card\\Maps\\Europe"), 0);
    GeoRect extent;
    EXPECT_FALSE(core->GetMapExtent(extent));
    LaneInfo lanes;
    EXPECT_FALSE(core->GetLaneInfo(lanes));
    EXPECT_FALSE(core->HasCurrentGpsPosition());
    EXPECT_TRUE(core->ParseCategories({L"1|2"}).empty());
    EXPECT_FALSE(core->IsCallActive());
    EXPECT_FALSE(RariDidCoreImpl::HasInstance());  // nothing made the core
}

// The manager's listeners on the engine's own components over the mini map.
class RariDidMapCoreOverTheMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        CGUICommandHandler::CreateInstance();
        ProfileReader::ResetForTesting();
        mini.root.MakeDirectory(L"\\Program");
        testsupport::WriteRariDidIni(mini.root, L"\\Program\\RariDid.ini", "POIWarner", {{"IssueVoiceWarnings", "0"}});
        RegisterPOIWarner();
        core = RariDidCoreImpl::Ptr(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"\\Program\\", L"", L"",
                                                        mini.OverTheMap(GetCoreCreators())));
        ASSERT_TRUE(core->Open());
        ASSERT_TRUE(core->GetRouting(true));
        ASSERT_TRUE(core->GetMapControl(true));
        ASSERT_TRUE(core->GetPOIWarner(true));
        ASSERT_TRUE(core->GetSchematicViewDrawer());
        manager = std::make_unique<CMapControlManager>(CreateRariDidMapCore(core));
    }
    void TearDown() override {
        manager.reset();
        // A route end reaches the process-wide controller, which reaches the process-wide manager.
        CNavAppController::ResetForTesting();
        CMapControlManager::ResetForTesting();
        if (core) static_cast<void>(core->Close());
        core = nullptr;
        SetCoreCreators(DefaultCoreCreators());
        ProfileReader::ResetForTesting();
        CGUICommandHandler::DeleteInstance();
    }

    // The delegates on each list the manager listens to, in registration order.
    std::vector<size_t> ListenerCounts() {
        auto* view = dynamic_cast<MapControlImpl*>(core->GetMapControl(false).Get());
        auto* routing = dynamic_cast<RoutingImpl*>(core->GetRouting(false).Get());
        const ISchematicViewDrawerPtr drawer = core->GetSchematicViewDrawer();
        MapFunctionality* maps = core->GetMapFunctionality();
        auto* warner = dynamic_cast<POIWarnerImpl*>(core->GetPOIWarner(false).Get());
        if (view == nullptr || routing == nullptr || !drawer || maps == nullptr || warner == nullptr) return {};
        return {view->GetFrameListeners().Count(),         routing->SignPostChanged().Count(),
                routing->RecalculationStarted().Count(),    routing->RecalculationFinished().Count(),
                drawer->GetPictureListeners().Count(),      maps->GetMapChangedListeners().Count(),
                maps->GetMapClosedListeners().Count(),      warner->WarningListeners().Count()};
    }

    navcoretest::MiniMapCore mini;
    RariDidCoreImpl::Ptr core;
    std::unique_ptr<CMapControlManager> manager;
    testsupport::CommandProbe probe;
};

TEST_F(RariDidMapCoreOverTheMapTest, TheEightListenersJoinTheirListsAndLeaveThem) {
    const std::vector<size_t> before = ListenerCounts();
    ASSERT_EQ(before.size(), 8u);
    manager->RegisterEngineListeners();
    const std::vector<size_t> joined = ListenerCounts();
    ASSERT_EQ(joined.size(), 8u);
    for (size_t i = 0; i < joined.size(); ++i) EXPECT_EQ(joined[i], before[i] + 1) << "listener " << i + 1;

    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventRouteEnded, probe.Make("ended")));
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventOffRouteHandled, probe.Make("handled")));
    auto* routing = dynamic_cast<RoutingImpl*>(core->GetRouting(false).Get());
    SignPostInfo sign;
    sign.signLink = 12;
    routing->SignPostChanged().Raise(&sign);
    routing->RecalculationStarted().Raise(0);
    routing->RecalculationFinished().Raise();
    CGUICommandHandler::GetInstance()->Process();
    EXPECT_EQ(probe.RunLog(), (std::vector<std::string>{"ended", "handled"}));
    EXPECT_TRUE(manager->HasRouteEnded());
    SignPostInfo shown;
    ASSERT_TRUE(manager->GetSignPostInfo(shown));
    EXPECT_FALSE(shown.HasSign());  // the route's end reset it

    manager->UnregisterEngineListeners();
    EXPECT_EQ(ListenerCounts(), before);
}

}  // namespace
