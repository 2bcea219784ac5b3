/*
 * Checks that device events reach the controller through its listeners and that those listeners
 * are connected and removed correctly. Simulated buttons, power changes and a card removal are
 * raised through the platform layer, and the effects are awaited in real time before being read
 * from the controller or a window's message queue. Disconnect returns whether it found the
 * listener, which the tests use to prove that a connection exists or is gone.
 */
#include <atomic>

#include "libs/hwabstraction/DeviceListeners.h"
#include "navcore/gui/MemoryInfoKeyListener.h"
#include "navcore/gui/ScreenshotKeyListener.h"
#include "platform/debug/DebugOutput.h"
#include "platform/input/DeviceButtons.h"
#include "platform/power/PowerSource.h"
#include "platform/storage/StorageCard.h"
#include "platform/windows/Window.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/support/RealWait.h"

namespace {

using testsupport::WaitReally;

// Handles nothing. The window exists only so that posted messages have a queue to land in.
intptr_t QuietProcedure(platform::WindowHandle, uint32_t, uintptr_t, intptr_t) { return 0; }

class ControllerDevicesTest : public ControllerTest {
protected:
    SettingsDocumentBodies Bodies() override { return {.application = shotSettings}; }
    void TearDown() override {
        // Runs while the controller still exists. Tests that have already disconnected pass
        // through here again, so a repeated disconnection has to be harmless.
        controller->DisconnectDeviceListeners();
        ControllerTest::TearDown();
    }
    std::string shotSettings;
};

// Counts its instances, so a replaced key map is seen to go.
class CountingKeyListener final : public IHardwareKeyListener {
public:
    // Shared by the whole test program, so a test that makes listeners must leave the count at 0.
    static inline std::atomic<int> alive{0};
    CountingKeyListener() { ++alive; }
    ~CountingKeyListener() override { --alive; }
    void OnHardwareKey(const eHardwareKey&) override {}
};

TEST_F(ControllerDevicesTest, KeysPowerAndTheCardReachTheController) {
    platform::WindowClass windowClass;
    windowClass.procedure = &QuietProcedure;
    windowClass.className = CNavAppController::kMainWindowName;
    ASSERT_TRUE(platform::RegisterClass(windowClass));
    // The window must exist under this name before the card is removed: without a main window the
    // controller shows a message box and ends the program instead of posting.
    platform::WindowHandle window =
        platform::CreateWindow(CNavAppController::kMainWindowName, CNavAppController::kMainWindowName);
    ASSERT_NE(window, nullptr);

    controller->ConnectDeviceListeners();
    PowerStatus power;
    controller->GetPowerStatus(power);
    EXPECT_EQ(power.percent, 100);

    auto* key = probe.Make("key");
    ASSERT_TRUE(controller->RegisterUpdateCommand(CNavAppController::kEventHardwareKey, key));
    Process();
    ASSERT_TRUE(platform::PressDeviceButton(22));
    // The event need not have arrived when the press returns, so the state is awaited rather than
    // read once. The key is stored and the registered command becomes waiting.
    EXPECT_TRUE(WaitReally([&] { return controller->GetLastHardwareKey() != 0; }));
    EXPECT_TRUE(WaitReally([&] { return IsWaiting(key); }));

    platform::SetPowerSourceStatus({40, 1});
    EXPECT_TRUE(WaitReally([&] {
        controller->GetPowerStatus(power);
        return power.percent == 40;
    }));

    ASSERT_TRUE(platform::RemoveCard());
    platform::Message message;
    EXPECT_TRUE(WaitReally([&] { return platform::PeekMessage(&message, window); }));
    EXPECT_EQ(message.message, CNavAppController::kCardRemovedMessage);
    EXPECT_EQ(message.lParam, CNavAppController::kCardRemovedCode);
    // Listeners go before the window, so no later card event can find the controller without its
    // main window.
    controller->DisconnectDeviceListeners();
    platform::DestroyWindow(window);
    platform::UnregisterClass(CNavAppController::kMainWindowName);
}

TEST_F(ControllerDevicesTest, TheScreenshotKeyIsConnectedOnlyInShotModeOne) {
    const struct {
        std::string settings;
        bool connected;
    } cases[] = {
        {"", false},
        {"<ShotMode>0</ShotMode><ShotKey>3</ShotKey>\n", false},
        {"<ShotMode>1</ShotMode><ShotKey>3</ShotKey>\n", true},
    };
    for (const auto& c : cases) {
        Stop();
        shotSettings = c.settings;
        Start(Root(), Bodies());
        controller->ConnectDeviceListeners();
        ScreenshotKeyListener& screenshots = ScreenshotKeyListener::GetInstance();
        if (c.connected) {
            // The setting is not the key code itself: ShotKey 3 arrives here as code 5.
            EXPECT_EQ(screenshots.GetKeyCode(), 5);
        }
        controller->DisconnectDeviceListeners();
        // Disconnected again: a second disconnection finds nothing.
        EXPECT_FALSE(Disconnect(&screenshots)) << c.settings;
    }
}

TEST_F(ControllerDevicesTest, DebugKeysAreConnectedOnce) {
    controller->ConnectDebugKeys();
    controller->ConnectDebugKeys();
    EXPECT_TRUE(controller->AreDebugKeysConnected());
    EXPECT_TRUE(Disconnect(&MemoryInfoKeyListener::GetInstance()));
    // Connecting twice must leave one registration. The first disconnection removes it, and a
    // duplicate would make this second one succeed.
    EXPECT_FALSE(Disconnect(&MemoryInfoKeyListener::GetInstance()));
}

TEST_F(ControllerDevicesTest, ANewKeyMapReplacesTheOldOne) {
    // The controller takes ownership of the listener returned here and has to delete it.
    upper::hardwareKeyMapListener.Fill([] { return new CountingKeyListener(); });
    EXPECT_TRUE(controller->CreateHardwareKeyMap());
    EXPECT_TRUE(controller->CreateHardwareKeyMap());
    // Two maps were made and one is alive, so the second call deleted the first listener instead
    // of leaking it.
    EXPECT_EQ(CountingKeyListener::alive.load(), 1);
    EXPECT_NE(controller->GetKeyMapListener(), nullptr);
    controller->DisconnectDeviceListeners();
    EXPECT_EQ(CountingKeyListener::alive.load(), 0);
    EXPECT_EQ(controller->GetKeyMapListener(), nullptr);
}

}  // namespace
