#include "platform/input/KeyInput.h"

#include <gtest/gtest.h>

#include "platform/input/HotKeys.h"
#include "platform/power/SystemIdleTimer.h"
#include "platform/time/Clock.h"

namespace {

using namespace platform;

// Two windows of the test thread: one holding hot keys, one with the focus.
class KeyInputTest : public ::testing::Test {
protected:
    KeyInputTest() {
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = L"KeyInputTestWindow";
        (void)RegisterClass(cls);
        hotKeys_ = CreateWindow(cls.className, L"hot keys");
        focus_ = CreateWindow(cls.className, L"focus");
        ClearHotKeys();
        ResetKeyInput();
        ResetSystemIdleTimerSimulator();
    }
    ~KeyInputTest() override {
        ClearHotKeys();
        ResetKeyInput();
        DestroyWindow(hotKeys_);
        DestroyWindow(focus_);
    }

    static Message Take(WindowHandle window) {
        Message message;
        EXPECT_TRUE(PeekMessage(&message, window));
        return message;
    }

    VirtualClock clock_;
    WindowHandle hotKeys_ = nullptr;
    WindowHandle focus_ = nullptr;
};

TEST_F(KeyInputTest, RegisteredCodesGoToTheirWindowOthersToTheFocus) {
    ASSERT_TRUE(RegisterHotKey(hotKeys_, 7, 0, kRawUp));
    EXPECT_FALSE(InjectKey(kRawDown, true));  // no focus yet: nowhere to go
    SetFocus(focus_);

    ASSERT_TRUE(InjectKey(kRawUp, true));
    ASSERT_TRUE(InjectKey(kRawUp, false));
    ASSERT_TRUE(InjectKey(kRawDown, true));
    ASSERT_TRUE(InjectKey(kRawDown, false));

    Message down = Take(hotKeys_);
    EXPECT_EQ(down.message, kWmHotKey);
    EXPECT_EQ(down.wParam, 7u);
    EXPECT_EQ(HotKeyCode(down.lParam), kRawUp);
    EXPECT_EQ(HotKeyModifiers(down.lParam), 0u);
    Message up = Take(hotKeys_);
    EXPECT_EQ(up.message, kWmHotKey);
    EXPECT_EQ(HotKeyModifiers(up.lParam), kModKeyUp);

    Message key = Take(focus_);
    EXPECT_EQ(key.message, kWmKeyDown);
    EXPECT_EQ(key.wParam, kRawDown);
    EXPECT_EQ(Take(focus_).message, kWmKeyUp);

    // Every key event counts as input for the idle timer.
    EXPECT_EQ(GetSystemIdleTimerState().resets, 5u);

    ASSERT_TRUE(UnregisterHotKey(hotKeys_, 7));
    ASSERT_TRUE(InjectKey(kRawUp, true));
    EXPECT_EQ(Take(focus_).wParam, kRawUp);
}

TEST_F(KeyInputTest, HotKeyTableRefusesClashes) {
    ASSERT_TRUE(RegisterHotKey(hotKeys_, 1, 0, 13));
    const struct {
        const char* name;
        WindowHandle window;
        int id;
        uint32_t rawCode;
        bool accepted;
    } cases[] = {
        {"same code, other window", focus_, 1, 13, false},
        {"same id, same window", hotKeys_, 1, 14, false},
        {"same id, other window", focus_, 1, 14, true},
        {"no such window", reinterpret_cast<WindowHandle>(uintptr_t{0x7777}), 2, 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RegisterHotKey(c.window, c.id, 0, c.rawCode), c.accepted);
    }
    EXPECT_EQ(RegisteredHotKeys().size(), 2u);
    EXPECT_FALSE(UnregisterHotKey(hotKeys_, 9));
    HotKeyEntry entry;
    ASSERT_TRUE(FindHotKey(14, &entry));
    EXPECT_EQ(entry.window, focus_);
}

TEST(HostKeys, MapToTheDeviceCodes) {
    const struct {
        uint32_t symbol;
        std::optional<uint32_t> raw;
    } cases[] = {
        {0xFF51, 37u}, {0xFF52, 38u}, {0xFF53, 39u}, {0xFF54, 40u}, {0xFF0D, 13u}, {0xFF1B, 27u},
        {0xFFBE, 112u}, {0xFFC9, 123u}, {0xFFCA, std::nullopt}, {0x61, 0x41u}, {0xFFE1, std::nullopt}, {0xFFBD, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(HostKeyToRawCode(c.symbol), c.raw) << std::hex << c.symbol;
}

}  // namespace
