/*
 * Checks when the timer calls its registered objects and which step it hands them. A virtual clock
 * is moved by hand and Process is then called once, so each expected step can be calculated
 * exactly. Steps are 16.16 fixed point, where 65536 means one whole interval. The reaction log
 * records both the order and the size of the steps.
 */
#include "gui/framework/CGUITimer.h"

#include <gtest/gtest.h>

#include "platform/time/Clock.h"
#include "tests/gui/framework/InputFixture.h"

namespace {

using testsupport::ReactionLog;

class TimerTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        timer = CGUITimer::CreateInstance();
    }
    void TearDown() override {
        // The timer goes before the base fixture takes down the objects that may still be
        // registered with it.
        CGUITimer::DeleteInstance();
        InputTest::TearDown();
    }
    void Pass(uint64_t ms) {
        clock.Advance(ms);
        timer->Process();
    }

    platform::VirtualClock clock;
    CGUITimer* timer = nullptr;
};

TEST_F(TimerTest, StepsCountTheIntervalsReallyPassed) {
    auto* a = Add("A", 0, 0, 10, 10, 2);
    auto* b = Add("B", 0, 0, 10, 10, 3);
    auto* zero = Add("Z", 0, 0, 10, 10, 4);
    timer->AddAnimationCallback(a, 100);
    timer->AddAnimationCallback(b, 50);
    timer->AddAnimationCallback(zero, 0);
    // Only the entry with interval 0 is served. It gets -65536 on every pass, since no ratio can
    // be formed.
    Pass(30);
    Pass(20);   // B: remaining equal to the elapsed time
    // B has waited 80 ms of 50, which is 1.6 intervals or 104857 with the fraction cut off. A gets
    // 130 / 100 * 65536 = 85196.
    Pass(80);   // A served after 130 ms
    // Served front first: the latest registration first.
    EXPECT_EQ(log, (ReactionLog{"Z Animate -65536", "Z Animate -65536", "B Animate 65536", "Z Animate -65536",
                                "B Animate 104857", "A Animate 85196"}));
    EXPECT_EQ(CGUITimer::GetInstance(), timer);
    EXPECT_EQ(CGUITimer::CreateInstance(), timer);
}

TEST_F(TimerTest, RegistrationIsOncePerWaitAndRemovalTakesTheFrontEntry) {
    auto* a = Add("A", 0, 0, 10, 10, 2);
    timer->AddAnimationCallback(a, 100);
    // Ignored, because an entry for this object with the same 100 ms still to wait exists.
    timer->AddAnimationCallback(a, 100);
    EXPECT_EQ(timer->GetCallbackCount(), 1);
    Pass(40);
    timer->AddAnimationCallback(a, 100);  // the first one waits 60 ms now
    EXPECT_EQ(timer->GetCallbackCount(), 2);
    timer->RemoveAnimationCallback(a);     // the new one, at the front
    // The older entry had 60 ms left and fires now; had it been removed instead, the newer one
    // would still be waiting.
    Pass(60);
    EXPECT_EQ(log, (ReactionLog{"A Animate 65536"}));
    timer->RemoveAnimationCallback(a);
    // Removing an object that is no longer registered changes nothing.
    timer->RemoveAnimationCallback(a);
    EXPECT_EQ(timer->GetCallbackCount(), 0);
}

TEST_F(TimerTest, AnEntryRemovingItselfOrOthersInItsStep) {
    auto* a = Add("A", 0, 0, 10, 10, 2);
    auto* b = Add("B", 0, 0, 10, 10, 3);
    auto* c = Add("C", 0, 0, 10, 10, 4);
    timer->AddAnimationCallback(c, 10);
    timer->AddAnimationCallback(b, 10);
    timer->AddAnimationCallback(a, 10);  // order A, B, C
    // Removing the current entry must not make the pass lose its place: B is still served. B then
    // removes C before its turn, so C does not appear in the log.
    a->script.onReaction = [&] { timer->RemoveAnimationCallback(a); };
    b->script.onReaction = [&] { timer->RemoveAnimationCallback(c); };
    Pass(10);
    Pass(10);
    EXPECT_EQ(log, (ReactionLog{"A Animate 65536", "B Animate 65536", "B Animate 65536"}));
}

TEST_F(TimerTest, TheClockWrapKeepsTheElapsedTimeSmall) {
    // The timer is created anew so that it takes its starting time 50 ms before the 32-bit wrap.
    clock.Advance((uint64_t{1} << 32) - 50);
    CGUITimer::DeleteInstance();
    timer = CGUITimer::CreateInstance();
    auto* a = Add("A", 0, 0, 10, 10, 2);
    timer->AddAnimationCallback(a, 100);
    Pass(80);  // across the wrap: 80 ms, not 2^32 - 80
    EXPECT_TRUE(log.empty());
    Pass(30);
    // 80 + 30 = 110 ms over 100 gives 1.1 * 65536 = 72089.
    EXPECT_EQ(log, (ReactionLog{"A Animate 72089"}));
}

TEST_F(TimerTest, AStallOverAShortIntervalSaturatesTheStep) {
    auto* a = Add("A", 0, 0, 10, 10, 2);
    timer->AddAnimationCallback(a, 1);
    // 40000 * 65536 = 2621440000 exceeds the signed 32-bit range. Wrapping would give a negative
    // step, so the largest positive value is expected.
    Pass(40000);
    EXPECT_EQ(log, (ReactionLog{"A Animate 2147483647"}));
}

}  // namespace
