// The program's start in this process, on a copy of a built demo tree and through the host
// as the program's main runs it, so that what happens between Init and the loop's first
// passes can be looked at: the start-up animation, the first switch, the app manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/controls/device/CZorvatTimerButton.h"
#include "app/dialogs/navigation/CNavSwitchToTargetSelectionDialogCommand.h"
#include "app/shell/CGeneralHelper.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/qelmo/UpperLibraries.h"
#include "app/shell/CMyDeviceGUI.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGfxWrap.h"
#include "platform/host/RunHost.h"
#include "platform/windows/AppManagerSimulator.h"
#include "platform/windows/Window.h"
#include "tests/app/qelmo/e2e/DemoProgramRun.h"

namespace {

constexpr int32_t kStartupAnimation = 372;
constexpr int32_t kWaitAnimation = 371;
constexpr int32_t kFirstStartupPicture = 534;
constexpr int32_t kDisclaimerPopup = 1128;
constexpr int32_t kDisclaimerButton = 1129;
constexpr uint32_t kNavigationReady = 5034;
constexpr int32_t kDisclaimerDelay = 15000 << 16;
constexpr auto kSwitchBound = std::chrono::seconds(20);

// What the entry saw; the entry runs on this thread, inside the host.
struct StartupSeen {
    bool initDone = false;
    bool animatorAfterInit = false;
    bool animatorRunning = false;
    int32_t firstPictureWidth = 0;
    std::vector<int32_t> switchTargets;  // of the switches made with old dialog -1
    bool animatorGone = false;
    bool waitAttached = false;
    std::vector<uint32_t> appManagerReceived;
    // The disclaimer: its OK button's delay after the first switch, and after a switch from
    // the menu to itself, which loads the menu again.
    int32_t firstDelay = -1;
    int32_t reenteredDelay = -1;
    bool reenteredPopupOpen = false;
    long readyPostsBeforeReentry = -1;
};
StartupSeen g_seen;

CGUIObject* FindInRoot(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

void PumpAppManager(const platform::AppManagerSimulator& appManager) {
    platform::Message m;
    while (platform::PeekMessage(&m, appManager.Window())) platform::DispatchMessage(m);
}

long Posts(const platform::AppManagerSimulator& appManager, uint32_t message) {
    const std::vector<uint32_t> received = appManager.Received();
    return std::count(received.begin(), received.end(), message);
}

// Passes of the loop until the condition holds or the bound ends.
template <class Condition>
bool PassUntil(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, Condition condition) {
    const auto until = std::chrono::steady_clock::now() + kSwitchBound;
    while (std::chrono::steady_clock::now() < until) {
        app.RunPass();
        PumpAppManager(appManager);
        if (condition()) return true;
    }
    return false;
}

bool DisclaimerOpen() {
    auto* popup = dynamic_cast<CNavAnimatedPopup*>(FindInRoot(kDisclaimerPopup));
    return popup != nullptr && !popup->IsClosed() && popup->IsFullyOpen();
}

int32_t DisclaimerDelay() {
    auto* button = dynamic_cast<CZorvatTimerButton*>(FindInRoot(kDisclaimerButton));
    return button != nullptr ? button->GetDelay() : -1;
}

// The start-up checks open the disclaimer with its button armed; the menu entered from
// itself posts 5034 again and opens the new menu's disclaimer, whose button stays unarmed.
void LookAtTheDisclaimer(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!PassUntil(app, appManager, &DisclaimerOpen)) return;
    g_seen.firstDelay = DisclaimerDelay();
    const long before = Posts(appManager, kNavigationReady);
    g_seen.readyPostsBeforeReentry = before;
    CGeneralHelper::GetInstance().ExecuteOnce(new CNavSwitchToTargetSelectionDialogCommand(8, 1));
    g_seen.reenteredPopupOpen = PassUntil(app, appManager, [&] {
        return Posts(appManager, kNavigationReady) > before && DisclaimerOpen();
    });
    g_seen.reenteredDelay = DisclaimerDelay();
}

// The device entry as ZorvatWin's, with looks in between: after Init, and after the loop's
// passes that run the first switch.
int LookingEntry(platform::Handle instance, platform::Handle previous, const wchar_t* commandLine, int show) {
    platform::AppManagerSimulator appManager;
    auto app = std::make_unique<CMyDeviceGUI>(instance, previous, commandLine, show, 0, 0, 480 << 16, 272 << 16, 1);
    app->SetLogFileName(CMyGUI::kLogFileName);
    try {
        app->Init();
    } catch (...) {
        return 1;
    }
    g_seen.initDone = true;
    if (auto* animator = dynamic_cast<CNavPictureAnimator*>(FindInRoot(kStartupAnimation))) {
        g_seen.animatorAfterInit = true;
        g_seen.animatorRunning = animator->IsRunning();
        // Its pictures came with its own stream: the image list is not registered yet.
        if (CGfxWrap* gfx = CGfxWrap::GetInstance()) g_seen.firstPictureWidth = gfx->GetImgWidth(kFirstStartupPicture);
    }
    const auto until = std::chrono::steady_clock::now() + kSwitchBound;
    while (std::chrono::steady_clock::now() < until) {
        app->RunPass();
        PumpAppManager(appManager);
        CGUIObject* wait = FindInRoot(kWaitAnimation);
        if (FindInRoot(kStartupAnimation) == nullptr && wait != nullptr) {
            g_seen.animatorGone = true;
            g_seen.waitAttached = wait->GetParent() == CGUI::GetInstance();
            break;
        }
        if (!g_seen.switchTargets.empty() && g_seen.switchTargets.front() != 8) break;
    }
    PumpAppManager(appManager);
    if (g_seen.animatorGone) LookAtTheDisclaimer(*app, appManager);
    PumpAppManager(appManager);
    g_seen.appManagerReceived = appManager.Received();
    app->Exit();
    // What the process's end would take along: the window, its class and what was posted.
    if (platform::WindowHandle window = app->GetMainWindow()) platform::DestroyWindow(window);
    app.reset();
    appManager.Close();
    platform::Message m;
    while (platform::PeekMessage(&m)) {
    }
    for (const wchar_t* name : {CMyGUI::kWindowName, CMyGUI::kAppManagerName}) {
        static_cast<void>(platform::UnregisterClass(name));
    }
    return 0;
}

// The start leaves the process's singletons (settings, controller, core) behind as a real
// program's end would take them along: each run is a child process of its own (a death test
// in the style that starts this suite afresh), which reports what it saw on stderr and ends
// with 0 when everything held.
int StartAndCheck(const std::string& profile, bool (*check)(std::string& faults)) {
    g_seen = StartupSeen{};
    RegisterUpperLibraries();
    // The program's own switch, noting where the first one goes.
    upper::zorvatSwitchDialogCommand.Fill(
        [](int32_t from, int32_t target, int32_t trigger, CGUICommand* followUp, bool checkFlag) -> CGUICommand* {
            if (from == -1 && g_seen.switchTargets.empty()) g_seen.switchTargets.push_back(target);
            return new ZorvatSwitchDialogCommand(from, target, trigger, followUp, checkFlag);
        });
    e2e::DemoProgramRun program(profile);
    const std::string root = program.Root().Path();
    const char* argv[] = {"qelmo", "--root", root.c_str(), "--display", "headless"};
    std::string faults;
    if (platform::host::RunHost(5, argv, &LookingEntry, true, true) != 0) faults += "the entry failed\n";
    if (!g_seen.initDone) faults += "Init failed\n";
    const bool held = check(faults) && faults.empty();
    std::fputs(faults.c_str(), stderr);
    return held ? 0 : 1;
}

void Expect(bool condition, const std::string& what, std::string& faults) {
    if (!condition) faults += what + "\n";
}

std::string Targets() { return ::testing::PrintToString(g_seen.switchTargets); }
std::string Received() { return ::testing::PrintToString(g_seen.appManagerReceived); }
long Count5035() { return std::count(g_seen.appManagerReceived.begin(), g_seen.appManagerReceived.end(), 5035u); }

// After Init the start-up animation runs, its pictures loaded; the first switch goes to the
// main menu, ends the animation and attaches the wait animation's dialog to the GUI root.
// The disclaimer's button is armed with 15000 ms once; the menu entered from itself posts
// 5034 and opens the disclaimer again.
bool MenuStartHeld(std::string& faults) {
    Expect(g_seen.animatorAfterInit, "no start-up animation 372 after Init", faults);
    Expect(g_seen.animatorRunning, "the start-up animation does not run", faults);
    Expect(g_seen.firstPictureWidth == 160, "its first picture is not loaded", faults);
    Expect(g_seen.switchTargets == std::vector<int32_t>({8}), "first switch targets " + Targets(), faults);
    Expect(g_seen.animatorGone, "the start-up animation is still there", faults);
    Expect(g_seen.waitAttached, "the wait animation 371 is not on the GUI root", faults);
    Expect(Count5035() == 0, "the app manager got " + Received(), faults);
    Expect(g_seen.firstDelay == kDisclaimerDelay, "the disclaimer button's delay is " + std::to_string(g_seen.firstDelay), faults);
    Expect(g_seen.readyPostsBeforeReentry == 1, "5034 before the re-entry: " + Received(), faults);
    Expect(g_seen.reenteredPopupOpen, "the menu entered from itself did not post 5034 and open 1128: " + Received(), faults);
    Expect(g_seen.reenteredDelay == 0, "the reloaded disclaimer button was armed again", faults);
    return true;
}

// The first-start tree tells the app manager (5035) and its first switch goes to the
// language selection, dialog 55.
bool FirstStartHeld(std::string& faults) {
    Expect(g_seen.switchTargets == std::vector<int32_t>({55}), "first switch targets " + Targets(), faults);
    Expect(Count5035() == 1, "the app manager got " + Received(), faults);
    return true;
}

class E2eStartupInProcess : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(E2eStartupInProcess, TheStartupAnimationRunsUntilTheFirstSwitchAttachesTheWaitAnimation) {
    EXPECT_EXIT(std::exit(StartAndCheck("demo", &MenuStartHeld)), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eStartupInProcess, TheFirstStartTellsTheAppManagerAndSwitchesToTheLanguageSelection) {
    EXPECT_EXIT(std::exit(StartAndCheck("first-start", &FirstStartHeld)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
