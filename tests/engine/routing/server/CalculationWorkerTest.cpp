/*
 * Drives a CalculationWorker through a Gate that stands in for the real calculation. Signal makes
 * the worker call Gate::Calculate on its own thread, which reports its entry and then blocks until
 * the test picks the outcome with Finish. WaitForOutcome is then checked against that outcome, and
 * against kIdle when nothing is being calculated. A test waits for the entry before it goes on, so
 * it knows the calculation is running and does not rely on sleeps.
 */
#include "engine/routing/server/CalculationWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "foundation/threads/CThreadRegistry.h"
#include "platform/threads/Thread.h"

namespace {

// Walks the registry with its First/Next cursor and counts the handles. Other threads may be
// registered too, so only the difference between two counts means anything to a test.
int RegisteredThreads() {
    CThreadRegistry& registry = CThreadRegistry::GetInstance();
    int count = 0;
    for (platform::Handle h = registry.First(); h != nullptr; h = registry.Next()) ++count;
    return count;
}

// A calculation the test lets finish with the answer it chooses.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    int entered = 0;
    bool open = false;
    CalculationWorker::Outcome answer = CalculationWorker::Outcome::kReady;
    uint32_t thread = 0;

    // Runs on the worker's thread. The wait gives up the lock, so WaitEntered and Finish can take
    // it while the calculation is held here.
    CalculationWorker::Outcome Calculate() {
        std::unique_lock guard(lock);
        ++entered;
        thread = platform::GetCurrentThreadId();
        changed.notify_all();
        changed.wait(guard, [&] { return open; });
        // Closes the gate again, so that one Finish lets one calculation through and the next
        // signal is held until its own Finish.
        open = false;
        return answer;
    }
    // The count is cumulative over the life of the gate, and false after 10 s turns a worker that
    // never calculates into a failed test instead of a hang.
    bool WaitEntered(int count) {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(10), [&] { return entered >= count; });
    }
    void Finish(bool ready) { Finish(ready ? CalculationWorker::Outcome::kReady : CalculationWorker::Outcome::kFailed); }
    void Finish(CalculationWorker::Outcome outcome) {
        std::lock_guard guard(lock);
        answer = outcome;
        open = true;
        changed.notify_all();
    }
};

TEST(CalculationWorkerTest, ASignalledWorkerCalculatesOnItsThreadAndAnnouncesTheOutcome) {
    Gate gate;
    CalculationWorker worker([&] { return gate.Calculate(); });
    ASSERT_TRUE(worker.Start());
    for (bool ready : {true, false, true}) {
        const int before = gate.entered;
        worker.Signal();
        ASSERT_TRUE(gate.WaitEntered(before + 1));
        // The wait blocks until the outcome is announced, so it needs a thread of its own while
        // this one opens the gate.
        auto outcome = std::async(std::launch::async, [&] { return worker.WaitForOutcome(); });
        gate.Finish(ready);
        EXPECT_EQ(outcome.get(), ready ? CalculationWorker::Outcome::kReady : CalculationWorker::Outcome::kFailed);
        EXPECT_NE(gate.thread, platform::GetCurrentThreadId());
    }
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
}

TEST(CalculationWorkerTest, AWaiterReturnsWhenNothingIsOrWillBeCalculated) {
    Gate gate;
    CalculationWorker worker([&] { return gate.Calculate(); });
    EXPECT_EQ(worker.WaitForOutcome(), CalculationWorker::Outcome::kIdle) << "never started";
    ASSERT_TRUE(worker.Start());
    EXPECT_EQ(worker.WaitForOutcome(), CalculationWorker::Outcome::kIdle) << "nothing asked for";

    // A calculation asked for keeps the waiter until it is announced.
    worker.Signal();
    ASSERT_TRUE(gate.WaitEntered(1));
    auto outcome = std::async(std::launch::async, [&] { return worker.WaitForOutcome(); });
    gate.Finish(true);
    EXPECT_EQ(outcome.get(), CalculationWorker::Outcome::kReady);
    worker.Stop();
    worker.ResetReady();
    EXPECT_EQ(worker.WaitForOutcome(), CalculationWorker::Outcome::kIdle) << "stopped";
    // A signal for a stopped worker leaves nobody waiting either.
    worker.Signal();
    EXPECT_EQ(worker.WaitForOutcome(), CalculationWorker::Outcome::kIdle);
}

TEST(CalculationWorkerTest, AResultOfNoUseAnnouncesNothing) {
    Gate gate;
    CalculationWorker worker([&] { return gate.Calculate(); });
    ASSERT_TRUE(worker.Start());
    worker.Signal();
    ASSERT_TRUE(gate.WaitEntered(1));
    auto outcome = std::async(std::launch::async, [&] { return worker.WaitForOutcome(); });
    gate.Finish(CalculationWorker::Outcome::kIdle);
    EXPECT_EQ(outcome.get(), CalculationWorker::Outcome::kIdle);
    EXPECT_FALSE(worker.WaitReady(0));
}

TEST(CalculationWorkerTest, OneWorkerAtATimeAndRestartableAfterStop) {
    Gate gate;
    CalculationWorker worker([&] { return gate.Calculate(); });
    const int before = RegisteredThreads();
    ASSERT_TRUE(worker.Start());
    // A second Start while the worker runs reports success but adds no thread, as the count of
    // before + 1 shows.
    ASSERT_TRUE(worker.Start());
    EXPECT_EQ(RegisteredThreads(), before + 1);
    worker.Stop();
    EXPECT_EQ(RegisteredThreads(), before);

    ASSERT_TRUE(worker.Start());
    worker.Signal();
    ASSERT_TRUE(gate.WaitEntered(1));
    gate.Finish(true);
    EXPECT_EQ(worker.WaitForOutcome(), CalculationWorker::Outcome::kReady);
}

TEST(CalculationWorkerTest, AStopDuringACalculationEndsTheWorkerAfterIt) {
    Gate gate;
    CalculationWorker worker([&] { return gate.Calculate(); });
    ASSERT_TRUE(worker.Start());
    worker.Signal();
    ASSERT_TRUE(gate.WaitEntered(1));
    // Stop has to wait for the held calculation, so it runs on another thread; called here it
    // would block before Finish could open the gate.
    auto stopping = std::async(std::launch::async, [&] { worker.Stop(); });
    gate.Finish(false);
    stopping.get();
    EXPECT_FALSE(worker.IsRunning());
    // The outcome announced by the last calculation can still be read after the worker has ended.
    EXPECT_EQ(worker.WaitForOutcome(), CalculationWorker::Outcome::kFailed);
}

TEST(CalculationWorkerTest, AWorkerThePlatformRefusesIsNotStarted) {
    // Two to the power of 50 bytes is a petabyte of stack, which the platform is expected to
    // refuse, so Start fails without a fake thread layer.
    CalculationWorker::SetStackSizeForTesting(size_t{1} << 50);
    CalculationWorker worker([] { return CalculationWorker::Outcome::kReady; });
    const bool started = worker.Start();
    // Put back before the checks, because the size is set for the class and the final Start has to
    // succeed.
    CalculationWorker::SetStackSizeForTesting(0);
    EXPECT_FALSE(started);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.WaitForOutcome(), CalculationWorker::Outcome::kIdle);
    EXPECT_TRUE(worker.Start());
}

}  // namespace
