/*
 * Tests that the search manager, given a CoreSearchManagerLink, takes its dialog mode and its
 * target list sources from the core and the stored-target provider behind that link. Fakes stand
 * in for both: the core passes on a facade whose feature byte the test sets, and each storage
 * carries a name that tells who made it. A test installs a link, changes the fakes' state and
 * reads the result back through the manager. The link is a local of the test body, so it is taken
 * out of the manager before the body ends.
 */
#include "app/search/CoreSearchManagerLink.h"

#include <gtest/gtest.h>

#include "foundation/components/IRariDidCore.h"
#include "search/facade/AddressSearch.h"
#include "app/search/IStoredTargetListProvider.h"
#include "search/overmap/ExtPoiManager.h"
#include "tests/app/search/SearchGuiFakes.h"

namespace searchguitest {
namespace {

class FeatureFacade : public AddressSearch {
public:
    // Builds a new info object from byte5 on every call, so a changed byte shows at the next
    // query, while an info object fetched earlier was built from the old value.
    SearchDatabaseInfoPtr GetDatabaseInfo() override { return SearchDatabaseInfoPtr(new FakeDatabaseInfo(byte5)); }
    uint8_t byte5 = 0;
};

// A core that hands out the facade and route storages and nothing else.
class FacadeOnlyCore : public IRariDidCore {
public:
    bool Open() override { return false; }
    bool Close() override { return false; }
    bool IsOpen() const override { return open; }
    quor::IntfPtr<ILogFacility> GetLogFacility(bool) override { return nullptr; }
    quor::IntfPtr<ITMCManager> GetTMCManager(bool) override { return nullptr; }
    quor::IntfPtr<IAddressSearch> GetAddressSearch(bool create) override {
        // Fails the test if the facade is requested with the create flag set: the lookup has to
        // cope with a null facade instead.
        EXPECT_FALSE(create);
        return facade ? quor::MakeIntfPtr<IAddressSearch>(facade) : nullptr;
    }
    quor::IntfPtr<IMapControl> GetMapControl(bool) override { return nullptr; }
    quor::IntfPtr<IGPSManager> GetGPSManager(bool) override { return nullptr; }
    quor::IntfPtr<IRouting> GetRouting(bool) override { return nullptr; }
    quor::IntfPtr<IPOIWarner> GetPOIWarner(bool) override { return nullptr; }
    quor::IntfPtr<ISchematicViewDrawer> GetSchematicViewDrawer() override { return nullptr; }
    quor::IntfPtr<IJunctionViewDrawer> GetJunctionViewDrawer() override { return nullptr; }
    quor::IntfPtr<IAppFunctionality> GetAppFunctionality() override { return nullptr; }
    MapFunctionality* GetMapFunctionality() override { return nullptr; }
    quor::IntfPtr<ITargetStorage> CreateTargetStorage(const wchar_t*, const wchar_t*) override { return nullptr; }
    quor::IntfPtr<IExtendedTargetStorage> CreateExtendedTargetStorage(const wchar_t*, const wchar_t*) override {
        return nullptr;
    }
    quor::IntfPtr<IRouteStorage> CreateRouteStorage(const wchar_t* path) override {
        // The prefix marks the storage as the core's: the path \Card\Tours gives the name "core
        // \Card\Tours". A null path gives no storage.
        return path ? MakeStorage(L"core " + std::wstring(path)) : nullptr;
    }
    quor::IntfPtr<IRouteManager> CreateRouteManager() override { return nullptr; }
    quor::IntfPtr<ITarget> CreateTarget() override { return nullptr; }
    std::wstring GetVersion() override { return L""; }
    std::wstring GetBuild() override { return L""; }
    std::wstring GetBuildDate() override { return L""; }
    quor::IntfPtr<IAudioPlayer> GetAudioPlayer() override { return nullptr; }
    void OnMapClosing() override {}
    void OnMapOpened() override {}
    bool ReportError(const IErrorInfo*) override { return false; }

    // Starts as true, so that a mode of 0 at the start of the mode test comes from the absent
    // facade and not from a closed core.
    bool open = true;
    quor::RefCntPtr<FeatureFacade> facade;
};

class StoredTargets : public IStoredTargetListProvider {
public:
    IRouteStoragePtr GetStoredTargetListSource() override { return MakeStorage(L"controller"); }
};

class CoreSearchManagerLinkTest : public SearchGuiTest {
protected:
    void TearDown() override {
        // Runs after the test body, when its local links are already gone; the fixture's pointer
        // is cleared before the overmap singleton and the base fixture are torn down.
        manager = nullptr;
        ExtPoiManager::DestroyInstance();
        SearchGuiTest::TearDown();
    }
    FacadeOnlyCore core;
    StoredTargets stored;
};

TEST_F(CoreSearchManagerLinkTest, DialogModeFollowsTheFacadesFeatureByte) {
    CoreSearchManagerLink coreLink(&core, &stored);
    manager->SetLink(&coreLink);
    // Mode 1 is requested just this once. The later reads change from 0 to 1 and back without
    // another call, so the request is kept and the conditions are checked at each read.
    manager->SetSearchDialogMode(1);
    EXPECT_EQ(manager->GetSearchDialogMode(), 0);  // no facade yet

    core.facade = quor::RefCntPtr<FeatureFacade>(new FeatureFacade());
    EXPECT_EQ(manager->GetSearchDialogMode(), 0);  // feature byte 5 clear
    core.facade->byte5 = 5;
    EXPECT_EQ(manager->GetSearchDialogMode(), 1);
    // The facade and its byte 5 stay in place, so the closed core alone brings the mode back to 0.
    core.open = false;
    EXPECT_EQ(manager->GetSearchDialogMode(), 0);
    manager->SetLink(nullptr);
}

TEST_F(CoreSearchManagerLinkTest, SourcesComeFromControllerOvermapsAndCore) {
    CoreSearchManagerLink coreLink(&core, &stored);
    manager->SetLink(&coreLink);
    manager->SelectTargetListSource(0, L"");
    EXPECT_EQ(SourceName(manager->GetTargetListSource()), L"controller");
    manager->SelectTargetListSource(1, L"\\Card\\Tours");
    EXPECT_EQ(SourceName(manager->GetTargetListSource()), L"core \\Card\\Tours");
    // No overmap with routes is active.
    manager->SelectTargetListSource(2, L"");
    EXPECT_EQ(SourceName(manager->GetTargetListSource()), L"");

    // A link with neither core nor provider: selecting source 0 or 1 must yield no storage instead
    // of following a null pointer. The path is the one that worked above, so the difference comes
    // from the link.
    CoreSearchManagerLink bare(nullptr, nullptr);
    manager->SetLink(&bare);
    manager->SelectTargetListSource(0, L"");
    EXPECT_EQ(SourceName(manager->GetTargetListSource()), L"");
    manager->SelectTargetListSource(1, L"\\Card\\Tours");
    EXPECT_EQ(SourceName(manager->GetTargetListSource()), L"");
    EXPECT_EQ(manager->GetSearchDialogMode(), 0);
    manager->SetLink(nullptr);
}

}  // namespace
}  // namespace searchguitest
