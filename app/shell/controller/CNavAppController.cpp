#include "app/shell/controller/CNavAppController.h"

#include <array>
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
    RecursiveLockGuard guard(controllerLock_);
    if (!updateLists_.Add(event, command)) return false;
    if (kQueuedAtOnce[event]) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
    }
    return true;
}

bool CNavAppController::UnregisterUpdateCommand(CGUICommand* command) {
    RecursiveLockGuard guard(controllerLock_);
    return updateLists_.RemoveFirst(command);
}

void CNavAppController::RaiseEvent(int event) {
    RecursiveLockGuard guard(controllerLock_);
    QueueListLocked(event);
}

void CNavAppController::QueueListLocked(int event) { updateLists_.Queue(event); }

void CNavAppController::AddAllListeners() {
    for (int listener = INavCoreAccess::kGpsPosition; listener <= INavCoreAccess::kListenerCount; ++listener) {
        core_->AddListener(static_cast<INavCoreAccess::Listener>(listener), *this);
    }
}

void CNavAppController::RemoveAllListeners() {
    for (int listener = INavCoreAccess::kGpsPosition; listener <= INavCoreAccess::kListenerCount; ++listener) {
        core_->RemoveListener(static_cast<INavCoreAccess::Listener>(listener), *this);
    }
}


void CNavAppController::OnTMCStatusChanged(const TmcStatus*) {
    RecursiveLockGuard guard(controllerLock_);
    QueueListLocked(kEventTmcMapButton);
    QueueListLocked(kEventTmcStatusBar);
}

void CNavAppController::SetCurrentRoute(std::shared_ptr<RouteResult> route) {
    // A new route (or none) means the old one's end no longer stands.
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->SetRouteEnded(false);
    RecursiveLockGuard guard(controllerLock_);
    if (route != currentRoute_) {
        currentRoute_ = std::move(route);
        // Measured along the route that went.
        currentAdvice_.reset();
    }
    QueueListLocked(kEventCurrentRoute);
}

void CNavAppController::SetCurrentAdvice(std::shared_ptr<IAdvice> advice) {
    {
        RecursiveLockGuard guard(controllerLock_);
        currentAdvice_ = std::move(advice);
        // What is left of the route changed: the trip and route displays show it.
        QueueListLocked(kEventCurrentRoute);
    }
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnSchematicViewChanged();
}

std::shared_ptr<IAdvice> CNavAppController::GetCurrentAdvice() {
    RecursiveLockGuard guard(controllerLock_);
    return currentAdvice_;
}

bool CNavAppController::GetCurrentRoute(std::shared_ptr<RouteResult>& out) {
    RecursiveLockGuard guard(controllerLock_);
    out = currentRoute_;
    return static_cast<bool>(out);
}

// SetCurrentRoute runs outside the controller lock: it takes the map control manager's
// lock, and the manager's route-ended handler holds that lock when it calls here.
void CNavAppController::ClearCurrentRoute() {
    {
        RecursiveLockGuard guard(controllerLock_);
        currentRoute_.reset();
        currentAdvice_.reset();
    }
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

void CNavAppController::SetUnusableMapName(const std::wstring& name) { unusableMapName_ = CGUIString(name.c_str()); }
void CNavAppController::SetKeyMapListener(std::unique_ptr<IHardwareKeyListener> listener) {
    keyMapListener_ = std::move(listener);
}
