// The main window's procedure: the close sequence, the window position, paint, and the
// application manager's and the controller's messages.
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "tests/app/shell/StartupFixture.h"

namespace {

using MainWindowTest = StartupTest;

// The control code expected, with four zero bytes as input, in the first backlight call of the
// close sequence.
constexpr uint32_t kBacklightRestoreCode = 32770;

TEST_F(MainWindowTest, CloseBlocksInputRestoresTheBacklightAndEndsTheLoop) {
    // Each round starts the program anew, so its end does by hand what TearDown does once per
    // test: window, queue, application object and singletons go before the next StartApp.
    for (const bool withDriver : {true, false}) {
        SCOPED_TRACE(withDriver ? "with PWM1:" : "without PWM1:");
        StartApp();
        if (!withDriver) Backlight().SetOpenFails(true);
        // Drops the calls recorded up to here, so that calls.front() below is the first one the
        // close sequence makes.
        Backlight().ClearCalls();
        EXPECT_EQ(Send(platform::kWmClose), 0);
        EXPECT_TRUE(CGUIEventHandler::GetInstance()->IsInputBlocked());
        EXPECT_FALSE(app->IsRunning());
        const auto calls = Backlight().Calls();
        // The empty check has to come first, as front() on an empty vector is undefined.
        const bool restored = !calls.empty() && calls.front().code == kBacklightRestoreCode &&
                              calls.front().input == std::vector<uint8_t>(4, 0);
        EXPECT_EQ(restored, withDriver);
        EXPECT_EQ(Backlight().Brightness(), std::optional<uint32_t>(10));
        platform::DestroyWindow(app->GetMainWindow());
        DrainQueue();
        app.reset();
        ControllerHarness::ResetSingletons();
        Backlight().SetOpenFails(false);
    }
}

TEST_F(MainWindowTest, CloseStopsBluetoothOnlyWhenItRuns) {
    UseProfile(platform::DeviceProfile::Make(1, platform::kFeatureBluetooth));
    StartApp();
    StartBluetooth();
    ASSERT_TRUE(IsBluetoothRunning());
    Send(platform::kWmClose);
    EXPECT_FALSE(IsBluetoothRunning());
    // Not running: nothing to stop, and the rest of the sequence runs all the same.
    app->Resume();
    Send(platform::kWmQuit);
    EXPECT_FALSE(app->IsRunning());
}

TEST_F(MainWindowTest, ExitRequestShowsText596AndEndsWithCode1) {
    StartApp();
    std::vector<uint32_t> exits;
    // The hook collects the codes, and the test goes on after each exit request, so two can be
    // sent in a row.
    platform::SetExitHook([&exits](uint32_t code) { exits.push_back(code); });
    // The lParam picks the text: -9999 gives the one with the exclamation mark, 3 the one without.
    // Both requests end with code 1.
    Send(5026, 0, -9999);
    Send(5026, 0, 3);
    const auto boxes = platform::MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"The storage card has been removed!");
    EXPECT_EQ(boxes[1].text, L"The storage card has been removed");
    EXPECT_EQ(boxes[0].title, L"TAVO qelmo");
    EXPECT_EQ(boxes[0].flags, 0x40030u);
    EXPECT_EQ(exits, (std::vector<uint32_t>{1, 1}));
}

TEST_F(MainWindowTest, OnlyADesktopWindowInFrontClosesTheProgram) {
    StartApp();
    platform::WindowClass desktop;
    desktop.procedure = &platform::DefWindowProc;
    desktop.className = L"Desktop";
    (void)platform::RegisterClass(desktop);
    platform::WindowClass other = desktop;
    // The two windows differ in nothing but the class name, so the class must be what decides.
    other.className = L"desktop2";
    (void)platform::RegisterClass(other);
    platform::WindowHandle desk = platform::CreateWindow(L"Desktop", L"");
    platform::WindowHandle notDesk = platform::CreateWindow(L"desktop2", L"");
    // Clears the queue first, so that the PeekMessage calls below see what the position message
    // posts and nothing older.
    DrainQueue();
    platform::WindowPos position;
    position.insertAfter = notDesk;
    Send(platform::kWmWindowPosChanged, 0, reinterpret_cast<intptr_t>(&position));
    platform::Message m;
    EXPECT_FALSE(platform::PeekMessage(&m, app->GetMainWindow()));
    position.insertAfter = desk;
    Send(platform::kWmWindowPosChanged, 0, reinterpret_cast<intptr_t>(&position));
    ASSERT_TRUE(platform::PeekMessage(&m, app->GetMainWindow()));
    EXPECT_EQ(m.message, platform::kWmDestroy);
    // Answered as WM_DESTROY: the quit message follows, and with it the close sequence.
    platform::DispatchMessage(m);
    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(m.message, platform::kWmQuit);
    // No loop runs in this test, so the quit message taken from the queue is handed to the
    // procedure directly.
    Send(m.message);
    EXPECT_FALSE(app->IsRunning());
    platform::DestroyWindow(desk);
    platform::DestroyWindow(notDesk);
}

TEST_F(MainWindowTest, PaintIsServedOnlyInTheForeground) {
    StartApp();
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    // Start-up leaves the wrapper's own rectangle invalidated. The window's update region is
    // separate state, set by the next call.
    gfx.ResetInvalidatedRect();
    platform::InvalidateRect(app->GetMainWindow(), nullptr, false);
    appMan = std::make_unique<platform::AppManagerSimulator>();
    platform::SetForegroundWindow(appMan->Window());
    Send(platform::kWmPaint);
    platform::UpdateRect pending;
    // A paint message in the background leaves the update region pending, so the one sent after
    // the window comes forward still has something to serve.
    EXPECT_TRUE(platform::GetUpdateRect(app->GetMainWindow(), &pending));
    platform::SetForegroundWindow(app->GetMainWindow());
    Send(platform::kWmPaint);
    EXPECT_FALSE(platform::GetUpdateRect(app->GetMainWindow(), &pending));
}

TEST_F(MainWindowTest, AppManagerMessagesQueueLeaveOnceAndReturnWithTheWindowInFront) {
    StartApp();
    int leaves = 0;
    int returns = 0;
    // The slots keep references to these local counters; TearDown clears both slots before another
    // test can call them.
    upper::zorvatLeaveNavigationCmd.Fill([&leaves] { return new CountingCmd(leaves); });
    upper::zorvatReturnToNavigationCmd.Fill([&returns] { return new CountingCmd(returns); });
    CGUICommandHandler& handler = *CGUICommandHandler::GetInstance();
    Send(5024);
    handler.Process();
    // A command that stayed in the queue would run again here and make the count 2.
    handler.Process();
    EXPECT_EQ(leaves, 1);
    appMan = std::make_unique<platform::AppManagerSimulator>();
    platform::SetForegroundWindow(appMan->Window());
    Send(5025);
    // Checked before Process: the window comes forward within the message itself, while the return
    // command needs the next pass.
    EXPECT_EQ(platform::GetForegroundWindow(), app->GetMainWindow());
    handler.Process();
    EXPECT_EQ(returns, 1);
}

}  // namespace
