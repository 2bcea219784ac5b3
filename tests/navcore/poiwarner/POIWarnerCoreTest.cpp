// The warner as the navigation core makes it through its creator hook, over the engine's
// own components and a real onboard server on the mini map.
#include <gtest/gtest.h>

#include "engine/routing/component/IMapControl.h"
#include "engine/routing/server/IOnboardServer.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "foundation/profile/ProfileReader.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "tests/navcore/core/MiniMapCore.h"
#include "tests/support/RariDidIniWriter.h"

namespace {

class POIWarnerCoreTest : public ::testing::Test {
protected:
    POIWarnerCoreTest() {
        ProfileReader::ResetForTesting();
        mini_.root.MakeDirectory(L"\\Program");
        testsupport::WriteRariDidIni(mini_.root, L"\\Program\\RariDid.ini", "POIWarner", {{"IssueVoiceWarnings", "0"}});
    }
    ~POIWarnerCoreTest() override {
        SetCoreCreators(DefaultCoreCreators());
        ProfileReader::ResetForTesting();
    }

    navcoretest::MiniMapCore mini_;
};

TEST_F(POIWarnerCoreTest, TheHookMakesTheWarnerWhichListensToTheServer) {
    EXPECT_EQ(CreatePOIWarner(quor::IntfPtr<IRariDidCoreLink>()), nullptr);
    RegisterPOIWarner();
    const CoreCreators creators = mini_.OverTheMap(GetCoreCreators());
    ASSERT_TRUE(creators.poiWarner);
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
