// The orderly end of the navigation side when the program closes.
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "foundation/settings/SettingsStore.h"
#include "libs/hwabstraction/PowerManagement.h"

namespace {

// The upper objects may be missing (tests, a program without them): shut-down goes on.
template <class Slot, class... Args>
void CallIfFilled(const Slot& slot, Args&&... args) {
    if (slot.IsFilled()) slot.Call(std::forward<Args>(args)...);
}

}  // namespace

void CNavAppController::Shutdown() {
    WaitForRouteCalculationWorkers();
    if (!core_->IsCoreCreated() || !core_->IsCoreOpen()) return;
    // Whoever called keeps a reference, but the caller may have had only the process's.
    CountedPtr<CNavAppController> self = GetInstance();
    // The program is ending already: a card removal now must not start a second stop on
    // another thread while the listeners are being taken down.
    exitStarted_ = true;

    if (core_->IsGuidanceActive()) core_->StopGuidance(true);
    if (core_->IsSimulationRunning()) {
        core_->StopSimulation();
        simulationRunning_ = false;
    }
    // The map-closing listeners run now, SaveNavigationData among them.
    core_->CloseMap();

    RemoveAllListeners();
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (manager) manager->UnregisterEngineListeners();
    CallIfFilled(upper::searchManagerRemoveListeners);
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (store) store->UnregisterTrafficListener(store.Get());

    core_->DestroyExtPoiManager();
    if (manager) manager->Stop();
    DisconnectDeviceListeners();
    StopResetIdleTimer();

    CallIfFilled(upper::searchManagerRelease);
    manager = nullptr;
    CMapControlManager::ReleaseInstance();
    ReleaseInstance();
    core_->ReleaseResultProxy();
    CallIfFilled(upper::formatterLookupRelease);
    if (CountedPtr<CFillerUpdateRegistry> fillers = CFillerUpdateRegistry::GetInstance()) fillers->UnregisterAll();
    CFillerUpdateRegistry::Shutdown();

    if (store) WriteSoundAndUnitSettings();
    core_->CloseCore();
    if (store) {
        static_cast<void>(store->Save());
        store = nullptr;
        SettingsStore::DestroyInstance();
    }
    CallIfFilled(upper::editionObjectFactoryRelease);
}

// A calculation still running is asked to stop and waited for: its worker uses the
// singletons that the following steps release.
void CNavAppController::WaitForRouteCalculationWorkers() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
        if (IRouteCalculationDrawer* drawer = manager->GetRouteCalculationDrawer()) drawer->Cancel();
    }
    workers_.JoinAll();
}

void CNavAppController::WriteSoundAndUnitSettings() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return;
    // A negative value is one the core does not know: the stored one stays.
    const int volume = core_->GetVolume();
    if (volume >= 0) store->SetInt(SettingsStore::kUserSettings, kVolumeKey, volume);
    store->SetBool(SettingsStore::kUserSettings, kMuteKey, core_->IsMuted());
    const int unit = core_->GetDistanceUnit();
    if (unit >= 0) store->SetInt(SettingsStore::kUserSettingsLanguage, kDistanceUnitKey, unit);
}
