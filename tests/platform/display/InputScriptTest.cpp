/*
 * Parses timed input scripts and plays them into a window's message queue. Parse turns text into
 * events or a message with a line number. The player then sends each event that has fallen due
 * whenever Poll is called. Time comes from a virtual clock that the test advances by hand, so due
 * times are checked to the millisecond without sleeping.
 */
#include "platform/display/InputScript.h"

#include <gtest/gtest.h>

#include "platform/display/InputTranslator.h"
#include "platform/input/KeyInput.h"
#include "platform/time/Clock.h"

namespace {

using namespace platform;
using namespace platform::display;

TEST(InputScript, LinesValidAndInvalid) {
    struct Case {
        const char* text;
        const char* error;  // null: valid
    };
    const Case cases[] = {
        {"0 down 1 2\n10 move 3 4\n20 up 3 4", nullptr},
        {"# only a comment\n\n  5 key Return # ok\n6 key F12\n7 key a\n", nullptr},
        {"0 text Hello world\n1 snap x.png\n2 quit", nullptr},
        {"0 jump 1 2", "line 1: unknown event \"jump\""},
        {"0 down 1 2\nsoon tap 1 2", "line 2: bad time \"soon\""},
        {"0 tap 1", "line 1: \"tap\" needs two coordinates"},
        {"0 tap 1 2 3", "line 1: \"tap\" needs two coordinates"},
        {"0 move -1 2", "line 1: \"move\" needs two coordinates"},
        {"\n\n0 key Hyper", "line 3: unknown key \"Hyper\""},
        {"0 text", "line 1: \"text\" needs an argument"},
        {"0 quit now", "line 1: \"quit\" takes no argument"},
        {"-5 quit", "line 1: bad time \"-5\""},
        {"0", "line 1: no event"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        const bool ok = InputScript::Parse(c.text, events, error);
        EXPECT_EQ(ok, c.error == nullptr) << c.text;
        if (c.error) {
            EXPECT_EQ(error, c.error) << c.text;
        }
    }
}

TEST(InputScript, OverlongLineIsAnError) {
    // The first line is valid on its own, so the empty list below shows that a failed parse hands
    // back no partial script.
    const std::string text = "0 quit\n0 text " + std::string(10000, 'x') + "\n";
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(InputScript::Parse(text, events, error));
    EXPECT_EQ(error, "line 2: longer than 1024 characters");
    EXPECT_TRUE(events.empty());
}

class ScriptPlayerTest : public ::testing::Test {
protected:
    // Clears key state left by other tests and gives the window the focus, so that played keys
    // have a target.
    ScriptPlayerTest() {
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = L"ScriptPlayerTestWindow";
        (void)RegisterClass(cls);
        window_ = CreateWindow(cls.className, L"main");
        ResetKeyInput();
        SetFocus(window_);
    }
    ~ScriptPlayerTest() override {
        ResetKeyInput();
        DestroyWindow(window_);
    }
    // Takes out everything queued for the window, so the next call shows only what was posted
    // since.
    std::vector<Message> Drain() {
        std::vector<Message> out;
        Message m;
        while (PeekMessage(&m, window_)) out.push_back(m);
        return out;
    }
    VirtualClock clock_;
    WindowHandle window_ = nullptr;
};

TEST_F(ScriptPlayerTest, TapIsDownThenUpEightyMillisecondsLater) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("100 tap 10 20\n300 key a\n400 snap x.png\n500 quit\n", events, error));
    std::vector<std::string> snaps;
    // Stands in for the screenshot writer: it notes the file name and reports success.
    InputScriptPlayer player(events, window_, [&](const std::string& f) {
        snaps.push_back(f);
        return true;
    });
    player.Start();
    // Poll returns how many events it played; nothing is due before 100 ms.
    EXPECT_EQ(player.Poll(), 0u);
    clock_.Advance(100);
    EXPECT_EQ(player.Poll(), 1u);
    auto m = Drain();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].message, kWmLButtonDown);
    // The position is packed with y in the upper 16 bits and x in the lower.
    EXPECT_EQ(m[0].lParam, (20 << 16) | 10);
    // Now at 179 ms; the release belongs to 180 and must not come early.
    clock_.Advance(79);
    EXPECT_EQ(player.Poll(), 0u);
    clock_.Advance(1);
    EXPECT_EQ(player.Poll(), 1u);
    m = Drain();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].message, kWmLButtonUp);

    // 180 + 120 = 300, when the key is due. One script line yields both press and release, and the
    // letter arrives as its upper-case code 0x41.
    clock_.Advance(120);
    player.Poll();
    m = Drain();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].message, kWmKeyDown);
    EXPECT_EQ(m[0].wParam, 0x41u);
    EXPECT_EQ(m[1].message, kWmKeyUp);

    // The jump from 300 to 500 passes two events, so a single Poll has to play both the snap and
    // the quit.
    clock_.Advance(200);
    player.Poll();
    EXPECT_EQ(snaps, std::vector<std::string>{"x.png"});
    m = Drain();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].message, kWmClose);
    EXPECT_TRUE(player.Done());
}

}  // namespace
