/*
 * Posts window messages to a window of its own, lets the event source turn them into GUI events
 * one call at a time, and compares each result as short text. The fixture sets up the window, its
 * bound surface, the GUI timer and then the source, and takes the source down before the things it
 * was set up on. Time comes from a virtual clock, so double-tap, long-press and timer limits are
 * hit to the millisecond. Messages that give no event are checked through their side effects: the
 * invalidated area, the timer's callbacks or the log kept by the window procedure.
 */
#include "gui/framework/input/CGUIEventSourceWin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/framework/CGUITimer.h"
#include "platform/display/InputTranslator.h"
#include "platform/display/WindowSurface.h"
#include "platform/input/KeyInput.h"
#include "platform/time/Clock.h"
#include "tests/gui/framework/InputFixture.h"

namespace {

namespace display = platform::display;

std::vector<uint32_t>& ProcedureLog() {
    // A plain function is registered as window procedure and has no access to the fixture, so the
    // log is static. It outlives each test, which is why SetUp empties it.
    static std::vector<uint32_t> log;
    return log;
}

intptr_t RecordingProcedure(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    ProcedureLog().push_back(message);
    return platform::DefWindowProc(window, message, wParam, lParam);
}

constexpr uint32_t kWmTimer = 0x0113;
constexpr uint32_t kWmUnknown = 0x0500;

// Events as "type first,second" for comparison.
std::string Text(CGUIEvent* event) {
    if (!event) return "none";
    std::string text = std::to_string(event->GetType()) + " " + std::to_string(event->GetFirst()) + "," +
                       std::to_string(event->GetSecond());
    // The event is owned here and freed after reading, so a pointer passed in must not be used
    // again.
    delete event;
    return text;
}

class EventSourceTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        platform::WindowClass windowClass;
        windowClass.procedure = &RecordingProcedure;
        windowClass.className = L"EventSourceTest";
        ASSERT_TRUE(platform::RegisterClass(windowClass));
        window = platform::CreateWindow(L"EventSourceTest", L"main", 0, 0, 0, 640, 480);
        ASSERT_NE(window, nullptr);
        ProcedureLog().clear();  // the creation message
        surface = display::WindowSurface::Create(640, 480, 16);
        display::WindowSurface::Bind(window, surface);
        timer = CGUITimer::CreateInstance();
        // Away from time 0, where a first press at (0, 0) would count as a second one.
        clock.Advance(10000);
        CGUIEventSourceWin::CreateInstance(&window);
        source = static_cast<CGUIEventSourceWin*>(CGUIEventSource::GetInstance());
        ASSERT_NE(source, nullptr);
    }
    // The last loop empties the message queue: PeekMessage is not given a window, so a message
    // left by one test could turn up in the next one.
    void TearDown() override {
        CGUIEventSourceWin::DeleteInstance();
        CGUITimer::DeleteInstance();
        display::WindowSurface::Bind(nullptr, nullptr);
        platform::DestroyWindow(window);
        platform::UnregisterClass(L"EventSourceTest");
        platform::Message drained;
        while (platform::PeekMessage(&drained)) {
        }
        InputTest::TearDown();
    }
    void Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(platform::PostMessage(window, message, wParam, lParam));
    }
    void PostAt(uint32_t message, int32_t x, int32_t y) { Post(message, 0, display::PointParam(x, y)); }
    // The next event as text.
    std::string Next() { return Text(source->GetNextEvent()); }

    platform::VirtualClock clock;
    platform::WindowHandle window = nullptr;
    std::shared_ptr<display::WindowSurface> surface;
    CGUITimer* timer = nullptr;
    CGUIEventSourceWin* source = nullptr;
};

TEST_F(EventSourceTest, OneSourceAtATime) {
    platform::WindowHandle other = nullptr;
    // A second creation leaves the first source in place. The test then deletes it itself, so the
    // deletion in TearDown runs with no instance left and has to cope with that.
    CGUIEventSourceWin::CreateInstance(&other);
    EXPECT_EQ(CGUIEventSource::GetInstance(), source);
    CGUIEventSourceWin::DeleteInstance();
    EXPECT_EQ(CGUIEventSource::GetInstance(), nullptr);
    EXPECT_EQ(Text(nullptr), "none");
}

TEST_F(EventSourceTest, PressesAtTheSamePixelWithinTheDoubleClickTimeAreDoubleTaps) {
    PostAt(display::kWmLButtonDown, 100, 50);
    EXPECT_EQ(Next(), "7 100,50");
    // The limit is inclusive: 500 after the first press still gives a double tap (8), while 501 at
    // the end of the test gives a plain press (7).
    clock.Advance(500);  // the display's double-click time, still within
    PostAt(display::kWmLButtonDown, 100, 50);
    EXPECT_EQ(Next(), "8 100,50");
    clock.Advance(200);
    PostAt(display::kWmLButtonDown, 101, 50);
    EXPECT_EQ(Next(), "7 101,50");
    clock.Advance(300);
    PostAt(display::kWmLButtonDown, 101, 50);
    EXPECT_EQ(Next(), "8 101,50");
    clock.Advance(300);
    // This press comes 600 after the first one at 101,50 but 300 after the second. It is still a
    // double tap, so the time runs from the latest press, even when that was a double tap itself.
    PostAt(display::kWmLButtonDown, 101, 50);
    EXPECT_EQ(Next(), "8 101,50");  // within the time of the second press
    clock.Advance(501);
    PostAt(display::kWmLButtonDown, 101, 50);
    EXPECT_EQ(Next(), "7 101,50");
}

TEST_F(EventSourceTest, PositionWordGivesXUnsignedAndYSigned) {
    // The low word 0xFFF0 is read unsigned as x = 65520, the high word 0xFFFE signed as y = -2.
    Post(display::kWmMouseMove, 0, static_cast<intptr_t>(0xFFFEFFF0u));
    EXPECT_EQ(Next(), "5 65520,-2");
    PostAt(display::kWmLButtonUp, 3, 4);
    EXPECT_EQ(Next(), "6 3,4");
    PostAt(display::kWmRButtonDown, 5, 6);
    EXPECT_EQ(Next(), "10 5,6");
    PostAt(display::kWmRButtonUp, 7, 8);
    EXPECT_EQ(Next(), "9 7,8");
}

TEST_F(EventSourceTest, PressHeldStillBecomesOneLongPress) {
    PostAt(display::kWmLButtonDown, 20, 30);
    EXPECT_EQ(Next(), "7 20,30");
    // The limit is 1000: at 999 nothing comes, one more millisecond gives the long press. It is
    // given once per press, so 5000 later there is still nothing, and the release arrives as
    // usual.
    clock.Advance(999);
    EXPECT_EQ(Next(), "none");
    clock.Advance(1);
    EXPECT_EQ(Next(), "11 20,30");  // with an empty queue
    clock.Advance(5000);
    EXPECT_EQ(Next(), "none");
    PostAt(display::kWmLButtonUp, 20, 30);
    EXPECT_EQ(Next(), "6 20,30");
}

TEST_F(EventSourceTest, LongPressTakesThePlaceOfTheMessageEvent) {
    PostAt(display::kWmLButtonDown, 20, 30);
    EXPECT_EQ(Next(), "7 20,30");
    clock.Advance(1200);
    // The key release alone would give "3 0,0". The long press is due in the same call and is
    // returned instead, and the next call finds nothing, so the release event is lost, not
    // delayed.
    Post(platform::kWmKeyUp, 0x41);
    EXPECT_EQ(Next(), "11 20,30");
    EXPECT_EQ(Next(), "none");
}

TEST_F(EventSourceTest, PressFollowedByAMoveNeverBecomesALongPress) {
    PostAt(display::kWmLButtonDown, 20, 30);
    EXPECT_EQ(Next(), "7 20,30");
    // The move goes to the very pixel of the press. It is the move message that ends the wait for
    // a long press, not a distance covered.
    PostAt(display::kWmMouseMove, 20, 30);
    EXPECT_EQ(Next(), "5 20,30");
    clock.Advance(3000);
    EXPECT_EQ(Next(), "none");
    PostAt(display::kWmLButtonUp, 20, 30);
    EXPECT_EQ(Next(), "6 20,30");
}

TEST_F(EventSourceTest, ControlKeysGiveKeyCodes) {
    const struct {
        uint32_t key;
        int32_t code;
    } cases[] = {{0x0D, 1}, {0x1B, 6}, {0x25, 4}, {0x26, 3}, {0x27, 5}, {0x28, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A control key gives its event straight from the key-down message, with the raw key first
        // and the code second. The second call shows that no character message was queued, which
        // would report the key twice.
        Post(platform::kWmKeyDown, c.key);
        EXPECT_EQ(Next(), "2 " + std::to_string(c.key) + "," + std::to_string(c.code));
        EXPECT_EQ(Next(), "none");  // not translated
    }
    Post(platform::kWmKeyUp, 0x0D);
    EXPECT_EQ(Next(), "3 0,0");
}

TEST_F(EventSourceTest, TranslatedKeysGiveTheirCharacterOnly) {
    for (uint32_t key : {0x2Eu, 0x7Fu}) {
        SCOPED_TRACE(key);
        // Two calls are needed per key: the first takes the key-down message and only translates
        // it, which queues a character message, and the second turns that into the event. Both
        // keys here arrive as character 8.
        Post(platform::kWmKeyDown, key);
        EXPECT_EQ(Next(), "none");
        EXPECT_EQ(Next(), "2 8,0");
    }
    // The character counts, not the key: 'A' arrives as 97, the lower-case letter. F1 has no
    // character, so its second call finds an empty queue.
    Post(platform::kWmKeyDown, 'A');
    EXPECT_EQ(Next(), "none");
    EXPECT_EQ(Next(), "2 97,0");
    Post(platform::kWmKeyDown, 0x70);  // F1
    EXPECT_EQ(Next(), "none");
    EXPECT_EQ(Next(), "none");
}

TEST_F(EventSourceTest, DigitsOnlyLetsDigitsAndBackspacePass) {
    source->SetDigitsOnly(true);
    const struct {
        uint32_t character;
        const char* expected;
    } cases[] = {{'a', "none"}, {'7', "2 55,0"}, {'0', "2 48,0"}, {'9', "2 57,0"}, {8, "2 8,0"}, {' ', "none"}};
    for (const auto& c : cases) {
        // Character messages are posted directly, so the filter is tested without translation. A
        // rejected character is still taken from the queue and gives no event.
        Post(platform::kWmChar, c.character);
        EXPECT_EQ(Next(), c.expected) << c.character;
    }
    source->SetDigitsOnly(false);
    Post(platform::kWmChar, 'a');
    EXPECT_EQ(Next(), "2 97,0");
}

TEST_F(EventSourceTest, PaintAddsThePaintedPartOfTheRootToTheInvalidatedArea) {
    gfx->SetInvalidatedRect(CGUIRect(Px(10), Px(10), Px(20), Px(20)));
    platform::UpdateRect painted{400, 200, 600, 400, false};
    ASSERT_TRUE(platform::InvalidateRect(window, &painted, false));
    EXPECT_EQ(Next(), "none");
    // The painted area 400,200 to 600,400 is cut to the root at 480,272. Joined with the earlier
    // 10,10 to 20,20 it spans 10,10 to 480,272.
    EXPECT_EQ(Invalidated(), CGUIRect(Px(10), Px(10), Px(480), Px(272)));
    platform::UpdateRect left;
    EXPECT_FALSE(platform::GetUpdateRect(window, &left));  // painted
    EXPECT_TRUE(ProcedureLog().empty());
}

TEST_F(EventSourceTest, PaintWithoutARootOnlyValidates) {
    root.reset();
    const CGUIRect before = Invalidated();
    // Without a root there is nothing to add to the area, but the window must still be validated,
    // or it would go on asking for a repaint.
    ASSERT_TRUE(platform::InvalidateRect(window, nullptr, false));
    EXPECT_EQ(Next(), "none");
    EXPECT_EQ(Invalidated(), before);
    platform::UpdateRect left;
    EXPECT_FALSE(platform::GetUpdateRect(window, &left));
}

TEST_F(EventSourceTest, TimerMessagesRunTheGuiTimer) {
    auto* animated = Add("A", 0, 0, 10, 10, 2);
    // The fixture moved the clock on after creating the timer, so the timer is run once before the
    // callback's 100 ms are started.
    timer->Process();
    timer->AddAnimationCallback(animated, 100);
    clock.Advance(100);
    Post(kWmTimer, 1);
    EXPECT_EQ(Next(), "none");
    EXPECT_EQ(log, (testsupport::ReactionLog{"A Animate 65536"}));
}

TEST_F(EventSourceTest, OtherMessagesAndAWindowlessQuitReachTheWindowProcedure) {
    Post(kWmUnknown, 1, 2);
    EXPECT_EQ(Next(), "none");
    // The quit message belongs to no window, yet it has to reach the procedure too, after the
    // unknown message and in posting order.
    platform::PostQuitMessage(0);
    EXPECT_EQ(Next(), "none");
    EXPECT_EQ(ProcedureLog(), (std::vector<uint32_t>{kWmUnknown, platform::kWmQuit}));
}

// The platform's translation of the backspace key press that delete becomes.
TEST_F(EventSourceTest, TranslationOfBackspaceTypesCharacterEight) {
    platform::Message press{window, platform::kWmKeyDown, platform::kRawBack, 0, 0};
    ASSERT_TRUE(platform::TranslateMessage(press));
    platform::Message typed;
    ASSERT_TRUE(platform::PeekMessage(&typed));
    EXPECT_EQ(typed.message, platform::kWmChar);
    EXPECT_EQ(typed.wParam, 8u);
}

}  // namespace
