/*
 * Checks that a key map turns key presses into listener calls by means of hot keys registered with
 * the platform. A new map replaces the codes of the one before it, while an empty map is refused
 * and leaves the current one in place. Presses of unmapped codes go to the window with the focus.
 * The tests connect a listener, install a map, inject keys and then wait for the record, because
 * the calls come from another thread.
 */
#include "libs/hwabstraction/HardwareKeyMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "libs/hwabstraction/DeviceListeners.h"
#include "libs/hwabstraction/KeyWindow.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/debug/DebugOutput.h"
#include "platform/input/HotKeys.h"
#include "platform/input/KeyInput.h"
#include "platform/threads/Thread.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/RecordingListeners.h"

namespace hardware_key_map_test {

namespace {

using testsupport::RecordingKeyListener;

// Collects the codes registered for any window, so a hot key that a test window owns is in the set
// as well.
std::set<uint32_t> HotKeyCodes() {
    std::set<uint32_t> codes;
    for (const platform::HotKeyEntry& entry : platform::RegisteredHotKeys()) codes.insert(entry.rawCode);
    return codes;
}

platform::WindowHandle KeyWindowHandle() {
    return platform::FindWindow(nullptr, hwabstraction::KeyWindow::kWindowName);
}

// A window of the test thread that takes ordinary key input.
platform::WindowHandle MakeFocusWindow() {
    platform::WindowClass cls;
    cls.procedure = &platform::DefWindowProc;
    cls.className = L"KeyMapTestFocus";
    (void)platform::RegisterClass(cls);  // already there from an earlier test: fine
    return platform::CreateWindow(cls.className, L"focus");
}

class HardwareKeyMapTest : public DeviceFixture {};

TEST_F(HardwareKeyMapTest, MapsKeyPressesAndReplacesTheHotKeys) {
    RecordingKeyListener listener;
    ASSERT_TRUE(Connect(&listener));
    // The first map of a fresh library is installed: an empty current map is no error.
    ASSERT_TRUE(SetHardwareKeyMap({{38, HK_UP}, {40, HK_DOWN}, {13, HK_RETURN}}));
    EXPECT_EQ(HotKeyCodes(), (std::set<uint32_t>{13, 38, 40}));
    EXPECT_TRUE(platform::MessageBoxes().empty());

    const platform::WindowHandle focus = MakeFocusWindow();
    ASSERT_TRUE(focus);
    // A key without a hot key goes to the focused window; without this, key 41 would have nowhere
    // to arrive.
    platform::SetFocus(focus);

    EXPECT_TRUE(platform::InjectKey(38, true));
    EXPECT_TRUE(platform::InjectKey(38, false));  // a release is not reported
    EXPECT_TRUE(platform::InjectKey(41, true));   // not mapped: the focused window's
    EXPECT_TRUE(platform::InjectKey(40, true));
    ASSERT_TRUE(listener.record.WaitFor(2));
    const auto calls = listener.record.Calls();
    // Key 40 was injected last, so a call for the release or for 41 would already be in the list
    // and make it longer than two.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].value, HK_UP);
    EXPECT_EQ(calls[1].value, HK_DOWN);
    EXPECT_NE(calls[0].threadId, platform::GetCurrentThreadId());

    platform::Message message;
    // Key 41 is the only message here: the presses of 38 and 40 were taken as hot keys and did not
    // reach the window.
    ASSERT_TRUE(platform::PeekMessage(&message, focus));
    EXPECT_EQ(message.message, platform::kWmKeyDown);
    EXPECT_EQ(message.wParam, 41u);
    EXPECT_FALSE(platform::PeekMessage(&message, focus));

    ASSERT_TRUE(SetHardwareKeyMap({{37, HK_LEFT}}));
    EXPECT_EQ(HotKeyCodes(), (std::set<uint32_t>{37}));
    EXPECT_FALSE(SetHardwareKeyMap({}));
    EXPECT_EQ(HotKeyCodes(), (std::set<uint32_t>{37}));

    // A hot-key message for 38 that arrives after the change finds no entry.
    ASSERT_TRUE(platform::PostMessage(KeyWindowHandle(), platform::kWmHotKey, 38, platform::MakeHotKeyParam(0, 38)));
    ASSERT_TRUE(platform::InjectKey(37, true));
    // Two calls from before, one for the late message and one for key 37 make four. The late
    // message still reaches the listener, but as KeyFunctionNone.
    ASSERT_TRUE(listener.record.WaitFor(4));
    const auto values = listener.record.Values();
    EXPECT_EQ(values[2], KeyFunctionNone);
    EXPECT_EQ(values[3], HK_LEFT);

    EXPECT_TRUE(Disconnect(&listener));
    platform::SetFocus(nullptr);
    EXPECT_TRUE(platform::DestroyWindow(focus));
}

TEST_F(HardwareKeyMapTest, ATakenCodeIsReportedAndTheRestWorks) {
    const platform::WindowHandle other = MakeFocusWindow();
    // The test window takes code 13 first, so the library cannot register it.
    ASSERT_TRUE(platform::RegisterHotKey(other, 1, 0, 13));

    RecordingKeyListener listener;
    ASSERT_TRUE(Connect(&listener));
    EXPECT_TRUE(SetHardwareKeyMap({{13, HK_RETURN}, {38, HK_UP}}));
    // One code that fails does not fail the whole map: the call returns true, a single message box
    // reports the failure, and 38 is registered.
    EXPECT_EQ(platform::MessageBoxes().size(), 1u);
    ASSERT_TRUE(platform::InjectKey(38, true));
    ASSERT_TRUE(listener.record.WaitFor(1));
    EXPECT_EQ(listener.record.Values(), std::vector<eHardwareKey>{HK_UP});

    FreeDLL();
    // Only the library's own registrations went.
    EXPECT_EQ(HotKeyCodes(), (std::set<uint32_t>{13}));
    // The test made this registration under id 1 and has to remove it itself, as FreeDLL leaves it
    // alone.
    EXPECT_TRUE(platform::UnregisterHotKey(other, 1));
    EXPECT_TRUE(platform::DestroyWindow(other));
}

TEST_F(HardwareKeyMapTest, ACallbackMayChangeTheMap) {
    RecordingKeyListener listener;
    // The map is replaced while the key of the old map is still being handled, so
    // SetHardwareKeyMap must not wait for the running callback to end.
    listener.action = [](eHardwareKey key) {
        if (key == HK_UP) {
            EXPECT_TRUE(SetHardwareKeyMap({{39, HK_RIGHT}}));
        }
    };
    ASSERT_TRUE(Connect(&listener));
    ASSERT_TRUE(SetHardwareKeyMap({{38, HK_UP}}));
    ASSERT_TRUE(platform::InjectKey(38, true));
    // The wait has to come before the next key, because 39 has no hot key until the callback has
    // installed the second map.
    ASSERT_TRUE(listener.record.WaitFor(1));
    ASSERT_TRUE(platform::InjectKey(39, true));
    ASSERT_TRUE(listener.record.WaitFor(2));
    EXPECT_EQ(listener.record.Values(), (std::vector<eHardwareKey>{HK_UP, HK_RIGHT}));
    EXPECT_EQ(HotKeyCodes(), (std::set<uint32_t>{39}));
}

}  // namespace

}  // namespace hardware_key_map_test
