#include "platform/bluetooth/LinkNotifier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/time/Clock.h"

namespace platform {
namespace {

TEST(LinkNotifierTest, AnAdvanceBetweenDecidingToWaitAndWaitingRunsTheDueStep) {
    VirtualClock clock;
    std::mutex state;
    LinkNotifier notifier(state);
    std::atomic<bool> armed{false};
    std::atomic<bool> ran{false};
    std::mutex hookMutex;
    std::condition_variable waited;
    int waits = 0;
    // Once the step is scheduled, the clock passes its time in the gap before the wait.
    notifier.SetBeforeWaitForTesting([&] {
        if (armed.exchange(false)) clock.Advance(100);
        std::lock_guard lock(hookMutex);
        ++waits;
        waited.notify_all();
    });
    ASSERT_TRUE(notifier.Start());
    {
        // The thread's first wait has begun, so the job's wake-up is taken by it and the
        // wait in the gap has nothing left to end it early.
        std::unique_lock lock(hookMutex);
        ASSERT_TRUE(waited.wait_for(lock, std::chrono::seconds(5), [&] { return waits >= 1; }));
    }
    {
        std::lock_guard lock(state);
        notifier.PostLocked([&](LinkNotifier::Out&) {
            notifier.ScheduleLocked(100, [&](LinkNotifier::Out&) { ran = true; });
            armed = true;
        });
    }
    // The step is due at once; a wait worked out before the advance would run it only
    // after another 100 ms of virtual time.
    {
        std::unique_lock lock(hookMutex);
        ASSERT_TRUE(waited.wait_for(lock, std::chrono::seconds(5), [&] { return waits >= 2; }));
    }
    EXPECT_TRUE(notifier.WaitUntilIdle(2000));
    EXPECT_TRUE(ran);
    EXPECT_EQ(clock.Now(), 100u);
    notifier.Stop();
}

}  // namespace
}  // namespace platform
