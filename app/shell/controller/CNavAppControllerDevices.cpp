// The device listeners of the hardware library and the stop after a card removal.
#include <memory>

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "foundation/components/CNavCardListener.h"
#include "foundation/components/CNavHardwareKeyListener.h"
#include "foundation/components/CNavPowerListener.h"
#include "foundation/settings/SettingsStore.h"
#include "libs/hwabstraction/DeviceListeners.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "libs/hwabstraction/PowerManagement.h"
#include "navcore/gui/ScreenshotKeyListener.h"
#include "platform/debug/DebugOutput.h"
#include "platform/process/ProcessExit.h"
#include "platform/windows/Window.h"

namespace {

CountedPtr<IAppControllerLink> ControllerLink() {
    return CountedPtr<IAppControllerLink>(CNavAppController::GetInstance());
}

bool IsScreenshotModeOn() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    int32_t mode = 0;
    return store && store->GetInt(SettingsStore::kApplicationSettings, CNavAppController::kShotModeKey, mode) &&
           mode == 1;
}

}  // namespace

void CNavAppController::SetPowerStatus(const PowerStatus& status) {
    RecursiveLockGuard guard(controllerLock_);
    powerStatus_ = status;
    QueueListLocked(kEventPower);
}

void CNavAppController::GetPowerStatus(PowerStatus& out) {
    RecursiveLockGuard guard(controllerLock_);
    out = powerStatus_;
}

void CNavAppController::OnHardwareKey(uint32_t keyCode) {
    RecursiveLockGuard guard(controllerLock_);
    lastHardwareKey_ = keyCode;
    QueueListLocked(kEventHardwareKey);
}

bool CNavAppController::CreateHardwareKeyMap() {
    if (keyMapListener_) {
        Disconnect(keyMapListener_.get());
        keyMapListener_.reset();
    }
    keyMapListener_.reset(upper::hardwareKeyMapListener.Create());
    if (keyMapListener_) Connect(keyMapListener_.get());
    return true;
}

void CNavAppController::ConnectDeviceListeners() {
    // The device listeners reach the controller through this link.
    SetAppControllerLinkProvider(&ControllerLink);
    CreateHardwareKeyMap();
    if (IsScreenshotModeOn()) {
        int32_t key = 0;
        if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
            store->GetInt(SettingsStore::kApplicationSettings, kShotKeyKey, key);
        }
        ScreenshotKeyListener& screenshots = ScreenshotKeyListener::GetInstance();
        screenshots.SetKeyCode(key);
        screenshotKeyConnected_ = Connect(&screenshots);
    }
    keyListener_ = std::make_unique<CNavHardwareKeyListener>();
    powerListener_ = std::make_unique<CNavPowerListener>();
    cardListener_ = std::make_unique<CNavCardListener>();
    Connect(keyListener_.get());
    Connect(powerListener_.get());
    Connect(cardListener_.get());
    PowerStatus status;
    if (!PMGetPowerInfo(&status)) status = PowerStatus{};
    RecursiveLockGuard guard(controllerLock_);
    powerStatus_ = status;
}

void CNavAppController::DisconnectDeviceListeners() {
    if (keyMapListener_) {
        Disconnect(keyMapListener_.get());
        keyMapListener_.reset();
    }
    if (IsScreenshotModeOn() && screenshotKeyConnected_) {
        Disconnect(&ScreenshotKeyListener::GetInstance());
        screenshotKeyConnected_ = false;
    }
    if (powerListener_) Disconnect(powerListener_.get());
    if (cardListener_) Disconnect(cardListener_.get());
    if (keyListener_) Disconnect(keyListener_.get());
    powerListener_.reset();
    cardListener_.reset();
    keyListener_.reset();
    FreeDLL();
}

void CNavAppController::OnCardRemoved(int code) {
    if (exitStarted_.exchange(true)) return;
    std::wstring message;
    std::wstring title;
    {
        RecursiveLockGuard guard(controllerLock_);
        message = exitMessage_;
        title = exitTitle_;
    }
    if (code == kCardRemovedCode) message += L"!";
    platform::WindowHandle mainWindow = platform::FindWindow(kMainWindowName, kMainWindowName);
    if (mainWindow != nullptr) {
        platform::PostMessage(mainWindow, kCardRemovedMessage, 0, code);
        return;
    }
    StopAfterCardRemoval(message, title);
}

// Without a main window nothing else can end the program. The box is shown and the
// process ended without first suspending the other threads: one of them may hold the
// heap or the trace lock, which the box and the stop need.
void CNavAppController::StopAfterCardRemoval(const std::wstring& message, const std::wstring& title) {
    RecursiveLockGuard guard(exitLock_);
    DisconnectDeviceListeners();
    platform::MessageBox(message, title, platform::kMbIconExclamation | platform::kMbTopmost);
    platform::TerminateCurrentProcess(1);
}
