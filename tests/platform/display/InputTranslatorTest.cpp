/*
 * Turns host events, meaning X key symbols and pointer positions in host pixels, into window
 * messages. Translate only returns the result, while Deliver also queues it for a window. A
 * translator remembers whether the left button is down and divides positions by its scale, so the
 * order of pointer events matters. Registered hot keys take precedence over plain key messages.
 */
#include "platform/display/InputTranslator.h"

#include <gtest/gtest.h>

#include "platform/input/HotKeys.h"
#include "platform/input/KeyInput.h"
#include "platform/time/Clock.h"

namespace {

using namespace platform;
using namespace platform::display;

class InputTranslatorTest : public ::testing::Test {
protected:
    // Hot keys and key state are shared by the process, so they are cleared before and after each
    // test. The focus is set for keyboard delivery.
    InputTranslatorTest() {
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = L"InputTranslatorTestWindow";
        (void)RegisterClass(cls);
        window_ = CreateWindow(cls.className, L"main");
        ClearHotKeys();
        ResetKeyInput();
        SetFocus(window_);
    }
    ~InputTranslatorTest() override {
        ClearHotKeys();
        ResetKeyInput();
        DestroyWindow(window_);
    }
    static HostEvent Key(uint32_t symbol, char16_t character = 0, bool down = true) {
        HostEvent e;
        e.kind = down ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp;
        e.keySymbol = symbol;
        e.character = character;
        return e;
    }
    // Motion events carry the left button by default too, although no press may have happened. The
    // translator must therefore go by the presses it has seen, not by this field.
    static HostEvent Pointer(HostEvent::Kind kind, int32_t x, int32_t y, uint32_t button = kHostButtonLeft) {
        HostEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.button = button;
        return e;
    }

    VirtualClock clock_;
    WindowHandle window_ = nullptr;
};

TEST_F(InputTranslatorTest, KeyTable) {
    struct Case {
        uint32_t symbol;
        uint32_t raw;
    };
    InputTranslator t;
    // Function and navigation keys are mapped one by one, for example F1 from 0xFFBE to 0x70.
    // Letters give the upper-case code whatever their case, so 'a' gives 0x41.
    for (const Case& c : {Case{0xFF0D, 0x0D}, Case{0xFF1B, 0x1B}, Case{0xFF51, 0x25}, Case{0xFF52, 0x26},
                          Case{0xFF53, 0x27}, Case{0xFF54, 0x28}, Case{0xFFBE, 0x70}, Case{0xFFFF, 0x2E},
                          Case{0xFFAB, 0x6B}, Case{0xFFAD, 0x6D}, Case{'a', 0x41}, Case{'Z', 0x5A}, Case{'7', 0x37}}) {
        const TranslatedInput in = t.Translate(Key(c.symbol));
        EXPECT_EQ(in.kind, TranslatedInput::Kind::Key) << std::hex << c.symbol;
        EXPECT_EQ(in.rawCode, c.raw) << std::hex << c.symbol;
    }
    EXPECT_EQ(t.Translate(Key(0xFFE1)).kind, TranslatedInput::Kind::None);  // shift alone
}

TEST_F(InputTranslatorTest, LetterGivesKeyDownThenCharacter) {
    InputTranslator t;
    ASSERT_TRUE(t.Deliver(Key(0xFF0D), window_));
    Message m;
    ASSERT_TRUE(PeekMessage(&m, window_));
    EXPECT_EQ(m.message, kWmKeyDown);
    EXPECT_EQ(m.wParam, 0x0Du);

    ASSERT_TRUE(t.Deliver(Key('a', u'a'), window_));
    ASSERT_TRUE(PeekMessage(&m, window_));
    EXPECT_EQ(m.message, kWmKeyDown);
    EXPECT_EQ(m.wParam, 0x41u);
    // The key-down message carries only the key code. The character supplied with the host event
    // reaches the queue as a separate message through this call, so leaving it out would lose
    // typed text.
    EXPECT_TRUE(TranslateMessage(m));
    ASSERT_TRUE(PeekMessage(&m, window_));
    EXPECT_EQ(m.message, kWmChar);
    EXPECT_EQ(m.wParam, static_cast<uintptr_t>(u'a'));

    // Hot keys come first.
    ASSERT_TRUE(RegisterHotKey(window_, 5, 0, 0x70));
    // F1 maps to 0x70, the code just registered, so a hot-key message arrives in place of the key
    // press. There is no character to make from it, hence the false below.
    ASSERT_TRUE(t.Deliver(Key(0xFFBE), window_));
    ASSERT_TRUE(PeekMessage(&m, window_));
    EXPECT_EQ(m.message, kWmHotKey);
    EXPECT_FALSE(TranslateMessage(m));
}

TEST_F(InputTranslatorTest, PointerOnlyWhileTheLeftButtonIsDown) {
    // Scale 2 halves host positions and drops the remainder: 241 becomes 120 and 137 becomes 68.
    InputTranslator t(2);
    // No button is down yet, so the movement yields nothing.
    EXPECT_EQ(t.Translate(Pointer(HostEvent::Kind::Motion, 10, 10)).kind, TranslatedInput::Kind::None);
    const TranslatedInput down = t.Translate(Pointer(HostEvent::Kind::ButtonDown, 241, 137));
    EXPECT_EQ(down.message, kWmLButtonDown);
    EXPECT_EQ(down.lParam, (68 << 16) | 120);
    const TranslatedInput move = t.Translate(Pointer(HostEvent::Kind::Motion, 300, 20));
    EXPECT_EQ(move.message, kWmMouseMove);
    EXPECT_EQ(move.lParam, (10 << 16) | 150);
    EXPECT_EQ(t.Translate(Pointer(HostEvent::Kind::ButtonUp, 300, 20)).message, kWmLButtonUp);
    // The release ended the drag, so movement is ignored again.
    EXPECT_EQ(t.Translate(Pointer(HostEvent::Kind::Motion, 30, 30)).kind, TranslatedInput::Kind::None);
    // The right button is reported as well: 4 / 2 = 2 in both directions, though only the message
    // is checked.
    EXPECT_EQ(t.Translate(Pointer(HostEvent::Kind::ButtonDown, 4, 4, kHostButtonRight)).message, kWmRButtonDown);
    EXPECT_EQ(t.Translate(Pointer(HostEvent::Kind::ButtonUp, 4, 4, kHostButtonRight)).message, kWmRButtonUp);
    HostEvent close;
    close.kind = HostEvent::Kind::Close;
    ASSERT_TRUE(t.Deliver(close, window_));
    Message m;
    ASSERT_TRUE(PeekMessage(&m, window_));
    EXPECT_EQ(m.message, kWmClose);
}

}  // namespace
