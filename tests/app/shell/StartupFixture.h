#pragma once
// The program's start on a device of the test's choice: the fixture root written, the
// program's device path "\Qelmo\qelmo", a recording graphics wrapper through the
// wrapper slot, the first dialog switch recorded, a fake core under the controller, and
// everything process-wide put back afterwards (main window, quit message, slots).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CMyDeviceGUI.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CDemoIdleTimer.h"
#include "foundation/errors/CGUITrace.h"
#include "platform/debug/DebugOutput.h"
#include "platform/process/ProcessExit.h"
#include "platform/process/ProgramPath.h"
#include "platform/windows/AppManagerSimulator.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/QelmoFixtureRoot.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

// A command that records the values it was made with.
struct SwitchRecord {
    int32_t oldType, newType, dialogId;
    bool hasFollowUp, check;
};
class RecordedSwitchCmd : public CGUICommand {
public:
    explicit RecordedSwitchCmd(std::vector<SwitchRecord>& runs) : runs_(runs) {}
    void Do() override { ++runs_.back().dialogId; }

private:
    std::vector<SwitchRecord>& runs_;
};
class CountingCmd : public CGUICommand {
public:
    explicit CountingCmd(int& runs) : runs_(runs) {}
    void Do() override { ++runs_; }

private:
    int& runs_;
};

class StartupTest : public DeviceFixture {
protected:
    static constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

    void SetUp() override {
        ResetShellState();
        ControllerHarness::ResetSingletons();
        CNavAppController::SetCoreAccessFactory([] { return std::make_unique<FakeCoreAccess>(); });
        platform::SetProgramDevicePath(L"\\Qelmo\\qelmo");
        platform::ClearMessageBoxes();
        // The loop feeds the demo timer, which would otherwise ask the real core.
        CDemoIdleTimer::SetCoreQuery([] { return CDemoIdleTimer::CoreState{}; });
        upper::navGfxWrapCreate.Fill([](void*) { return testsupport::RecordingGfxWrap::CreateInstance() != nullptr; });
        upper::zorvatSwitchDialogCommand.Fill(
            [this](int32_t oldType, int32_t newType, int32_t dialogId, CGUICommand* followUp, bool check) {
                switches.push_back({oldType, newType, dialogId, followUp != nullptr, check});
                return new RecordedSwitchCmd(switches);
            });
    }
    void TearDown() override {
        if (app) {
            if (platform::WindowHandle w = app->GetMainWindow()) platform::DestroyWindow(w);
        }
        DrainQueue();
        app.reset();
        appMan.reset();
        // Later tests register these classes with procedures of their own.
        for (const wchar_t* name : {CMyGUI::kWindowName, CMyGUI::kAppManagerName, L"Desktop", L"desktop2"}) {
            (void)platform::UnregisterClass(name);
        }
        CDemoIdleTimer::ReleaseInstance();
        CDemoIdleTimer::SetCoreQuery(nullptr);
        upper::navGfxWrapCreate.Clear();
        upper::zorvatSwitchDialogCommand.Clear();
        upper::zorvatLeaveNavigationCmd.Clear();
        upper::zorvatReturnToNavigationCmd.Clear();
        upper::bluetoothManagerShutDown.Clear();
        upper::editionStartupCommand.Clear();
        CGUIFactory::DeleteUserFactory();
        CGUIFactory::DeleteInstance();
        ResetShellState();
        ControllerHarness::ResetSingletons();
        CNavAppController::SetCoreAccessFactory(nullptr);
        platform::SetProgramDevicePath(L"");
        platform::SetExitHook(nullptr);
        platform::ClearMessageBoxes();
    }
    // Takes what the test left in the thread's queue, the quit message included.
    static void DrainQueue() {
        platform::Message m;
        while (platform::PeekMessage(&m)) {
        }
    }

    void WriteRoot(const testsupport::QelmoFixtureOptions& options = {}) {
        testsupport::WriteQelmoFixtureRoot(Root(), options);
    }
    void MakeApp() {
        app = std::make_unique<CMyDeviceGUI>(nullptr, nullptr, L"", platform::kSwShow, 0, 0, Px(480), Px(272), 1);
    }
    // The application object after a successful Init.
    void StartApp(const testsupport::QelmoFixtureOptions& options = {}) {
        WriteRoot(options);
        MakeApp();
        std::string failure;
        try {
            app->Init();
        } catch (const CGUIException& e) {
            for (const std::string& error : errors.Errors()) failure += error;
        }
        ASSERT_EQ(failure, "");
    }
    // Hands the application manager what was posted to it.
    void PumpAppManager() {
        platform::Message m;
        while (platform::PeekMessage(&m, appMan->Window())) platform::DispatchMessage(m);
    }
    // Runs the window procedure of the main window.
    intptr_t Send(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        return MainWndProc(app->GetMainWindow(), message, wParam, lParam);
    }

    testsupport::ErrorCapture errors;
    std::vector<SwitchRecord> switches;
    std::unique_ptr<platform::AppManagerSimulator> appMan;
    std::unique_ptr<CMyDeviceGUI> app;
};
