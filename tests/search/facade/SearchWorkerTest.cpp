/*
 * Runs scripted searches through the facade's worker thread and compares the events the recorder
 * collected with the exact order expected. The test thread starts, pauses, continues or cancels a
 * search, while the hooks in the recorder run on the worker and can act on the facade from there.
 * Where timing matters, a virtual clock holds a step or a cancel wait until the test advances it,
 * so each test first waits for a waiter and then advances. Checks on events come after a wait for
 * the event that ends the sequence, because the worker records them concurrently.
 */
#include "search/facade/SearchWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/time/Clock.h"
#include "search/facade/AddressSearch.h"
#include "tests/search/facade/FacadeFakes.h"

namespace {

using facadetest::MakeSearch;
using facadetest::Recorder;
using facadetest::Script;
using Events = std::vector<std::string>;

// A gate that a listener on the worker thread waits at until the test opens it.
class Gate {
public:
    // Marks the worker as arrived before it blocks, so the test can tell that the listener is
    // running. The wait gives up after ten seconds of real time, so that a test which never opens
    // the gate ends instead of hanging.
    void Wait() {
        std::unique_lock guard(mutex_);
        reached_ = true;
        changed_.notify_all();
        (void)changed_.wait_for(guard, std::chrono::seconds(10), [this] { return open_; });
    }
    // Returns at once if the worker got here first, since reached_ is never cleared; false means
    // ten seconds passed without it.
    bool WaitReached() {
        std::unique_lock guard(mutex_);
        return changed_.wait_for(guard, std::chrono::seconds(10), [this] { return reached_; });
    }
    void Open() {
        std::lock_guard guard(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false;
    bool open_ = false;
};

class SearchWorkerTest : public ::testing::Test {
protected:
    // Declared before the recorder, which is constructed from it and is therefore also destroyed
    // first.
    AddressSearch facade;
    Recorder recorder{facade};
};

TEST_F(SearchWorkerTest, RunsItsOwnCloneToTheEnd) {
    auto script = Script(3);
    SearchBasePtr search = MakeSearch(script);
    ASSERT_TRUE(facade.StartSearch(search, false));
    ASSERT_TRUE(recorder.WaitFor("finished"));
    EXPECT_EQ(recorder.Events(), (Events{"started", "result 0 @1", "result 1 @2", "result 2 @3", "finished"}));
    EXPECT_TRUE(search->RunsOnWorker());
    EXPECT_EQ(script->originalSteps, 0);
    // Three steps deliver the three results and a fourth finds nothing more and ends the search.
    // The object passed in took no step itself.
    EXPECT_EQ(script->cloneSteps, 4);
    // A worker search stays current: continuing it only wakes the worker.
    EXPECT_TRUE(facade.ContinueSearch());
}

TEST_F(SearchWorkerTest, PauseStopsAfterTheStepInProgressAndContinueResumes) {
    platform::VirtualClock clock;
    recorder.onResult = [this](const SearchResultEvent& event) {
        // Positions count from 1, so this matches only the first result. The pause is requested on
        // the worker thread, from inside the step's own notification.
        if ((*event.resultPosition)[0] == 1) {
            EXPECT_TRUE(facade.PauseSearch());
        }
    };
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(3, 50)), false));
    // The clock may only be advanced once the worker waits in its step; an earlier advance would
    // not end that step.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(50);
    ASSERT_TRUE(recorder.WaitFor("result 0 @1"));
    // Paused: the worker starts no further step.
    EXPECT_FALSE(clock.WaitForWaiters(1, 200));
    EXPECT_EQ(recorder.Count("result 1 @2"), 0);

    EXPECT_TRUE(facade.ContinueSearch());
    // Three steps remain: two for results 1 and 2, and one that finds the end.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(clock.WaitForWaiters(1));
        clock.Advance(50);
    }
    ASSERT_TRUE(recorder.WaitFor("finished"));
    EXPECT_EQ(recorder.Events(), (Events{"started", "result 0 @1", "result 1 @2", "result 2 @3", "finished"}));
}

TEST_F(SearchWorkerTest, QueryStatusOnceAfterTheFirstStep) {
    SearchOptions options;
    options.reportQueryStatus = true;
    facade.SetSearchOptions(options);
    auto script = Script(2);
    script->queryStatus[0] = 4;
    ASSERT_TRUE(facade.StartSearch(MakeSearch(script), false));
    ASSERT_TRUE(recorder.WaitFor("finished"));
    EXPECT_EQ(recorder.Events(), (Events{"started", "status 4", "result 0 @1", "result 1 @2", "finished"}));

    // Without a result: eight zeros.
    auto empty = Script(0);
    // The script still holds a 4, so the status 0 expected below shows that its value is not
    // passed on when no result arrives.
    empty->queryStatus[0] = 4;
    ASSERT_TRUE(facade.StartSearch(MakeSearch(empty), false));
    // The recorder keeps the events of both searches, so the second finish is the one to wait for.
    ASSERT_TRUE(recorder.WaitFor("finished", 2));
    const Events events = recorder.Events();
    // The first search left five events, from started to finished; the second one's begin at index
    // 5.
    EXPECT_EQ(Events(events.begin() + 5, events.end()), (Events{"started", "status 0", "finished"}));
}

TEST_F(SearchWorkerTest, NewSearchCancelsTheOldOneWhichStillFinishes) {
    // The old search pauses itself on its first result. The hook stays in place: the event is
    // recorded before the hook runs, so replacing it once the test sees the event would race
    // with the worker still about to call it.
    std::atomic<bool> oldPaused{false};
    recorder.onResult = [this, &oldPaused](const SearchResultEvent& event) {
        bool first = false;
        // Both searches deliver a result named 0. The exchange succeeds only for the first of
        // them, so the new search is not paused as well.
        if (event.result->GetName() == std::wstring(L"0") && oldPaused.compare_exchange_strong(first, true)) {
            EXPECT_TRUE(facade.PauseSearch());
        }
    };
    auto old = Script(5);
    ASSERT_TRUE(facade.StartSearch(MakeSearch(old), false));
    ASSERT_TRUE(recorder.WaitFor("result 0 @1"));

    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(2)), false));
    ASSERT_TRUE(recorder.WaitFor("finished", 2));
    EXPECT_EQ(recorder.Events(), (Events{"started", "result 0 @1", "finished", "started", "result 0 @1",
                                         "result 1 @2", "finished"}));
    // Of the five results scripted, only the first was fetched: the cancelled search takes no
    // further step before it finishes.
    EXPECT_EQ(old->cloneSteps, 1);
}

TEST_F(SearchWorkerTest, WorkerBusyPastTheCancelWaitStillGetsTheNewSearch) {
    platform::VirtualClock clock;
    Gate gate;
    // Only the old search's first result waits; the hook is never replaced while the worker
    // may be inside it.
    std::atomic<bool> held{false};
    recorder.onResult = [&gate, &held](const SearchResultEvent&) {
        // exchange returns the previous value, so only the first caller sees false and waits; the
        // new search's result passes straight through.
        if (!held.exchange(true)) gate.Wait();
    };
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(5)), false));
    ASSERT_TRUE(gate.WaitReached());

    std::atomic<bool> started{false};
    std::atomic<bool> returned{false};
    // StartSearch blocks here until the virtual clock moves, and only the test thread moves it, so
    // the call needs a thread of its own.
    std::thread starter([&] {
        started = facade.StartSearch(MakeSearch(Script(1)), false);
        returned = true;
    });
    // The worker is held by the gate, not by the clock, so the one waiter is the cancel wait
    // inside StartSearch.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(SearchWorker::kCancelWaitMs - 1);
    // Still waiting for the worker to become idle.
    EXPECT_TRUE(clock.WaitForWaiters(1));
    EXPECT_FALSE(returned);
    // The last millisecond ends the wait. StartSearch still succeeds although the gate is closed,
    // so the new search is accepted while the worker is busy.
    clock.Advance(1);
    starter.join();
    EXPECT_TRUE(started);

    gate.Open();
    ASSERT_TRUE(recorder.WaitFor("finished", 2));
    // The old search ends with its finished event before the new one starts.
    EXPECT_EQ(recorder.Events(), (Events{"started", "result 0 @1", "finished", "started", "result 0 @1", "finished"}));
}

TEST_F(SearchWorkerTest, CancelWithWaitReturnsOnceTheWorkerIsIdle) {
    recorder.onResult = [this](const SearchResultEvent&) { EXPECT_TRUE(facade.PauseSearch()); };
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(3)), false));
    ASSERT_TRUE(recorder.WaitFor("result 0 @1"));
    EXPECT_TRUE(facade.CancelCurrentSearch(true));
    // No WaitFor comes before this check: the finished event must already be recorded when the
    // cancel returns.
    EXPECT_EQ(recorder.Events(), (Events{"started", "result 0 @1", "finished"}));
}

TEST_F(SearchWorkerTest, ListenersThatRemoveThemselvesAndNullFirstSteps) {
    int calls = 0;
    int marker = 0;
    ASSERT_TRUE(facade.startedListeners.AddCall(&marker, [&] {
        ++calls;
        // Removes the listener while its own call is still running; the notification in progress
        // has to survive that.
        facade.startedListeners.RemoveTarget(&marker);
    }));
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(0)), false));
    ASSERT_TRUE(recorder.WaitFor("finished"));
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(0)), true));
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(0)), false));
    ASSERT_TRUE(recorder.WaitFor("finished", 3));
    EXPECT_EQ(calls, 1);
    // The recorder's listener saw all three starts, while the one that removed itself was called
    // for the first only.
    EXPECT_EQ(recorder.Count("started"), 3);
}

TEST_F(SearchWorkerTest, ListenersComeAndGoOnAnotherThreadWhileTheWorkerNotifies) {
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(2000)), false));
    std::atomic<int> calls{0};
    int target = 0;
    // Adds and removes a listener for as long as the 2000 results are being reported. How many
    // calls it gets depends on timing, so the number is not checked.
    while (recorder.Count("finished") == 0) {
        ASSERT_TRUE(facade.resultListeners.AddCall(&target, [&calls](const SearchResultEvent&) { ++calls; }));
        facade.resultListeners.RemoveTarget(&target);
    }
    EXPECT_EQ(recorder.Count("started"), 1);
    // Only the recorder's own listener is left.
    EXPECT_EQ(facade.resultListeners.Count(), 1u);
}

TEST(SearchWorkerLifetimeTest, DestroyingTheFacadeWhileASlowSearchRunsJoinsCleanly) {
    platform::VirtualClock clock;
    auto facade = std::make_unique<AddressSearch>();
    std::atomic<int> events{0};
    int target = 0;
    ASSERT_TRUE(facade->resultListeners.AddCall(&target, [&](const SearchResultEvent&) { ++events; }));
    ASSERT_TRUE(facade->finishedListeners.AddCall(&target, [&] { ++events; }));
    auto script = Script(1000, 100);
    ASSERT_TRUE(facade->StartSearch(MakeSearch(script), false));
    ASSERT_TRUE(clock.WaitForWaiters(1));

    std::atomic<bool> destroyed{false};
    // Destruction has to wait for a worker that sleeps on the virtual clock, so it runs on a
    // second thread while this one keeps the clock moving.
    std::thread destroyer([&] {
        facade.reset();
        destroyed = true;
    });
    // Each advance ends the step in progress; the worker stops at the next one.
    for (int i = 0; i < 1000 && !destroyed; ++i) {
        // The short limit lets the loop look at destroyed again when the worker has stopped and no
        // waiter will come.
        if (clock.WaitForWaiters(1, 50)) clock.Advance(100);
    }
    destroyer.join();
    // Taken after the join, as the count that must not change any more.
    const int afterwards = events;
    EXPECT_LT(script->cloneSteps, 1000);
    // Enough time for all 1000 steps of 100. A worker still alive would report further events or
    // show up as a waiter.
    clock.Advance(100000);
    EXPECT_EQ(events, afterwards);
    EXPECT_EQ(clock.Waiters(), 0);
}

}  // namespace
