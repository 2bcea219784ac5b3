// The onboard server: start-up wiring, opening and closing maps on a database folder, the
// router made ready on first use, the traffic service and its language, the advisor, and
// the drawer variant and the exported creators.
#include "engine/routing/server/OnboardServerImpl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/addressdb/database/IAddressDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/routing/server/DrawerOnboardServerImpl.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/File.h"
#include "tests/engine/routing/server/FakeTmcComponent.h"
#include "tests/engine/routing/server/OnboardServerFakes.h"
#include "tests/engine/tmc/TmcTestFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace servertest;

constexpr const wchar_t* kDatabase = L"\\Card\\Db";
constexpr const wchar_t* kArchive = L"\\Card\\Arch\\DATA.map";

std::wstring Open(const std::wstring& path) { return L"engine open " + path + L" 5"; }

class OnboardServerTest : public ::testing::Test {
protected:
    OnboardServerTest() {
        root_.WriteFile(std::wstring(kDatabase) + L"\\maps\\x.lvl", std::string("level"));
        root_.WriteFile(std::wstring(kDatabase) + L"\\kwa\\y.rd", std::string("roads"));
        root_.MakeDirectory(std::wstring(kDatabase) + L"\\tmc");
    }
    ~OnboardServerTest() override { (void)GetSharedArchiveMount()->UnmountAll(); }

    void WriteTrafficTables() const {
        root_.WriteFile(std::wstring(kDatabase) + L"\\tmc\\EUC2SFN.SFS", tmctest::LocationWriter().LocationArchive());
        root_.WriteFile(L"\\Program\\tmc\\Events_Eng.SFS", tmctest::EventWriter().EventArchive());
    }
    void RemoveTrafficTables() const { std::filesystem::remove(root_.LinuxPath("Card/Db/tmc/EUC2SFN.SFS")); }

    OnboardServerImpl::Parts MakeParts() {
        OnboardServerImpl::Parts parts;
        parts.positioning = [this](const MapDatabasePtr&, const wchar_t* text) {
            log_.Add(L"create positioning " + std::wstring(text != nullptr ? text : L"-"));
            auto* made = new FakePositioning(log_);
            positioning_ = made;
            return IPositioningServicePtr(made);
        };
        parts.addressDatabase = [this](const RetrievalEnginePtr& engine) {
            log_.Add(engine ? L"create address" : L"create address without engine");
            return quor::RefCntPtr<IAddressDatabase>(new FakeAddressDatabase(log_));
        };
        parts.router = [this](const MapDatabasePtr&) {
            log_.Add(L"create router");
            return RouterServicePtr(new FakeRouter(log_));
        };
        parts.tmcService = [this] {
            log_.Add(L"create tmc");
            return TmcMessageService::Create();
        };
        parts.configuration = [this](const IDatasetsPtr&) {
            auto made = std::make_unique<FakeConfig>();
            made->location = configured_;
            config_ = made.get();
            return made;
        };
        auto component = [] { return TmcComponentPtr(new (std::nothrow) FakeComponent()); };
        parts.components = TmcDataComponents::Factories{component, component, component};
        return parts;
    }
    std::unique_ptr<OnboardServerImpl> MakeServer() {
        return std::make_unique<OnboardServerImpl>(HandleOf(engine_), datasets_, MakeParts());
    }
    static size_t Registrations(const TmcComponentPtr& component) {
        return AsFake(component)->MessageListeners().Count();
    }
    static int LastCode() {
        const IErrorInfo* error = GetThreadErrorInfo();
        return error != nullptr ? error->GetCode() : 0;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    CallLog log_;
    quor::RefCntPtr<FakeEngine> engine_{new FakeEngine(log_)};
    IDatasetsPtr datasets_{new FakeDatasets()};
    std::wstring configured_ = kDatabase;
    FakeConfig* config_ = nullptr;
    FakePositioning* positioning_ = nullptr;
};

TEST_F(OnboardServerTest, WithoutEngineNothingIsCreatedAndOpeningFails) {
    ClearThreadErrorInfo();
    OnboardServerImpl server(RetrievalEnginePtr(), datasets_, MakeParts());
    const IErrorInfo* error = GetThreadErrorInfo();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetComponent(), errc::kOnboardServer);
    EXPECT_EQ(error->GetCode(), OnboardServerImpl::kNoEngine);
    EXPECT_TRUE(log_.Entries().empty());
    EXPECT_FALSE(server.GetAddressDatabase());
    EXPECT_FALSE(server.GetRouter());
    EXPECT_FALSE(server.GetPositioningService());
    EXPECT_FALSE(server.GetTmcMessageService());
    EXPECT_FALSE(server.GetRetrievalEngine());
    EXPECT_EQ(server.GetRouteTracker(), nullptr);
    EXPECT_EQ(server.GetRouteProgressListeners(), nullptr);
    EXPECT_FALSE(server.IsMapOpen());
    EXPECT_FALSE(server.OpenMap(nullptr));
    EXPECT_STREQ(server.GetVersion(), L"6.2.10");
    EXPECT_EQ(server.GetErrorInfo(), GetThreadErrorInfo());
    EXPECT_EQ(server.Reserved6(), nullptr);
}

TEST_F(OnboardServerTest, StartUpCreatesTheServicesInOrderAndWiresTheirEvents) {
    auto server = MakeServer();
    EXPECT_EQ(log_.Entries(), (std::vector<std::wstring>{L"create positioning \\Card\\spgps.ini", L"create address",
                                                         L"create router", L"create tmc"}));
    ASSERT_TRUE(server->GetRouteTracker());
    ASSERT_TRUE(server->GetTrafficRouteMonitor());
    EXPECT_EQ(server->GetMapPath(), std::wstring(kDatabase) + L"\\maps\\x.lvl");

    // Positions, route progress (server and monitor), off route, the three message lists
    // of the traffic service, and the monitor's two lists.
    EXPECT_EQ(positioning_->GetPositionListeners().Count(), 1u);
    EXPECT_EQ(server->GetRouteTracker()->ProgressListeners().Count(), 2u);
    Onboard::IOnboardServer& entry = *server;
    EXPECT_EQ(entry.GetRouteProgressListeners(), &server->GetRouteTracker()->ProgressListeners());
    EXPECT_EQ(server->GetRouteTracker()->OffRouteListeners().Count(), 1u);
    const quor::RefCntPtr<TmcMessageService> tmc = server->GetTmcMessageService();
    EXPECT_EQ(tmc->AddedListeners().Count(), 1u);
    EXPECT_EQ(tmc->RemovedListeners().Count(), 1u);
    EXPECT_EQ(tmc->ChangedListeners().Count(), 1u);
    EXPECT_EQ(server->GetTrafficRouteMonitor()->ReportListeners().Count(), 1u);
    EXPECT_EQ(server->GetTrafficRouteMonitor()->ChangeListeners().Count(), 1u);
    EXPECT_FALSE(server->IsRouterReady());

    // Without a data set the positioning service gets no configuration text.
    log_.Clear();
    OnboardServerImpl bare(HandleOf(engine_), IDatasetsPtr(), MakeParts());
    EXPECT_EQ(log_.Entries().front(), L"create positioning -");

    // A server going away leaves no delegate behind in services others still hold.
    server.reset();
    EXPECT_EQ(tmc->AddedListeners().Count(), 0u);
    EXPECT_EQ(tmc->ChangedListeners().Count(), 0u);
}

TEST_F(OnboardServerTest, OpenMapUsesTheConfiguredFolderAndReopensTheAddressDatabase) {
    auto server = MakeServer();
    log_.Clear();
    ASSERT_TRUE(server->OpenMap(nullptr));
    const std::wstring level = std::wstring(kDatabase) + L"\\maps\\x.lvl";
    EXPECT_EQ(log_.Entries(), (std::vector<std::wstring>{Open(level), L"address open " + level}));
    EXPECT_TRUE(server->IsMapOpen());
    EXPECT_TRUE(server->HasAdvisor());

    // Open again: the map closes first, the address database is closed and reopened.
    log_.Clear();
    ASSERT_TRUE(server->OpenMap(nullptr));
    const std::vector<std::wstring> again = log_.Entries();
    ASSERT_GE(again.size(), 3u);
    EXPECT_EQ(again[again.size() - 2], Open(level));
    EXPECT_EQ(again.back(), L"address open " + level);
    EXPECT_EQ(log_.Count(L"engine close"), 1u);
    EXPECT_EQ(log_.Count(L"address close"), 1u);

    // A directory given becomes the configured one.
    root_.WriteFile(L"\\Card\\Other\\maps\\x.lvl", std::string("level"));
    ASSERT_TRUE(server->OpenMap(L"\\Card\\Other"));
    EXPECT_EQ(config_->location, L"\\Card\\Other");
    EXPECT_EQ(server->GetMapPath(), L"\\Card\\Other\\maps\\x.lvl");

    std::vector<std::wstring> maps;
    server->GetMapList(maps, true);
    EXPECT_EQ(maps, std::vector<std::wstring>{L"\\Card\\Other"});
    EXPECT_TRUE(config_->lastRefresh);
}

TEST_F(OnboardServerTest, OpenMapFailures) {
    configured_.clear();
    auto server = MakeServer();
    ClearThreadErrorInfo();
    EXPECT_FALSE(server->OpenMap(nullptr));
    EXPECT_EQ(LastCode(), OnboardServerImpl::kNoDatabaseDirectory);
    EXPECT_EQ(log_.Count(Open(L"")), 0u);

    // The engine refuses the map: no advisor, the address database stays closed.
    engine_->openResult = false;
    log_.Clear();
    EXPECT_FALSE(server->OpenMap(kDatabase));
    EXPECT_EQ(log_.Entries(), std::vector<std::wstring>{Open(std::wstring(kDatabase) + L"\\maps\\x.lvl")});
    EXPECT_FALSE(server->HasAdvisor());
}

TEST_F(OnboardServerTest, RouterOpensItsRoadDataOnceAndReachesPositioning) {
    auto server = MakeServer();
    ASSERT_TRUE(server->GetRouter());  // no map yet: nothing opened
    EXPECT_EQ(log_.Count(L"positioning router"), 0u);
    ASSERT_TRUE(server->OpenMap(nullptr));
    log_.Clear();
    const RouterServicePtr router = server->GetRouter();
    ASSERT_TRUE(router);
    EXPECT_EQ(server->GetRouter().Get(), router.Get());
    EXPECT_EQ(log_.Entries(), (std::vector<std::wstring>{L"router open " + std::wstring(kDatabase) + L"\\kwa\\y.rd",
                                                         L"positioning router"}));
    EXPECT_TRUE(server->IsRouterReady());

    // Closing drops the road data, the route and the trip on every service.
    log_.Clear();
    ASSERT_TRUE(server->Close(false));
    EXPECT_EQ(log_.Entries(),
              (std::vector<std::wstring>{L"positioning no router", L"positioning route 1", L"positioning reset",
                                         L"engine close", L"address close", L"router close"}));
    EXPECT_FALSE(server->IsRouterReady());
    EXPECT_FALSE(server->HasAdvisor());
}

TEST_F(OnboardServerTest, TrafficServiceJoinsTheComponentsOnceAndOnlyWhenOpen) {
    auto server = MakeServer();
    const TmcComponentPtr live = server->GetTmcLiveComponent();
    ASSERT_TRUE(live);

    // No tables: the map opens, the service does not.
    ASSERT_TRUE(server->OpenMap(nullptr));
    EXPECT_FALSE(server->GetTmcMessageService()->IsOpen());
    EXPECT_TRUE(server->GetTmcDirectory().empty());
    EXPECT_EQ(Registrations(live), 0u);

    WriteTrafficTables();
    int32_t previous = AsFake(live)->setting;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(server->OpenMap(nullptr));
        EXPECT_TRUE(server->GetTmcMessageService()->IsOpen());
        EXPECT_EQ(server->GetTmcDirectory(), std::wstring(kDatabase) + L"\\tmc");
        EXPECT_EQ(Registrations(live), 1u);
        // Each open makes a new setting; the component's records must carry it.
        EXPECT_EQ(AsFake(live)->setting, server->GetTmcMessageService()->GetReceiverSetting());
        EXPECT_NE(AsFake(live)->setting, previous);
        previous = AsFake(live)->setting;
    }
    const TmcComponentPtr replay = server->GetTmcReplayComponent();
    EXPECT_EQ(Registrations(replay), 1u);
    EXPECT_EQ(AsFake(replay)->setting, previous);

    ASSERT_TRUE(server->Close(false));
    EXPECT_FALSE(server->GetTmcMessageService()->IsOpen());
    EXPECT_EQ(Registrations(replay), 0u);
}

TEST_F(OnboardServerTest, TrafficLanguage) {
    WriteTrafficTables();
    auto server = MakeServer();
    EXPECT_EQ(server->GetTmcLanguage(), -1);
    EXPECT_TRUE(server->SetTmcLanguage(2));  // no map: only stored
    EXPECT_EQ(server->GetTmcLanguage(), 2);
    EXPECT_FALSE(server->GetTmcMessageService()->IsOpen());

    ASSERT_TRUE(server->OpenMap(nullptr));
    EXPECT_TRUE(server->GetTmcMessageService()->IsOpen());
    EXPECT_EQ(server->GetTmcLanguage(), 2);
    EXPECT_TRUE(server->SetTmcLanguage(2));
    EXPECT_TRUE(server->SetTmcLanguage(1));
    EXPECT_EQ(server->GetTmcLanguage(), 1);
    const TmcComponentPtr replay = server->GetTmcReplayComponent();
    EXPECT_EQ(Registrations(replay), 1u);

    // The tables went away: the new language cannot be had, the old one stays.
    RemoveTrafficTables();
    EXPECT_FALSE(server->SetTmcLanguage(3));
    EXPECT_EQ(server->GetTmcLanguage(), 1);
    EXPECT_EQ(Registrations(replay), 0u);
}

TEST_F(OnboardServerTest, NewServerTakesTheConfiguredLanguageAtTheFirstOpen) {
    WriteTrafficTables();
    auto server = MakeServer();
    config_->language = 2;
    ASSERT_TRUE(server->OpenMap(nullptr));
    EXPECT_EQ(server->GetTmcLanguage(), 2);
    EXPECT_EQ(server->GetLanguage(), 2);
}

TEST_F(OnboardServerTest, ArchiveStillInUseKeepsTheMapOpen) {
    root_.WriteFile(kArchive, SfsArchiveWriter().AddFile("x.txt", "in the map").Build());
    configured_ = kArchive;
    auto server = MakeServer();
    ASSERT_TRUE(server->OpenMap(nullptr));
    ASSERT_TRUE(GetSharedArchiveMount()->Mount(kArchive));
    platform::Handle inUse = SFS_OpenFile(L"\\Card\\Arch\\x.txt", platform::kGenericRead, platform::kShareRead,
                                          nullptr, static_cast<uint32_t>(platform::Creation::OpenExisting), 0, nullptr);
    ASSERT_NE(inUse, kSfsInvalidHandle);

    log_.Clear();
    EXPECT_FALSE(server->Close(true));
    EXPECT_EQ(LastCode(), OnboardServerImpl::kArchiveInUse);
    EXPECT_EQ(log_.Entries().back(), Open(kArchive));
    EXPECT_TRUE(server->IsMapOpen());

    // Opening anew has to close first, which fails the same way.
    ClearThreadErrorInfo();
    EXPECT_FALSE(server->OpenMap(nullptr));
    EXPECT_EQ(LastCode(), OnboardServerImpl::kCloseFailed);

    ASSERT_TRUE(SFS_Close(inUse));
    EXPECT_TRUE(server->CloseMap());
    EXPECT_FALSE(GetSharedArchiveMount()->IsMounted(kArchive));
}

TEST_F(OnboardServerTest, AdviceSettingsNeedAnOpenMap) {
    auto server = MakeServer();
    const int language = 7;
    EXPECT_EQ(server->GetAdviceLanguage(), -1);
    EXPECT_FALSE(server->SetAdviceLanguage(&language));
    AdviceParams params;
    EXPECT_FALSE(server->SetAdviceParams(&params));
    EXPECT_EQ(server->GetCurrentAdvices(), nullptr);

    ASSERT_TRUE(server->OpenMap(nullptr));
    EXPECT_TRUE(server->SetAdviceLanguage(&language));
    EXPECT_EQ(server->GetAdviceLanguage(), 7);
    EXPECT_FALSE(server->SetAdviceParams(nullptr));
    ASSERT_TRUE(server->Close(false));
    EXPECT_EQ(server->GetAdviceLanguage(), -1);
}

TEST_F(OnboardServerTest, ConfigurationChangeReopensTheMap) {
    auto server = MakeServer();
    bool accepted = false;
    config_->location = L"\\Card\\Other";
    root_.WriteFile(L"\\Card\\Other\\maps\\x.lvl", std::string("level"));
    config_->GetChangeListeners().Notify(&accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(log_.Count(Open(L"\\Card\\Other\\maps\\x.lvl")), 1u);

    engine_->openResult = false;
    config_->GetChangeListeners().Notify(&accepted);
    EXPECT_FALSE(accepted);

    server.reset();  // leaves the configuration's list
}

TEST_F(OnboardServerTest, CalculationFlagRoundTripsThroughTheRouterOptions) {
    auto server = MakeServer();
    for (bool flag : {false, true}) {
        server->SetRouterCalculationFlag(flag);
        EXPECT_EQ(server->GetRouterCalculationFlag(), flag);
        EXPECT_EQ(server->GetRouter()->GetOptions()->calculationFlag, flag ? 1 : 0);
    }
}

TEST_F(OnboardServerTest, DrawerOpensAndClosesTheMaps) {
    auto* drawer = new FakeDrawer(log_, HandleOf(engine_));
    const quor::IntfPtr<MapDrawer::IMapDrawer> handle =
        quor::MakeIntfPtr<MapDrawer::IMapDrawer>(quor::RefCntPtr<FakeDrawer>(drawer));
    {
        DrawerOnboardServerImpl server(handle, datasets_, MakeParts());
        EXPECT_TRUE(server.GetRetrievalEngine());
        log_.Clear();
        ASSERT_TRUE(server.OpenMap(nullptr));
        EXPECT_EQ(log_.Entries().front(), L"drawer open " + std::wstring(kDatabase) + L"\\maps\\x.lvl 5");
        EXPECT_EQ(log_.Count(Open(std::wstring(kDatabase) + L"\\maps\\x.lvl")), 0u);
        log_.Clear();
        EXPECT_TRUE(server.CloseMap());
        EXPECT_EQ(log_.Entries().front(), L"drawer close");
        EXPECT_EQ(log_.Count(L"engine close"), 1u);
        log_.Clear();
    }
    EXPECT_EQ(log_.Entries().front(), L"drawer close");  // the destructor closes the drawer first

    // A drawer without an engine leaves the server without services.
    ClearThreadErrorInfo();
    auto* bare = new FakeDrawer(log_, RetrievalEnginePtr());
    DrawerOnboardServerImpl server(quor::MakeIntfPtr<MapDrawer::IMapDrawer>(quor::RefCntPtr<FakeDrawer>(bare)),
                                   datasets_, MakeParts());
    EXPECT_EQ(LastCode(), OnboardServerImpl::kNoEngine);
    EXPECT_FALSE(server.GetRouter());
}

TEST_F(OnboardServerTest, ExportedCreatorsShareOneCountedServer) {
    ClearThreadErrorInfo();
    OnboardServerPtr server = CreateIOnboardServer(RetrievalEnginePtr(), datasets_);
    ASSERT_TRUE(server);
    EXPECT_EQ(LastCode(), OnboardServerImpl::kNoEngine);
    OnboardServerPtr copy = server;
    EXPECT_EQ(copy.Get(), server.Get());
    EXPECT_STREQ(copy->GetVersion(), L"6.2.10");
    server = nullptr;
    EXPECT_FALSE(copy->IsMapOpen());

    OnboardServerPtr drawn = CreateIOnboardServer(quor::IntfPtr<MapDrawer::IMapDrawer>(), datasets_);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->GetRouter());
}

}  // namespace
