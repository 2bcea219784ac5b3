/*
 * Drives the idle timer with a simulated clock and checks when it queues the switch to the demo
 * dialog. The fixture supplies the timer's inputs: the core state, the map mode and the auto-run
 * setting. TickAfter moves the clock, feeds one tick, runs the queue and reports how many log
 * entries exist. The timer is a singleton that starts counting when it is made, so tests release
 * it first and call Timer() at the moment the idle period should begin.
 */
#include <gtest/gtest.h>

#include "app/shell/controller/CDemoIdleTimer.h"
#include "tests/app/shell/controller/ShellDeviceFixture.h"

namespace shelldevicetest {
namespace {

constexpr uint32_t kTimeout = CDemoIdleTimer::kDefaultTimeoutMs;

class CDemoIdleTimerTest : public ShellDeviceTest {
protected:
    void SetUp() override {
        ShellDeviceTest::SetUp();
        LoadSettings("<DemoMode><AutoRun>1</AutoRun></DemoMode>\n");
        CDemoIdleTimer::SetCoreQuery([this] { return core; });
        upper::navMapGetMapMode.Fill([this](CGUIObject*) { return mapMode; });
        // A timer left from earlier would carry its old start tick; releasing it lets the next
        // Timer() call start a fresh period.
        CDemoIdleTimer::ReleaseInstance();
        SetCurrentType(3);
    }
    void TearDown() override {
        CDemoIdleTimer::ReleaseInstance();
        // The query captures this fixture, so it must not outlive the test.
        CDemoIdleTimer::SetCoreQuery({});
        ShellDeviceTest::TearDown();
    }
    // The timer made now: its idle period starts at the current tick.
    CDemoIdleTimer& Timer() { return *CDemoIdleTimer::GetInstance(); }
    // Moves the clock on and feeds the timer; the demo starts that ran.
    size_t TickAfter(uint64_t ms) {
        // The result is the running total of the log, not the starts of this tick: an unchanged
        // number means that nothing new was queued.
        Clock().Advance(ms);
        Timer().Tick(GetTickCountMs());
        EXPECT_TRUE(RunQueue());
        return log.size();
    }
    static std::string DemoSwitch(int32_t type) { return SwitchEntry(3, type, 0, false, true); }

    CDemoIdleTimer::CoreState core{true, false};
    int32_t mapMode = 0;
};

TEST_F(CDemoIdleTimerTest, StartsOnceAfterMoreThanTheTimeoutUntilReset) {
    Timer();
    EXPECT_EQ(TickAfter(kTimeout), 0u);  // exactly the time-out is not more
    EXPECT_EQ(TickAfter(1), 1u);
    EXPECT_EQ(log[0], DemoSwitch(CDemoIdleTimer::kDemoSwitchType));
    EXPECT_TRUE(Timer().IsAutoRunStarted());
    // The period has run out three times over, yet the total stays at 1, because a started demo
    // blocks further starts until Reset.
    EXPECT_EQ(TickAfter(kTimeout * 3), 1u);
    // Input: a new idle period.
    Timer().Reset();
    EXPECT_FALSE(Timer().IsAutoRunStarted());
    EXPECT_EQ(TickAfter(kTimeout), 1u);
    EXPECT_EQ(TickAfter(1), 2u);
}

TEST_F(CDemoIdleTimerTest, DeviceTypeOneHasItsOwnDemoDialog) {
    UseProfile(platform::DeviceProfile::Make(1, 0));
    Timer();
    EXPECT_EQ(TickAfter(kTimeout + 1), 1u);
    EXPECT_EQ(log[0], DemoSwitch(CDemoIdleTimer::kDemoSwitchTypeDevice1));
}

TEST_F(CDemoIdleTimerTest, AutoRunOffRestartsTheIdlePeriod) {
    LoadSettings("<DemoMode><AutoRun>0</AutoRun></DemoMode>\n");
    Timer();
    // The tick with auto-run off is what restarts the period, so the time already spent does not
    // count once the setting is on.
    EXPECT_EQ(TickAfter(kTimeout + 1), 0u);
    EXPECT_FALSE(Timer().IsAutoRunStarted());
    // Switched on now: the full time-out counts from that tick.
    LoadSettings("<DemoMode><AutoRun>1</AutoRun></DemoMode>\n");
    EXPECT_EQ(TickAfter(kTimeout), 0u);
    EXPECT_EQ(TickAfter(1), 1u);
}

TEST_F(CDemoIdleTimerTest, RouteOrCalculationViewKeepsRestartingTheIdlePeriod) {
    AddObject("O#159(0,0,10,10)");
    struct Case {
        const char* name;
        bool routeActive;
        int32_t mapMode;
    };
    for (const Case& blocker : {Case{"route", true, 0}, Case{"calculation view", false, 2}}) {
        SCOPED_TRACE(blocker.name);
        CDemoIdleTimer::ReleaseInstance();
        log.clear();
        Timer();
        core.routeActive = blocker.routeActive;
        mapMode = blocker.mapMode;
        EXPECT_EQ(TickAfter(kTimeout + 1), 0u);
        // This second blocked tick must restart the period too. If only the first did, the
        // unblocked tick below would see one and a half time-outs and start early.
        EXPECT_EQ(TickAfter(kTimeout / 2), 0u);
        core.routeActive = false;
        mapMode = 1;
        EXPECT_EQ(TickAfter(kTimeout), 0u);  // counted from the last blocked tick
        EXPECT_EQ(TickAfter(1), 1u);
    }
}

TEST_F(CDemoIdleTimerTest, WrapOfTheTickCountDoesNotStartEarly) {
    // Puts the low 32 bits of the clock at 0xFFFFFFFF - 1000, so advancing by 2000 wraps the tick
    // count to 999. The elapsed time must come from an unsigned 32-bit difference, which still
    // gives 2000.
    Clock().Advance(0xFFFFFFFFull - 1000 - Clock().Now() % 0x100000000ull);
    Timer();
    EXPECT_EQ(TickAfter(2000), 0u);  // tick count past 0
    EXPECT_LT(GetTickCountMs(), 2000u);
    EXPECT_EQ(TickAfter(kTimeout - 2000), 0u);
    EXPECT_EQ(TickAfter(1), 1u);
}

TEST_F(CDemoIdleTimerTest, TimeWhileTheCoreIsClosedCounts) {
    core.open = false;
    Timer();
    EXPECT_EQ(TickAfter(kTimeout * 2), 0u);
    core.open = true;
    // No time passes here. Ticks with a closed core neither start the demo nor restart the period,
    // so the first tick after opening finds it long expired.
    EXPECT_EQ(TickAfter(0), 1u);
}

TEST_F(CDemoIdleTimerTest, RunningDemoBlocksAndItsEndResets) {
    Timer().SetDemoModeActive(true);
    EXPECT_EQ(TickAfter(kTimeout + 1), 0u);
    Timer().SetDemoModeActive(false);
    EXPECT_EQ(TickAfter(kTimeout), 0u);
    EXPECT_EQ(TickAfter(1), 1u);
}

TEST_F(CDemoIdleTimerTest, IdleTimeOfSixtySecondsStartsAfterAMinute) {
    const uint32_t idleSeconds = 60;
    Timer().SetTimeout(idleSeconds * 1000);
    EXPECT_EQ(Timer().GetTimeout(), 60000u);
    EXPECT_EQ(TickAfter(60000), 0u);
    EXPECT_EQ(TickAfter(1), 1u);
}

}  // namespace
}  // namespace shelldevicetest
