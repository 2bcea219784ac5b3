/*
 * Checks that a blinking text cursor follows the shared GUI timer. Cursors are loaded from a
 * streamed description or built directly, time is moved by hand, and the tests then read the
 * phase, the timer's callback count and the recorded drawing calls. The timer is a singleton, so
 * counts are compared with a value taken before the cursor exists.
 */
#include "gui/framework/controls/CGUICursor.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUITimer.h"
#include "tests/gui/framework/ValueControlsFixture.h"

namespace {

class CursorTest : public ValueControlsTest {
protected:
    CGUICursor* LoadCursor(int32_t interval, bool onPhase, bool invisible = false) {
        testsupport::GuiCursorDesc desc;
        desc.blinkInterval = interval;
        desc.colour = 0xA0B0C0;
        desc.onPhase = onPhase;
        // Position 10,20 with size 2 x 16, which is why the drawn rectangle ends at 12,36.
        desc.object = testsupport::GuiPlain(10, 20, 2, 16, 4);
        desc.object.invisible = invisible;
        return LoadUnderRoot<CGUICursor>(desc, &testsupport::WriteGuiCursorElement);
    }
    // Lets the GUI timer run for ms milliseconds.
    void Pass(uint64_t ms) {
        // The clock only moves the time; Process is what makes the timer call its callbacks, so
        // both are needed in this order.
        clock.Advance(ms);
        Timer().Process();
    }
    static CGUITimer& Timer() { return *CGUITimer::GetInstance(); }
};

TEST_F(CursorTest, WithoutIntervalItNeverBlinksAndKeepsTheStreamedPhase) {
    const int32_t before = Timer().GetCallbackCount();
    for (bool on : {true, false}) {
        CGUICursor* cursor = LoadCursor(0, on);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(Timer().GetCallbackCount(), before);
        Pass(5000);
        EXPECT_EQ(cursor->IsOnPhase(), on);
        const std::vector<std::string> painted = {Colour(0xA0B0C0), "FilledRect 10,20,12,36"};
        EXPECT_EQ(Drawn(*cursor), on ? painted : std::vector<std::string>{}) << on;
        delete cursor;
    }
}

TEST_F(CursorTest, TheTimerFlipsThePhaseOncePerCallWhateverTheStep) {
    CGUICursor* cursor = LoadCursor(100, true);
    ASSERT_NE(cursor, nullptr);
    Pass(99);
    EXPECT_TRUE(cursor->IsOnPhase());
    // 99 + 1 ms reaches the interval exactly, so the flip is due at 100 ms and not after it.
    Pass(1);
    EXPECT_FALSE(cursor->IsOnPhase());
    // A long pause: the timer passes the intervals as the step, the phase flips once.
    Pass(1000);
    // Ten intervals passed. Ten flips would end on the off phase again, so the on phase shows that
    // a single one took place.
    EXPECT_TRUE(cursor->IsOnPhase());
    // Cleared so that the rectangle read below comes from DoAnimate alone.
    gfx->ResetInvalidatedRect();
    cursor->DoAnimate(7 << 16);
    EXPECT_FALSE(cursor->IsOnPhase());
    EXPECT_EQ(Invalidated().GetX1(), Px(10));
    EXPECT_EQ(Invalidated().GetY2(), Px(36));
}

TEST_F(CursorTest, HidingLeavesTheTimerAndShowingJoinsAgainKeepingThePhase) {
    const int32_t before = Timer().GetCallbackCount();
    CGUICursor* cursor = LoadCursor(100, false);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(Timer().GetCallbackCount(), before + 1);
    cursor->SetInvisible(true);
    EXPECT_EQ(Timer().GetCallbackCount(), before);
    Pass(500);
    // 500 ms is five intervals; a cursor still on the timer would have flipped to on.
    EXPECT_FALSE(cursor->IsOnPhase());
    cursor->SetInvisible(false);
    EXPECT_EQ(Timer().GetCallbackCount(), before + 1);
    EXPECT_FALSE(cursor->IsOnPhase());
    Pass(100);
    EXPECT_TRUE(cursor->IsOnPhase());
    delete cursor;
    EXPECT_EQ(Timer().GetCallbackCount(), before);
    // Nothing is left for the timer to call.
    Pass(1000);
}

TEST_F(CursorTest, AStreamedInvisibleCursorWaitsOffTheTimer) {
    const int32_t before = Timer().GetCallbackCount();
    CGUICursor* cursor = LoadCursor(100, true, true);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(Timer().GetCallbackCount(), before);
    // Built in code: the property colour, painted, blinking once shown.
    auto* made = new CGUICursor(0, 0, Px(1), Px(10), 50, false, root.get(), 0);
    EXPECT_EQ(made->GetColor(), static_cast<uint32_t>(kStandardColour));
    EXPECT_TRUE(made->IsOnPhase());
    EXPECT_FALSE(made->HasFocussableFlag());
    // Just the visible cursor is counted; the streamed one is still hidden and adds nothing.
    EXPECT_EQ(Timer().GetCallbackCount(), before + 1);
}

}  // namespace
