#include "app/shell/controller/CNavAppController.h"

#include <algorithm>
#include <mutex>

#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/controller/RariDidCoreAccess.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/component/SignPostInfo.h"
#include "foundation/components/CNavCardListener.h"
#include "foundation/components/CNavHardwareKeyListener.h"
#include "foundation/components/CNavPowerListener.h"
#include "foundation/components/IHardwareKeyListener.h"
#include "gui/framework/CGUICommandHandler.h"
#include "libs/hwabstraction/DeviceSound.h"

namespace {

std::mutex g_controllerMutex;
CountedPtr<CNavAppController> g_controller;
bool g_controllerReleased = false;
CNavAppController::CoreAccessFactory g_coreAccessFactory;

// The events whose display shows a current state: a command registered for one is queued
// at once, so it need not wait for the next occurrence.
constexpr std::array<bool, CNavAppController::kEventCount> kQueuedAtOnce = {
    false, true, true, true, true, false, true, true, true, true,
    false, true, false, true, true, true, false, true, false};

}  // namespace

CountedPtr<CNavAppController> CNavAppController::GetInstance() {
    std::lock_guard<std::mutex> guard(g_controllerMutex);
    if (!g_controller && !g_controllerReleased) {
        std::unique_ptr<INavCoreAccess> core = g_coreAccessFactory ? g_coreAccessFactory() : CreateRariDidCoreAccess();
        if (core != nullptr) g_controller = CountedPtr<CNavAppController>(new CNavAppController(std::move(core)));
    }
    return g_controller;
}

void CNavAppController::ReleaseInstance() {
    CountedPtr<CNavAppController> last;
    {
        std::lock_guard<std::mutex> guard(g_controllerMutex);
        g_controllerReleased = true;
        last = std::move(g_controller);
    }
    // Released outside the mutex: the destructor may ask for the instance.
}

bool CNavAppController::HasInstance() {
    std::lock_guard<std::mutex> guard(g_controllerMutex);
    return static_cast<bool>(g_controller);
}

void CNavAppController::SetCoreAccessFactory(CoreAccessFactory factory) {
    std::lock_guard<std::mutex> guard(g_controllerMutex);
    g_coreAccessFactory = std::move(factory);
}

void CNavAppController::ResetForTesting() {
    ReleaseInstance();
    std::lock_guard<std::mutex> guard(g_controllerMutex);
    g_controllerReleased = false;
}

CNavAppController::CNavAppController(std::unique_ptr<INavCoreAccess> core) : core_(std::move(core)) {}

CNavAppController::~CNavAppController() = default;

bool CNavAppController::RegisterUpdateCommand(int event, CGUICommand* command) {
    if (command == nullptr || event < 0 || event >= kEventCount) return false;
    RecursiveLockGuard guard(controllerLock_);
    updateLists_[event].push_back(command);
    if (kQueuedAtOnce[event]) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
    }
    return true;
}

bool CNavAppController::UnregisterUpdateCommand(CGUICommand* command) {
    RecursiveLockGuard guard(controllerLock_);
    for (int event = 1; event < kEventCount; ++event) {
        auto& list = updateLists_[event];
        auto found = std::find(list.begin(), list.end(), command);
        if (found != list.end()) {
            list.erase(found);
            return true;
        }
    }
    return false;
}

void CNavAppController::RaiseEvent(int event) {
    if (event < 0 || event >= kEventCount) return;
    RecursiveLockGuard guard(controllerLock_);
    QueueListLocked(event);
}

void CNavAppController::QueueListLocked(int event) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    for (CGUICommand* command : updateLists_[event]) handler->AddCommand(command);
}

// --- Stubs of the first step; filled by the following commits.

void CNavAppController::AddAllListeners() {}
void CNavAppController::RemoveAllListeners() {}
void CNavAppController::OnTMCStatusChanged(const TmcStatus*) {
    RecursiveLockGuard guard(controllerLock_);
    QueueListLocked(kEventTmcMapButton);
    QueueListLocked(kEventTmcStatusBar);
}

void CNavAppController::SetCurrentRoute(std::shared_ptr<RouteResult> route) {
    // A new route (or none) means the old one's end no longer stands.
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->SetRouteEnded(false);
    RecursiveLockGuard guard(controllerLock_);
    if (route != currentRoute_) currentRoute_ = std::move(route);
    QueueListLocked(kEventCurrentRoute);
}

bool CNavAppController::GetCurrentRoute(std::shared_ptr<RouteResult>& out) {
    RecursiveLockGuard guard(controllerLock_);
    out = currentRoute_;
    return static_cast<bool>(out);
}

void CNavAppController::ClearCurrentRoute() {
    RecursiveLockGuard guard(controllerLock_);
    currentRoute_.reset();
    SetCurrentRoute(nullptr);
}

void CNavAppController::OnRouteCalculationResult(bool success) {
    if (!success) {
        CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        if (manager) manager->SetRouteEnded(false);
        core_->ClearDetour();
        SetCurrentRoute(nullptr);
        if (manager) {
            manager->OnSchematicViewChanged();
            manager->SetSignPostInfo(SignPostInfo());
        }
    }
    RaiseEvent(kEventRouteCalculated);
}

void CNavAppController::OnVolumeChanged() { RaiseEvent(kEventVolume); }

void CNavAppController::NotifyRouteManagerChanged() {
    RecursiveLockGuard guard(controllerLock_);
    core_->SetMapRoutePlan(GetRouteManager());
    QueueListLocked(kEventRoutePlan);
}

void CNavAppController::NotifySearchChanged() { RaiseEvent(kEventSearch); }

void CNavAppController::NotifyMapScaleChanged() { RaiseEvent(kEventMapScale); }

void CNavAppController::OnAnnouncementStateChanged(bool active) {
    if (muteRadioDuringAnnouncements_) {
        MuteRadio(active);
    } else if (IsRadioMuted()) {
        MuteRadio(false);
    }
}

void CNavAppController::SetPowerStatus(const PowerStatus&) {}
void CNavAppController::GetPowerStatus(PowerStatus& out) { out = PowerStatus{}; }
void CNavAppController::OnHardwareKey(uint32_t) {}
void CNavAppController::OnCardRemoved(int) {}
bool CNavAppController::CreateHardwareKeyMap() { return true; }
void CNavAppController::ConnectDeviceListeners() {}
void CNavAppController::DisconnectDeviceListeners() {}
void CNavAppController::Shutdown() {}
void CNavAppController::WaitForRouteCalculationWorkers() {}
void CNavAppController::WriteSoundAndUnitSettings() {}
void CNavAppController::StopAfterCardRemoval(const std::wstring&, const std::wstring&) {}
void CNavAppController::SetUnusableMapName(const std::wstring& name) { unusableMapName_ = CGUIString(name.c_str()); }
void CNavAppController::SetKeyMapListener(std::unique_ptr<IHardwareKeyListener> listener) {
    keyMapListener_ = std::move(listener);
}
bool CNavAppController::SetLastTarget(const ITargetPtr&) { return true; }
bool CNavAppController::SetLastTargetFromResult(const GeoResultPtr&) { return false; }
void CNavAppController::RestorePreviousTarget() {}
bool CNavAppController::GetLastTarget(ITargetPtr&) { return false; }
bool CNavAppController::GetHomeTarget(ITargetPtr&) { return false; }
bool CNavAppController::SetHomeTarget(const ITargetPtr&) { return true; }
bool CNavAppController::SetCountryFederalState(GeoResultPtr) { return false; }
bool CNavAppController::GetCountryFederalState(GeoResultPtr&) { return false; }
bool CNavAppController::LoadCountryFederalState() { return false; }
void CNavAppController::GetRecentTargetsStorage(ITargetStoragePtr& out) { out = nullptr; }
void CNavAppController::GetFavoritesStorage(ITargetStoragePtr& out) { out = nullptr; }
void CNavAppController::GetRouteStorage(IRouteStoragePtr& out) { out = nullptr; }
void CNavAppController::GetRouteManager(IRouteManagerPtr& out) { out = nullptr; }
IRouteManagerPtr CNavAppController::GetRouteManager() { return nullptr; }
void CNavAppController::SetRouteManager(IRouteManagerPtr) {}
bool CNavAppController::LoadFavoritePOIs() { return true; }
bool CNavAppController::GetFavoritePOIs(std::vector<GeoResultPtr>&) { return false; }
bool CNavAppController::ApplyPOIWarnerSettings() { return true; }
void CNavAppController::LoadNavigationData() {}
void CNavAppController::SaveNavigationData() {}
void CNavAppController::InsertRecentTarget(const ITargetPtr&) {}
void CNavAppController::TrimRecentTargets(const ITargetStoragePtr&) {}
ITargetPtr CNavAppController::ParseTarget(const std::wstring&) { return nullptr; }
std::wstring CNavAppController::UserDataPath() { return {}; }
void CNavAppController::SelectLanguage(int) {}
void CNavAppController::SetEngineLanguage(int) {}
void CNavAppController::SetLanguage(int) {}
void CNavAppController::ConnectDebugKeys() {}
void CNavAppController::SetApplicationText(const std::wstring&) {}
std::wstring CNavAppController::GetExitMessage() { return {}; }
std::wstring CNavAppController::GetExitTitle() { return {}; }
const char* CNavAppController::GetLanguageFileName(int) { return "language_files/Text_DE.lng"; }
