#include "app/shell/CMyDeviceGUI.h"

#include <memory>

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CDemoIdleTimer.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIRect.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "gui/framework/input/CGUIEventSource.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "platform/time/Clock.h"

namespace {

// The root draws everything inside this; only the invalidated part reaches the screen.
const CGUIRect kWholeArea(0, 0, 0x7FFFFFFF, 0x7FFFFFFF);

CGUIException RunError(const char* message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }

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

void CMyDeviceGUI::RunPass() {
    CGUIEventSource* source = CGUIEventSource::GetInstance();
    const std::unique_ptr<CGUIEvent> event(source ? source->GetNextEvent() : nullptr);
    if (IsSuspended()) return;
    try {
        if (event) ResetDemoTimer();
        if (CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance()) timer->Tick(platform::GetTickCount());
        if (CGUIEventHandler* handler = CGUIEventHandler::GetInstance()) handler->HandleEvent(event.get());
        if (CGUICommandHandler* commands = CGUICommandHandler::GetInstance()) commands->Process();
        if (CGUITimer* timer = CGUITimer::GetInstance()) timer->Process();
    } catch (...) {
        throw RunError("CGUI::Run: Problem with event handling.\n");
    }
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx || !gfx->GetInvalidatedRect().IsValid()) return;
    try {
        HandleDraw(kWholeArea);
        gfx->Refresh();
        gfx->ResetInvalidatedRect();
    } catch (...) {
        throw RunError("CGUI::Run: Problem with handle draw.\n");
    }
}

void CMyDeviceGUI::Exit() {
    if (!bluetoothShutDown_ && HasBluetooth()) {
        // Once only: the destructors call Exit again.
        bluetoothShutDown_ = true;
        if (upper::bluetoothManagerShutDown.IsFilled()) upper::bluetoothManagerShutDown.Call();
    }
    CMyGUI::Exit();
}
