// The routing task thread: order of tasks, the idle end and the restart by a later post.
#include "engine/routing/component/RoutingTaskThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/threads/Sync.h"
#include "platform/time/Clock.h"
#include "tests/support/RealWait.h"

namespace {

using testsupport::WaitReally;

// Checks the task thread with a virtual clock, so that ten idle minutes pass in an instant. Tasks
// record numbers from the thread while the test polls for them in real time. Before the clock is
// advanced, a test waits until the thread is waiting on it; otherwise the time could pass before
// the idle wait begins.
class RoutingTaskThreadTest : public ::testing::Test {
protected:
    void Record(int value) {
        std::lock_guard guard(lock_);
        order_.push_back(value);
    }
    std::vector<int> Order() {
        // Returns a copy made under the lock, since the task thread may be appending at the same
        // moment.
        std::lock_guard guard(lock_);
        return order_;
    }

    platform::VirtualClock clock_;
    RoutingTaskThread thread_;
    std::mutex lock_;
    std::vector<int> order_;
};

TEST_F(RoutingTaskThreadTest, TasksRunOnceEachInPostingOrderAndMayPostMore) {
    platform::Event gate(true, false);
    thread_.Post([&] {
        // Holds the first task until all three are posted. Task 2 then posts 4 behind the queued
        // 3, which gives 1, 2, 3, 4.
        platform::WaitForSingleObject(&gate, platform::kInfinite);
        Record(1);
    });
    thread_.Post([&] {
        Record(2);
        thread_.Post([&] { Record(4); });
    });
    thread_.Post([&] { Record(3); });
    gate.Set();
    ASSERT_TRUE(WaitReally([&] { return Order().size() == 4; }));
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutingTaskThreadTest, IdleThreadEndsAfterTenMinutesAndALaterPostStartsANewOne) {
    thread_.Post([&] { Record(1); });
    ASSERT_TRUE(WaitReally([&] { return Order().size() == 1; }));
    ASSERT_TRUE(clock_.WaitForWaiters(1));
    clock_.Advance(RoutingTaskThread::kIdleTimeoutMs - 1);
    EXPECT_TRUE(thread_.IsRunning());
    clock_.Advance(1);
    // The thread ends on its own some time after the clock moves, so its end is polled for.
    ASSERT_TRUE(WaitReally([&] { return !thread_.IsRunning(); }));

    // Runs without any further time passing.
    thread_.Post([&] { Record(2); });
    ASSERT_TRUE(WaitReally([&] { return Order().size() == 2; }));
    EXPECT_TRUE(thread_.IsRunning());
}

TEST_F(RoutingTaskThreadTest, PostsRacingTheIdleEndStillRun) {
    std::atomic<int> ran{0};
    constexpr int kRounds = 50;
    for (int round = 0; round < kRounds; ++round) {
        thread_.Post([&] { ++ran; });
        // Round r expects 2r + 1 runs here and 2r + 2 after the racing post, so the last round,
        // 49, ends at 100.
        ASSERT_TRUE(WaitReally([&] { return ran.load() == round * 2 + 1; }));
        ASSERT_TRUE(clock_.WaitForWaiters(1));
        // The post may land before or after the idle end; in both cases its task has to run.
        std::thread poster([&] { thread_.Post([&] { ++ran; }); });
        clock_.Advance(RoutingTaskThread::kIdleTimeoutMs);
        poster.join();
        ASSERT_TRUE(WaitReally([&] { return ran.load() == round * 2 + 2; })) << "round " << round;
    }
}

TEST_F(RoutingTaskThreadTest, StopEndsTheThreadAndTheNextPostRestartsIt) {
    thread_.Post([&] { Record(1); });
    ASSERT_TRUE(WaitReally([&] { return Order().size() == 1; }));
    thread_.Stop();
    // Checked without polling: Stop must not return before the thread has ended. A second Stop has
    // no effect.
    EXPECT_FALSE(thread_.IsRunning());
    thread_.Stop();
    thread_.Post([&] { Record(2); });
    ASSERT_TRUE(WaitReally([&] { return Order().size() == 2; }));
}

}  // namespace
