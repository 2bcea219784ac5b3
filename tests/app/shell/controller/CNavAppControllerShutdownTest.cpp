/*
 * Runs the controller's shutdown against the fake core and checks the order of its steps, what is
 * saved, and what is already gone when the core closes. The upper-layer slots log into the same
 * call list as the core, so one list gives the order across both. Hooks on closing the map and the
 * core look at the state halfway through. A second test shows that nothing is ended unless the
 * core is both created and open.
 */
#include <thread>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpdateServiceHandle.h"
#include "libs/hwabstraction/DeviceListeners.h"
#include "platform/debug/DebugOutput.h"
#include "platform/storage/StorageCard.h"
#include "tests/app/shell/controller/ControllerFixture.h"

namespace {

// An auto-updated filler on the controller's search list that tells when it goes.
class WatchedFiller final : public CBaseFillerCmd {
public:
    // The filler keeps a reference to the flag and writes it in its destructor, so the flag must
    // outlive the filler.
    explicit WatchedFiller(bool& deleted) : CBaseFillerCmd(42, nullptr), deleted_(deleted) {}
    ~WatchedFiller() override { deleted_ = true; }

private:
    bool& deleted_;
};

class ControllerShutdownTest : public ControllerTest {
protected:
    SettingsDocumentBodies Bodies() override {
        // The stored volume 10 and mute 0 differ from the 70 and muted state the test gives the
        // core, so the values found later must have been saved from the core.
        return {.user = "<Sound><Volume>10</Volume><Mute>0</Mute></Sound>\n"};
    }
    void SetUp() override {
        ControllerTest::SetUp();
        platform::ClearMessageBoxes();
        // Exit codes are collected here, and the test expects none: a normal shutdown must not go
        // through the exit hook.
        platform::SetExitHook([this](uint32_t code) { exits.push_back(code); });
        for (auto* slot : {&upper::searchManagerRemoveListeners, &upper::searchManagerRelease,
                           &upper::formatterLookupRelease, &upper::editionObjectFactoryRelease}) {
            slot->Fill([this, slot] { fake->Log(slot == &upper::searchManagerRemoveListeners ? "SearchListenersRemoved"
                                                : slot == &upper::searchManagerRelease       ? "SearchManagerReleased"
                                                : slot == &upper::formatterLookupRelease     ? "LookupReleased"
                                                                                             : "EditionFactoryReleased"); });
        }
    }
    // The order of the calls named, as they were made.
    void ExpectInOrder(const std::vector<std::string>& steps) {
        // Starts at -1 so that a step at index 0 passes. Other calls may lie between the named
        // steps; only their order is checked.
        int previous = -1;
        for (const std::string& step : steps) {
            const int at = fake->IndexOf(step);
            EXPECT_GT(at, previous) << step;
            previous = at;
        }
    }

    std::vector<uint32_t> exits;
};

TEST_F(ControllerShutdownTest, StepsRunInOrderAndTheSettingsAreSaved) {
    fake->guidanceActive = true;
    fake->simulationRunning = true;
    fake->muted = true;
    fake->volume = 70;
    fake->distanceUnit = 3;
    controller->SetSimulationRunning(true);
    controller->ConnectDeviceListeners();
    controller->LoadNavigationData();
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:9=Last")));
    bool fillerDeleted = false;
    auto* filler = new WatchedFiller(fillerDeleted);
    CGUICommandHandler::GetInstance()->RegisterCommand(filler);
    // The handle registered with the filler holds a counted reference to the controller.
    ASSERT_TRUE(CFillerUpdateRegistry::GetInstance()->Register(
        filler, std::make_unique<CountedServiceHandle<CNavAppController>>(controller)));
    filler->SetAutoUpdate(true);
    ASSERT_TRUE(controller->RegisterUpdateCommand(CNavAppController::kEventSearch, filler));
    CNavAppController* running = controller.Get();
    // Runs inside the shutdown, while the map is being closed: navigation data is saved once more
    // and the storage card is taken out. The test later expects no message box and no exit code
    // from this.
    fake->onCloseMap = [&] {
        running->SaveNavigationData();
        // A card going while the program ends changes nothing.
        ASSERT_TRUE(platform::RemoveCard());
    };
    // The expectations in the next hook would pass unnoticed if it never ran; this flag proves
    // that it did.
    bool checkedAtClose = false;
    fake->onCloseCore = [&] {
        checkedAtClose = true;
        EXPECT_TRUE(fillerDeleted);
        EXPECT_FALSE(CNavAppController::GetInstance());
        EXPECT_FALSE(CMapControlManager::GetInstance());
        EXPECT_FALSE(CFillerUpdateRegistry::GetInstance());
        // The settings store must still be readable when the core closes, and must already hold
        // the core's values. It is gone by the time Shutdown returns.
        EXPECT_EQ(Setting(SettingsStore::kUserSettings, CNavAppController::kVolumeKey), L"70");
        EXPECT_EQ(Setting(SettingsStore::kUserSettings, CNavAppController::kMuteKey), L"1");
        EXPECT_EQ(Setting(SettingsStore::kUserSettingsLanguage, CNavAppController::kDistanceUnitKey), L"3");
    };
    // The fixture gives up its reference, so that it does not keep the map control manager alive
    // through the shutdown.
    manager = nullptr;

    controller->Shutdown();
    EXPECT_TRUE(checkedAtClose);
    // The fixture's counted pointer still holds the controller, so it can be asked after its
    // shutdown.
    EXPECT_FALSE(controller->IsSimulationRunning());
    std::vector<std::string> steps = {"StopGuidance(1)", "StopSimulation", "CloseMap"};
    for (int i = 1; i <= INavCoreAccess::kListenerCount; ++i) steps.push_back("RemoveListener(" + std::to_string(i) + ")");
    for (const char* step : {"SearchListenersRemoved", "DestroyExtPoiManager", "SearchManagerReleased",
                             "ReleaseResultProxy", "LookupReleased", "CloseCore", "EditionFactoryReleased"}) {
        steps.push_back(step);
    }
    ExpectInOrder(steps);
    EXPECT_FALSE(CNavAppController::GetInstance());
    EXPECT_FALSE(SettingsStore::GetInstance());
    EXPECT_TRUE(exits.empty());
    EXPECT_TRUE(platform::MessageBoxes().empty());

    // What was saved is what a new store reads.
    SettingsStore::ResetInstanceForTesting();
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    store->SetBasePath(kBasePath);
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    EXPECT_EQ(Setting(SettingsStore::kUserSettings, CNavAppController::kVolumeKey), L"70");
    EXPECT_EQ(Setting(SettingsStore::kUserData, CNavAppController::kLastTargetKey), L"T:9=Last");
}

TEST_F(ControllerShutdownTest, AClosedCoreEndsNothing) {
    fake->open = false;
    controller->Shutdown();
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(CNavAppController::GetInstance());
    // Open again, so that the second half depends on the created flag alone.
    fake->open = true;
    fake->created = false;
    controller->Shutdown();
    EXPECT_TRUE(fake->calls.empty());
}

}  // namespace
