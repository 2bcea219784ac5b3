// The warner as the navigation core makes it through its creator hook, over the engine's
// own components and a real onboard server on the mini map.
#include <gtest/gtest.h>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/server/IOnboardServer.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "foundation/profile/ProfileReader.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/RariDidIniWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

class POIWarnerCoreTest : public ::testing::Test {
protected:
    POIWarnerCoreTest() {
        testsupport::MiniMapFolder folder;
        folder.WriteFolder(root_, L"\\Card\\Maps");
        map_ = MapDatabasePtr(new MapDatabase(FileCache::Create(512)));
        EXPECT_TRUE(map_->Open(L"\\Card\\Maps\\europe.lvl", 0));
        ProfileReader::ResetForTesting();
        root_.MakeDirectory(L"\\Program");
        testsupport::WriteRariDidIni(root_, L"\\Program\\RariDid.ini", "POIWarner", {{"IssueVoiceWarnings", "0"}});
    }
    ~POIWarnerCoreTest() override {
        SetCoreCreators(DefaultCoreCreators());
        ProfileReader::ResetForTesting();
    }

    TempDeviceRoot root_;
    MapDatabasePtr map_;
};

TEST_F(POIWarnerCoreTest, TheHookMakesTheWarnerWhichListensToTheServer) {
    EXPECT_EQ(CreatePOIWarner(quor::IntfPtr<IRariDidCoreLink>()), nullptr);
    RegisterPOIWarner();
    CoreCreators creators = GetCoreCreators();
    ASSERT_TRUE(creators.poiWarner);
    creators.onboardServer = [this](const quor::IntfPtr<MapDrawer::IMapDrawer>&, const IDatasetsPtr& datasets) {
        return CreateIOnboardServer(CreateRetrievalEngine(map_), datasets);
    };
    creators.deviceType = [] { return 0u; };
    RariDidCoreImpl::Ptr core(
        new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"\\Program\\", L"", L"", creators));
    ASSERT_TRUE(core->Open());
    Onboard::IOnboardServer* server = core->GetServer();
    ASSERT_NE(server, nullptr);
    ASSERT_NE(server->GetRouteProgressListeners(), nullptr);
    // The warner is given the map control, which listens to positions too.
    ASSERT_TRUE(core->GetMapControl(true));
    const size_t positions = server->PositionListeners().Count();
    const size_t progress = server->GetRouteProgressListeners()->Count();

    const quor::IntfPtr<IPOIWarner> warner = core->GetPOIWarner(true);
    ASSERT_TRUE(warner);
    auto* impl = dynamic_cast<POIWarnerImpl*>(warner.Get());
    ASSERT_NE(impl, nullptr);
    EXPECT_FALSE(impl->IsWarningEnabled());
    // Configured from the core's own "RariDid.ini".
    EXPECT_FALSE(impl->GetVoiceWarnings());
    EXPECT_EQ(server->PositionListeners().Count(), positions + 1);
    EXPECT_EQ(server->GetRouteProgressListeners()->Count(), progress + 1);
    impl->EnableWarnings(true);
    // Unmatched: nothing is published, and nothing breaks.
    server->PositionListeners().Raise(PositionInfo());
    EXPECT_TRUE(core->Close());
}

}  // namespace
