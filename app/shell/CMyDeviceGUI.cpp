#include "app/shell/CMyDeviceGUI.h"

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CDemoIdleTimer.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "platform/time/Clock.h"

namespace {

void ResetDemoTimer() {
    if (CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance()) timer->Reset();
}

}  // namespace

CMyDeviceGUI::CMyDeviceGUI(platform::Handle instance, platform::Handle previousInstance, const wchar_t* commandLine,
                           int showCommand, const int32_t& x, const int32_t& y, const int32_t& width,
                           const int32_t& height, const int32_t& objectId)
    : CMyGUI(previousInstance, commandLine, showCommand, x, y, width, height, objectId) {
    SetProcessInstance(instance);
}

CMyDeviceGUI::~CMyDeviceGUI() { CMyDeviceGUI::Exit(); }

void CMyDeviceGUI::Init() {
    try {
        InitSteps(Edition::Device);
    } catch (...) {
        Exit();
        CGUI::Exit();
        throw;
    }
}

bool CMyDeviceGUI::Run() {
    ResetDemoTimer();
    while (IsRunning()) {
        RunPass();
        CGUISleep(kLoopSleepMs);
    }
    return false;
}

void CMyDeviceGUI::BeforeHandling(bool hadEvent) {
    if (hadEvent) ResetDemoTimer();
    if (CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance()) timer->Tick(platform::GetTickCount());
}

void CMyDeviceGUI::Exit() {
    if (!bluetoothShutDown_ && HasBluetooth()) {
        // Once only: the destructors call Exit again.
        bluetoothShutDown_ = true;
        ExitStep("the Bluetooth shut-down", [] {
            if (upper::bluetoothManagerShutDown.IsFilled()) upper::bluetoothManagerShutDown.Call();
        });
    }
    CMyGUI::Exit();
}
