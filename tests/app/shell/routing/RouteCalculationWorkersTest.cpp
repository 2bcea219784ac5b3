/*
 * Tests the pool that runs route calculations on worker threads and keeps one idle thread parked
 * for the next start. Count() gives the calculations still running, ThreadCount() the threads
 * held, busy or parked. The run functions get a raw pointer to a counter, gate or chain on the
 * test's stack, so each test waits or joins before that object goes.
 */
#include "app/shell/routing/RouteCalculationWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Holds the calculations that enter it until it is opened (bounded).
class WorkerGate {
public:
    void Enter() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++entered_;
        changed_.notify_all();
        // Waiting releases the mutex, so that others can enter and Open() can get in. The
        // predicate covers spurious wake-ups and a gate that is already open; after 20 seconds the
        // calculation goes on regardless.
        changed_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
    }
    bool WaitEntered(int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Uses >= because several calculations may enter between two wake-ups.
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return entered_ >= count; });
    }
    void Open() {
        std::lock_guard<std::mutex> guard(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    bool open_ = false;
};

uint32_t CountedRun(void* runs) {
    ++*static_cast<std::atomic<int>*>(runs);
    return 0;
}

uint32_t GatedRun(void* gate) {
    static_cast<WorkerGate*>(gate)->Enter();
    return 0;
}

struct Chain {
    RouteCalculationWorkers* workers;
    std::atomic<int> runs{0};
};

// Starts one more calculation before it returns, as a plan calculation restarts a simulation.
uint32_t ChainedRun(void* raw) {
    auto& chain = *static_cast<Chain*>(raw);
    // fetch_add returns the count before the increment, so just the run that finds 0 starts
    // another. The first chain thus makes 2 runs; a later start finds 2, adds one and ends at 3.
    if (chain.runs.fetch_add(1) == 0) {
        EXPECT_TRUE(chain.workers->Start(&ChainedRun, &chain));
    }
    return 0;
}

TEST(RouteCalculationWorkersTest, StartsOneAfterTheOtherShareOneParkedWorker) {
    RouteCalculationWorkers workers;
    std::atomic<int> runs{0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(workers.Start(&CountedRun, &runs));
        workers.WaitIdle();
        EXPECT_EQ(workers.Count(), 0u);
        // No calculation but one thread: the worker is parked, and the next pass uses it again.
        EXPECT_EQ(workers.ThreadCount(), 1u);
    }
    EXPECT_EQ(runs.load(), 3);
    workers.JoinAll();
    EXPECT_EQ(workers.ThreadCount(), 0u);
}

TEST(RouteCalculationWorkersTest, AfterABurstOnlyOneWorkerStaysParked) {
    RouteCalculationWorkers workers;
    WorkerGate gate;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(workers.Start(&GatedRun, &gate));
    // All three are held inside at the same time, so none can take over another's thread.
    ASSERT_TRUE(gate.WaitEntered(3));
    EXPECT_EQ(workers.Count(), 3u);
    EXPECT_EQ(workers.ThreadCount(), 3u);
    gate.Open();
    workers.WaitIdle();
    // The next start runs on the parked worker and joins the two that ended.
    std::atomic<int> runs{0};
    ASSERT_TRUE(workers.Start(&CountedRun, &runs));
    EXPECT_EQ(workers.ThreadCount(), 1u);
    workers.JoinAll();
    EXPECT_EQ(runs.load(), 1);
}

TEST(RouteCalculationWorkersTest, JoiningWaitsForWhatACalculationStartsBeforeItEnds) {
    RouteCalculationWorkers workers;
    Chain chain{&workers};
    ASSERT_TRUE(workers.Start(&ChainedRun, &chain));
    // The second run is started from within the first, perhaps while this call already waits, so
    // the join must also cover work added after it began.
    workers.JoinAll();
    EXPECT_EQ(chain.runs.load(), 2);
    EXPECT_EQ(workers.ThreadCount(), 0u);
    // Usable again after the join.
    ASSERT_TRUE(workers.Start(&ChainedRun, &chain));
    workers.JoinAll();
    EXPECT_EQ(chain.runs.load(), 3);
}

}  // namespace
