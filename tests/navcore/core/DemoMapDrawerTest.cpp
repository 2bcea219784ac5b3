// The renderer's map drawer on the demo map, alone and as the core's drawer under the
// onboard server.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/addressdb/overmap/OvermapDrawer.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/render/map/RenderMapDrawer.h"
#include "engine/routing/server/IOnboardServer.h"
#include "foundation/profile/ProfileReader.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr const wchar_t* kMap = L"\\Card\\Maps\\DemoLandTavo.map";

class AllowingSelect final : public MapFunctionality::SelectHandler {
public:
    bool Allow(const wchar_t*, int) override { return true; }
};

// The demo map of this build in a device root of its own.
class DemoMapDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProfileReader::ResetForTesting();
        root_.MakeDirectory(L"\\Card\\Maps");
        const std::filesystem::path built = std::filesystem::path(testsupport::BuildFolder()) / "map/DemoLandTavo.map";
        ASSERT_TRUE(std::filesystem::exists(built)) << built << " (the demo-map target)";
        std::filesystem::copy_file(built, root_.LinuxPath("Card/Maps/DemoLandTavo.map"));
    }
    void TearDown() override {
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        ProfileReader::ResetForTesting();
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

TEST_F(DemoMapDrawerTest, OpensTheMapForDrawingAndForItsEngine) {
    MapDrawer::IMapDrawerPtr drawer = CreateRenderMapDrawer(FileCache::Create(512));
    ASSERT_TRUE(drawer);
    auto* map = dynamic_cast<IRenderMap*>(drawer.Get());
    ASSERT_NE(map, nullptr);
    const RetrievalEnginePtr engine = drawer->GetRetrievalEngine();
    ASSERT_TRUE(engine);
    // The services hold the engine's database from before the map opens.
    MapDatabase* database = engine->GetMapDatabase().Get();
    ASSERT_NE(database, nullptr);
    EXPECT_FALSE(drawer->IsOpen());

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(drawer->Open(kMap, 0)) << round;
        EXPECT_TRUE(drawer->IsOpen());
        EXPECT_TRUE(map->IsOpen());
        EXPECT_TRUE(engine->IsMapOpen());
        EXPECT_EQ(engine->GetMapDatabase().Get(), database);
        const GeoRect bounds = database->GetBounds();
        EXPECT_LT(bounds.x0, bounds.x1);
        EXPECT_TRUE(map->GetLevelDatabase(0.0f, nullptr));
        EXPECT_NE(drawer->GetLevelDatabase(0, nullptr), nullptr);
        EXPECT_NE(drawer->GetLevelStylePath(0, false), nullptr);
        // The first round closes as the drawer's user does, the second as the server does.
        if (round == 0) {
            drawer->Close();
        } else {
            engine->CloseMap();
        }
        EXPECT_FALSE(drawer->IsOpen());
        EXPECT_FALSE(map->IsOpen());
        EXPECT_FALSE(engine->IsMapOpen());
        EXPECT_FALSE(database->IsOpen());
    }
    // The engine opens the map for drawing too; the drawer's end closes it, and the server's
    // handle on the engine stays usable without the drawer.
    ASSERT_TRUE(engine->OpenMap(kMap, 0));
    EXPECT_TRUE(map->IsOpen());
    drawer = nullptr;
    EXPECT_FALSE(engine->IsMapOpen());
    ASSERT_TRUE(engine->OpenMap(kMap, 0));
    EXPECT_TRUE(engine->GetMapDatabase()->IsOpen());
    engine->CloseMap();
    EXPECT_FALSE(engine->IsMapOpen());
}

TEST_F(DemoMapDrawerTest, AMapThatDoesNotOpenLeavesBothClosed) {
    const MapDrawer::IMapDrawerPtr drawer = CreateRenderMapDrawer(FileCache::Create(512));
    ASSERT_TRUE(drawer);
    root_.WriteFile(L"\\Card\\Maps\\Broken.map", std::string("not an archive"));
    for (const wchar_t* path : {L"\\Card\\Maps\\Missing.map", L"\\Card\\Maps\\Broken.map"}) {
        EXPECT_FALSE(drawer->Open(path, 0));
        EXPECT_FALSE(drawer->IsOpen());
        EXPECT_FALSE(drawer->GetRetrievalEngine()->IsMapOpen());
        EXPECT_FALSE(dynamic_cast<IRenderMap*>(drawer.Get())->IsOpen());
    }
    // A drawer without a target to draw into refuses the pass.
    EXPECT_FALSE(drawer->Draw(nullptr, 0, nullptr));
}

// The core's default drawer: the overmap drawer in front of the renderer's, whose engine the
// onboard server opens the selected map with.
TEST_F(DemoMapDrawerTest, TheCoresServerOpensTheSelectedMapThroughTheDrawer) {
    RegisterNavServerConfig();
    root_.WriteFile(L"\\Program\\RariDid.ini",
                    std::string("[DB]\r\nFileName=\\Card\\Maps\\DemoLandTavo.map\r\n[Kovex]\r\nDB=\\Card\\Maps\r\n"));
    CoreCreators creators = DefaultCoreCreators();
    creators.deviceType = [] { return 0u; };
    RariDidCoreImpl::Ptr core(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"\\Program\\", L"", L"", creators));
    ASSERT_TRUE(core->Open());

    // Kept past the core's close, which lets go of it.
    const CoreCreators::DrawerRef kept = core->GetMapDrawerRef();
    auto* overmaps = dynamic_cast<OvermapDrawer*>(kept.Get());
    ASSERT_NE(overmaps, nullptr);
    auto* drawer = dynamic_cast<RenderMapDrawer*>(overmaps->GetInner());
    ASSERT_NE(drawer, nullptr);
    Onboard::IOnboardServer* server = core->GetServer();
    ASSERT_NE(server, nullptr);
    ASSERT_TRUE(server->GetRetrievalEngine());

    MapFunctionality* maps = core->GetMapFunctionality();
    ASSERT_NE(maps, nullptr);
    std::vector<std::wstring> candidates;
    ASSERT_EQ(maps->GetMapList(candidates), 1);
    EXPECT_EQ(candidates.front(), kMap);
    AllowingSelect allowing;
    ASSERT_EQ(maps->SelectMap(candidates.front().c_str(), &allowing), 0);
    EXPECT_TRUE(maps->IsMapOpen(kMap));
    EXPECT_TRUE(server->IsMapOpen());
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_TRUE(server->GetRetrievalEngine()->GetMapDatabase()->IsOpen());
    // The map control draws through the renderer's map.
    EXPECT_TRUE(core->GetMapControl(true));

    ASSERT_TRUE(core->Close());
    EXPECT_FALSE(drawer->IsOpen());
}

}  // namespace
