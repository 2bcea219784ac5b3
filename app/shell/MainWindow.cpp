// The main window: its class, the single-instance rule, and the window procedure with the
// close sequence and the application manager's messages.
#include <cstdint>
#include <memory>

#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/UpperClasses.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGfxWrap.h"
#include "libs/hwabstraction/Backlight.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "platform/debug/DebugOutput.h"
#include "platform/drivers/StreamDriver.h"
#include "platform/gdi/Gdi.h"
#include "platform/process/ProcessExit.h"

namespace {

constexpr uint32_t kWsVisible = 0x10000000;
// Message numbers of the application manager, above WM_USER (1024) and so clear of the system's
// own messages.
constexpr uint32_t kLeaveNavigation = 5024;
constexpr uint32_t kReturnToNavigation = 5025;
constexpr uint32_t kExitRequest = 5026;
constexpr intptr_t kCardRemovedCode = -9999;
constexpr int32_t kExitTextId = 596;
constexpr const wchar_t* kExitTitle = L"TAVO qelmo";
constexpr uint32_t kExitBoxStyle = platform::kMbTopmost | platform::kMbIconExclamation;
constexpr uint32_t kExitCode = 1;
constexpr const wchar_t* kBacklightDriver = L"PWM1:";
constexpr uint32_t kBacklightRestoreCode = 32770;
constexpr unsigned kClosingBrightness = 10;
constexpr unsigned kClosingFade = 100;
constexpr size_t kMaxClassName = 100;
constexpr const wchar_t* kDesktopClass = L"Desktop";
constexpr const wchar_t* kTaskbarClass = L"HHTaskbar";

// Runs on WM_CLOSE and WM_QUIT alike. Each step passes over a part that is absent, so a device
// without Bluetooth or the backlight driver still reaches Quit. The window is not destroyed here.
void CloseSequence() {
    if (HasBluetooth() && IsBluetoothRunning()) StopBluetooth();
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    if (auto backlight = platform::StreamDriverHandle::Open(kBacklightDriver)) {
        const uint32_t value = 0;
        (void)backlight->IoControl(kBacklightRestoreCode, &value, sizeof value, nullptr, 0);
    }
    (void)SetBrightness(kClosingBrightness, kClosingFade);
    if (CGUI* root = CGUI::GetInstance()) root->Quit();
}

void Paint(platform::WindowHandle window) {
    if (platform::GetForegroundWindow() != window) return;
    platform::gdi::PaintStruct paint;
    // BeginPaint and EndPaint bracket the drawing even without a CGfxWrap, because BeginPaint
    // validates the update region; left invalid, it would bring WM_PAINT again and again.
    platform::gdi::BeginPaint(window, &paint);
    if (CGfxWrap* gfx = CGfxWrap::GetInstance()) {
        // The drawing layer takes 16.16 fixed point, so a right edge at pixel 480 goes in as 480
        // << 16 = 31457280.
        gfx->SetInvalidatedRect(paint.rcPaint.left << 16, paint.rcPaint.top << 16, paint.rcPaint.right << 16,
                                paint.rcPaint.bottom << 16);
        gfx->Refresh();
    }
    platform::gdi::EndPaint(window, &paint);
}

// Shows the exit text and ends the process, so it does not return to the message loop. Without a
// localisation handler the box is still shown, without the localised text.
void ExitRequest(platform::WindowHandle window, intptr_t code) {
    std::wstring text;
    if (CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance()) {
        // The string copies the characters here, before the temporary buffer is freed at the end
        // of the statement.
        text = texts->GetText(kExitTextId).ToWideAlloc().get();
    }
    if (code == kCardRemovedCode) text += L"!";
    (void)window;  // the recorded boxes have no owner
    platform::MessageBox(text, kExitTitle, kExitBoxStyle);
    platform::ExitCurrentProcess(kExitCode);
}

}  // namespace

uint32_t CMyGUI::RegisterWindowClass() {
    platform::WindowClass windowClass;
    windowClass.procedure = &MainWndProc;
    windowClass.instance = GetProcessInstance();
    windowClass.className = kWindowName;
    // A second program on the same device root must find this one.
    windowClass.seenByOtherProcesses = true;
    return platform::RegisterClass(windowClass) ? 1 : 0;
}

// Returns false in two cases that foundOtherInstance_ tells apart: another program's window was
// found, which mainWindow_ then holds, or the window could not be created and mainWindow_ is null.
bool CMyGUI::CreateMainWindow() {
    mainWindow_ = platform::FindWindow(kWindowName, kWindowName);
    if (mainWindow_) {
        foundOtherInstance_ = true;
        // On Windows CE a set low bit in the handle also brings the windows owned by that window
        // to the front.
        platform::SetForegroundWindow(
            reinterpret_cast<platform::WindowHandle>(reinterpret_cast<uintptr_t>(mainWindow_) | 1));
        return false;
    }
    (void)RegisterWindowClass();
    // Sizes are 16.16 fixed point: 480 << 16 shifted back gives 480 pixels. A failed class
    // registration shows up here as a null window.
    mainWindow_ = platform::CreateWindow(kWindowName, kWindowName, kWsVisible, 0, 0, GetWidth() >> 16,
                                         GetHeight() >> 16);
    if (!mainWindow_) return false;
    platform::ShowWindow(mainWindow_, showCommand_);
    // Sends WM_PAINT straight to MainWndProc, so Paint can run before this method returns.
    platform::UpdateWindow(mainWindow_);
    return true;
}

intptr_t MainWndProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
        case platform::kWmDestroy: platform::PostQuitMessage(0); return 0;
        case platform::kWmActivate: return 0;
        case platform::kWmPaint: Paint(window); return 0;
        case platform::kWmClose:
        case platform::kWmQuit: CloseSequence(); return 0;
        case platform::kWmWindowPosChanged: {
            const auto* position = reinterpret_cast<const platform::WindowPos*>(lParam);
            if (position && position->insertAfter &&
                platform::GetClassName(position->insertAfter, kMaxClassName) == kDesktopClass) {
                // Posted rather than sent, so this message is finished first; the WM_DESTROY case
                // then posts the quit message that ends the loop.
                platform::PostMessage(window, platform::kWmDestroy, 0, 0);
            }
            return 0;
        }
        case kLeaveNavigation:
            if (CGUICommand* leave = upper::zorvatLeaveNavigationCmd.Create()) CGeneralHelper::GetInstance().ExecuteOnce(leave);
            return 0;
        case kReturnToNavigation:
            // Foreground first, since Paint draws nothing while another window is in front.
            platform::SetForegroundWindow(window);
            if (CGUICommand* back = upper::zorvatReturnToNavigationCmd.Create()) {
                if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(back);
            }
            return 0;
        case kExitRequest: ExitRequest(window, lParam); return 0;
        default: return platform::DefWindowProc(window, message, wParam, lParam);
    }
}

void ShowTaskbar(platform::WindowHandle window, bool show) {
    platform::WindowRect rect;
    (void)platform::GetWindowRect(window, &rect);
    platform::WindowHandle taskbar = platform::FindWindow(kTaskbarClass, nullptr);
    if (!show) {
        platform::SetForegroundWindow(window);
        if (taskbar) platform::ShowWindow(taskbar, platform::kSwHide);
    } else if (taskbar) {
        platform::ShowWindow(taskbar, platform::kSwShow);
    }
    // Windows here do not move; the repaint is what the caller needs.
    platform::InvalidateRect(window, nullptr, false);
    // Paints at once instead of when the queue is next idle; InvalidateRect with a null rectangle
    // has marked the whole client area.
    platform::UpdateWindow(window);
}
