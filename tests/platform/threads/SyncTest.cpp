/*
 * Tests the waitable objects, the waits on one or several of them, and the locks and atomic
 * operations beside them. Most blocking tests follow one pattern: install a virtual clock, start
 * threads that wait five minutes, hold until the clock counts them as waiters, then signal an
 * object or advance the clock. Joining a thread gives the result of its wait as the exit code.
 * Since virtual time moves only on request, a wait that ends without an advance was ended by a
 * signal.
 */
#include "platform/threads/Sync.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "platform/time/Clock.h"
#include "tests/platform/threads/LambdaThread.h"

namespace platform {
namespace {

constexpr uint32_t kLongWait = 300000;  // five minutes, only ever passed virtually

// Threads that each wait kLongWait for the object.
std::vector<std::unique_ptr<test::LambdaThread>> StartLongWaiters(Waitable& object, int count) {
    std::vector<std::unique_ptr<test::LambdaThread>> waiters;
    for (int i = 0; i < count; ++i) {
        // Threads are held by pointer because a LambdaThread can be neither copied nor moved, and
        // a growing vector would need that.
        waiters.push_back(
            std::make_unique<test::LambdaThread>([&object] { return WaitForSingleObject(&object, kLongWait); }));
    }
    return waiters;
}

TEST(Wait, LongTimeoutEndsWhenTheVirtualClockPassesIt) {
    // The order of declaration matters here and in the tests below: the thread is destroyed first
    // and its destructor waits for it to end, so the event and the clock outlive the wait.
    VirtualClock clock;
    Event event(false, false);
    test::LambdaThread waiter([&] { return WaitForSingleObject(&event, kLongWait); });
    // Without this the clock could move before the thread has begun to wait. Its deadline would
    // then be 600000, which nothing reaches, and the join would hang.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(kLongWait);
    EXPECT_EQ(waiter.Join(), kWaitTimeout);
}

TEST(Wait, SignalEndsALongWaitEarly) {
    VirtualClock clock;
    Event event(false, false);
    test::LambdaThread waiter([&] { return WaitForSingleObject(&event, kLongWait); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    event.Set();
    EXPECT_EQ(waiter.Join(), kWaitObject0);
    // No virtual time has passed, so the signal alone ended the wait.
    EXPECT_EQ(clock.Now(), 0u);
    EXPECT_EQ(WaitForSingleObject(&event, 0), kWaitTimeout) << "auto-reset event was consumed";
}

// A set event wakes the threads that wait for it, in a wait on several objects too, and
// leaves the others blocked: they stay listed as the clock's waiters (a program's dozen
// threads woke at every event of every other thread before).
TEST(Wait, ASetEventWakesOnlyTheThreadsWaitingForIt) {
    VirtualClock clock;
    Event mine(true, false), other(false, false), second(false, false);
    // The event that gets set is second in the list, hence the result kWaitObject0 + 1 for this
    // thread.
    Waitable* both[] = {&second, &mine};
    test::LambdaThread single([&] { return WaitForSingleObject(&mine, kLongWait); });
    test::LambdaThread pair([&] { return WaitForMultipleObjects(2, both, false, kLongWait); });
    test::LambdaThread bystander([&] { return WaitForSingleObject(&other, kLongWait); });
    ASSERT_TRUE(clock.WaitForWaiters(3));
    mine.Set();
    // Released at the set, mine's waiters leave the list for good; the bystander never left.
    EXPECT_EQ(clock.Waiters(), 1);
    EXPECT_EQ(single.Join(), kWaitObject0);
    EXPECT_EQ(pair.Join(), kWaitObject0 + 1);
    // Both released threads have ended by now; the one left is the bystander, still blocked on its
    // own event.
    EXPECT_EQ(clock.Waiters(), 1);
    other.Set();
    EXPECT_EQ(bystander.Join(), kWaitObject0);
    EXPECT_EQ(clock.Waiters(), 0);
    EXPECT_EQ(clock.Now(), 0u);
}

TEST(Wait, UntilADeadlineCountsAnAdvanceMadeAfterTheDeadlineWasWorkedOut) {
    VirtualClock clock;
    Event event(false, false);
    // Worked out, then the clock moves before the wait begins: the deadline has passed.
    const uint64_t due = MonotonicMs() + 100;
    // The clock now stands exactly at the deadline, which counts as passed. Had the wait turned it
    // into a fresh 100 ms, it would never end, as nobody moves the clock again.
    clock.Advance(100);
    EXPECT_EQ(WaitForSingleObjectUntil(&event, due), kWaitTimeout);
    EXPECT_EQ(WaitForSingleObjectUntil(&event, due - 50), kWaitTimeout) << "a deadline in the past";

    // The deadline is 1100 and the clock stands at 100. Advancing by 999 reaches 1099, one short
    // of it, and the last millisecond ends the wait.
    test::LambdaThread waiter([&] { return WaitForSingleObjectUntil(&event, due + 1000); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(999);
    // An advance may wake the thread to look at the time; this holds until it is counted as
    // waiting again.
    ASSERT_TRUE(clock.WaitForWaiters(1)) << "woke before its deadline";
    clock.Advance(1);
    EXPECT_EQ(waiter.Join(), kWaitTimeout);

    event.Set();
    EXPECT_EQ(WaitForSingleObjectUntil(&event, MonotonicMs() + kLongWait), kWaitObject0);
    // A null object is a failure, not a time-out, even though the deadline has passed.
    EXPECT_EQ(WaitForSingleObjectUntil(nullptr, 0), kWaitFailed);
}

// An event that tells how many threads wait on it.
class ProbedEvent : public Event {
public:
    ProbedEvent() : Event(false, false) {}
    int Waiting() const {
        WaitStateLock lock;
        return WaitingLocked();
    }
};

TEST(Wait, AdvanceRightAfterInstallReachesAWaitBegunOnTheRealClock) {
    ProbedEvent event;
    // The result comes through a promise because a future can be waited for with a time limit,
    // while joining the thread has none.
    std::promise<uint32_t> result;
    auto future = result.get_future();
    test::LambdaThread waiter([&] {
        result.set_value(WaitForSingleObject(&event, kLongWait));  // armed on the real clock
        return 0u;
    });
    // Once counted, the waiter is blocked on the real clock (counting and blocking share the lock).
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (event.Waiting() == 0 && std::chrono::steady_clock::now() < bound) std::this_thread::yield();
    ASSERT_EQ(event.Waiting(), 1);
    {
        // Installed only now, with the waiter already blocked, so the wait has to switch clocks in
        // the middle.
        VirtualClock clock;
        // No WaitForWaiters: the waiter may not have noticed the new clock yet.
        clock.Advance(kLongWait);
        // This limit is real time. The wait was begun for five real minutes, so an end within ten
        // seconds means that the advance reached it.
        const bool ended = future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        EXPECT_TRUE(ended);
        if (ended) {
            EXPECT_EQ(future.get(), kWaitTimeout);
        }
    }
    event.Set();  // ends the wait should it still hang on, so the test fails instead of blocking
}

TEST(Wait, RejectsBadArguments) {
    // The event is set and stays set, so a call that wrongly accepted its arguments would succeed
    // at once and not look like a failure.
    Event e(true, true);
    Waitable* twice[] = {&e, &e};
    // One object more than the limit.
    std::vector<Waitable*> tooMany(kMaximumWaitObjects + 1, &e);
    Waitable* withNull[] = {&e, nullptr};
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), kWaitFailed);
    EXPECT_EQ(WaitForMultipleObjects(0, twice, false, 0), kWaitFailed);
    EXPECT_EQ(WaitForMultipleObjects(2, nullptr, false, 0), kWaitFailed);
    EXPECT_EQ(WaitForMultipleObjects(2, withNull, false, 0), kWaitFailed);
    EXPECT_EQ(WaitForMultipleObjects(static_cast<uint32_t>(tooMany.size()), tooMany.data(), false, 0),
              kWaitFailed);
    // The same object twice is refused when all are wanted, but allowed when any will do; then the
    // first index is reported.
    EXPECT_EQ(WaitForMultipleObjects(2, twice, true, 0), kWaitFailed);
    EXPECT_EQ(WaitForMultipleObjects(2, twice, false, 0), kWaitObject0);
}

TEST(Wait, AnyGivesTheLowestSignalledIndex) {
    // The first two reset themselves when a wait takes them, the third stays set.
    Event a(false, false), b(false, false), c(true, false);
    Waitable* objects[] = {&a, &b, &c};
    EXPECT_EQ(WaitForMultipleObjects(3, objects, false, 0), kWaitTimeout);
    c.Set();
    EXPECT_EQ(WaitForMultipleObjects(3, objects, false, 0), kWaitObject0 + 2);
    // b is set after c but stands before it in the list: position decides, not the order of
    // signalling.
    b.Set();
    EXPECT_EQ(WaitForMultipleObjects(3, objects, false, 0), kWaitObject0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(3, objects, false, 0), kWaitObject0 + 2) << "b was auto-reset";
}

TEST(Wait, AllTakesEverythingOrNothing) {
    VirtualClock clock;
    Event autoEvent(false, true), manual(true, false);
    Semaphore sem(1, 1);
    Waitable* objects[] = {&autoEvent, &sem, &manual};
    // The event and the semaphore are available from the start; only the manual event is lacking,
    // so the wait must hold out without taking the other two.
    test::LambdaThread waiter([&] { return WaitForMultipleObjects(3, objects, true, kLongWait); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(kLongWait);
    EXPECT_EQ(waiter.Join(), kWaitTimeout);
    // Nothing was consumed by the wait that did not get all of them.
    EXPECT_EQ(WaitForSingleObject(&sem, 0), kWaitObject0);
    // Gives back the count that the check above took, so that the next wait finds the semaphore
    // available.
    sem.Release();

    manual.Set();
    // Also shows that the time-out left the automatic event set, since nothing has set it again.
    // Waiting for all reports no index, just kWaitObject0.
    EXPECT_EQ(WaitForMultipleObjects(3, objects, true, 0), kWaitObject0);
    // Success took the automatic event and the semaphore's count; the manual event is unchanged.
    EXPECT_EQ(WaitForSingleObject(&autoEvent, 0), kWaitTimeout);
    EXPECT_EQ(WaitForSingleObject(&sem, 0), kWaitTimeout);
    EXPECT_EQ(WaitForSingleObject(&manual, 0), kWaitObject0);
}

TEST(Event, AutoResetReleasesExactlyOneWaiter) {
    VirtualClock clock;
    Event event(false, false);
    auto waiters = StartLongWaiters(event, 3);
    ASSERT_TRUE(clock.WaitForWaiters(3));
    event.Set();
    // Threads can be waited for as well, and count as signalled once they have ended.
    std::array<Waitable*, 3> threads{waiters[0]->get(), waiters[1]->get(), waiters[2]->get()};
    // Lets the released thread finish before time moves, so that the advance can end just the
    // other two. A result below 3 is the index of the thread that ended.
    ASSERT_LT(WaitForMultipleObjects(3, threads.data(), false, kInfinite), 3u);
    clock.Advance(kLongWait);
    int released = 0, timedOut = 0;
    for (auto& w : waiters) {
        const uint32_t r = w->Join();
        // Each comparison adds 0 or 1. Which thread is released is left open; just the totals are
        // fixed.
        released += r == kWaitObject0;
        timedOut += r == kWaitTimeout;
    }
    EXPECT_EQ(released, 1);
    EXPECT_EQ(timedOut, 2);
}

TEST(Event, ManualResetReleasesAllAndStaysSet) {
    VirtualClock clock;
    Event event(true, false);
    auto waiters = StartLongWaiters(event, 3);
    ASSERT_TRUE(clock.WaitForWaiters(3));
    event.Set();
    // The clock is not advanced, so these joins return only if the one set released all three
    // threads.
    for (auto& w : waiters) EXPECT_EQ(w->Join(), kWaitObject0);
    EXPECT_EQ(WaitForSingleObject(&event, 0), kWaitObject0);
    event.Reset();
    EXPECT_EQ(WaitForSingleObject(&event, 0), kWaitTimeout);
}

TEST(Event, ManualSetReleasesCurrentWaitersEvenIfResetAtOnce) {
    VirtualClock clock;
    Event event(true, false);
    auto waiters = StartLongWaiters(event, 2);
    ASSERT_TRUE(clock.WaitForWaiters(2));
    event.Set();
    // The threads may not have run yet when the event is reset. Their release must therefore be
    // settled by the set itself; if they looked at the event again on waking, they would find it
    // unset and go on waiting.
    event.Reset();
    for (auto& w : waiters) EXPECT_EQ(w->Join(), kWaitObject0);
    EXPECT_EQ(WaitForSingleObject(&event, 0), kWaitTimeout);
}

TEST(Event, PulseReleasesOnlyThoseAlreadyWaiting) {
    for (const bool manual : {true, false}) {
        VirtualClock clock;
        Event event(manual, false);
        // A pulse leaves nothing behind, unlike a set, which would let the next wait through.
        event.Pulse();  // nobody waits: lost
        EXPECT_EQ(WaitForSingleObject(&event, 0), kWaitTimeout);

        auto waiters = StartLongWaiters(event, 2);
        ASSERT_TRUE(clock.WaitForWaiters(2));
        event.Pulse();
        EXPECT_EQ(WaitForSingleObject(&event, 0), kWaitTimeout) << "a later waiter gets nothing";
        std::array<Waitable*, 2> threads{waiters[0]->get(), waiters[1]->get()};
        // The flag doubles as the choice between all and any: a manual event releases both
        // threads, so both must end, while an automatic one releases a single thread, and waiting
        // for both would hang here.
        ASSERT_LT(WaitForMultipleObjects(2, threads.data(), manual, kInfinite), 2u);
        // Ends the wait that the automatic event left blocked; in the manual round both threads
        // are done already.
        clock.Advance(kLongWait);
        int released = 0;
        for (auto& w : waiters) released += w->Join() == kWaitObject0;
        EXPECT_EQ(released, manual ? 2 : 1) << "manual=" << manual;
    }
}

TEST(Semaphore, CountsAndMaximum) {
    Semaphore sem(1, 2);
    long previous = -1;
    // The count is 1 and the maximum 2, so adding 2 would give 3. The release is refused whole:
    // nothing is added and the previous count is not written.
    EXPECT_FALSE(sem.Release(2, &previous));
    EXPECT_EQ(previous, -1);
    EXPECT_FALSE(sem.Release(0));
    // The count goes from 1 to 2, which the two waits below use up before the third finds nothing.
    EXPECT_TRUE(sem.Release(1, &previous));
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(WaitForSingleObject(&sem, 0), kWaitObject0);
    EXPECT_EQ(WaitForSingleObject(&sem, 0), kWaitObject0);
    EXPECT_EQ(WaitForSingleObject(&sem, 0), kWaitTimeout);
}

TEST(Semaphore, ReleaseWakesAWaiter) {
    VirtualClock clock;
    Semaphore sem(0, 1);
    test::LambdaThread waiter([&] { return WaitForSingleObject(&sem, kLongWait); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    EXPECT_TRUE(sem.Release());
    EXPECT_EQ(waiter.Join(), kWaitObject0);
    // The released count went to the waiter, so none is left over.
    EXPECT_EQ(WaitForSingleObject(&sem, 0), kWaitTimeout);
}

TEST(NamedSemaphore, SameNameGivesTheSameObject) {
    bool existed = true;
    auto first = CreateNamedSemaphore(L"QueueSemaphore", 1, 1, &existed);
    ASSERT_TRUE(first);
    EXPECT_FALSE(existed);
    // The count and maximum given here have no effect, because the name already exists.
    auto second = CreateNamedSemaphore(L"QueueSemaphore", 0, 5, &existed);
    EXPECT_TRUE(existed);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(WaitForSingleObject(second.get(), 0), kWaitObject0) << "the first creator's count holds";
    // The wait through the other pointer took the one count they share.
    EXPECT_EQ(WaitForSingleObject(first.get(), 0), kWaitTimeout);

    auto other = CreateNamedSemaphore(L"OtherSemaphore", 1, 1, &existed);
    EXPECT_FALSE(existed);
    EXPECT_NE(other.get(), first.get());

    // Both holders must let go: the name lives as long as some pointer keeps the object, and a
    // creation after that starts afresh with its own count.
    first.reset();
    second.reset();
    auto fresh = CreateNamedSemaphore(L"QueueSemaphore", 1, 1, &existed);
    EXPECT_FALSE(existed) << "gone once the last holder let go";
    EXPECT_EQ(WaitForSingleObject(fresh.get(), 0), kWaitObject0);
}

TEST(NamedSemaphore, RejectsBadCounts) {
    // Refused are a count above the maximum, a negative count and a maximum of zero.
    EXPECT_EQ(CreateNamedSemaphore(L"Bad", 2, 1), nullptr);
    EXPECT_EQ(CreateNamedSemaphore(L"Bad", -1, 1), nullptr);
    EXPECT_EQ(CreateNamedSemaphore(L"Bad", 0, 0), nullptr);
    // An empty name is no name, so two such semaphores are separate objects.
    auto unnamed1 = CreateNamedSemaphore(L"", 1, 1);
    auto unnamed2 = CreateNamedSemaphore(L"", 1, 1);
    ASSERT_TRUE(unnamed1 && unnamed2);
    EXPECT_NE(unnamed1.get(), unnamed2.get());
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads) {
    CriticalSection cs;
    cs.Enter();
    // The owner may enter again. It now holds the section twice and must leave it twice before
    // another thread gets in.
    EXPECT_TRUE(cs.TryEnter());
    // The attempt has to come from another thread, as the owner's own would succeed. A successful
    // attempt is undone there, because a thread must leave what it has entered before it ends.
    auto tryFromOther = [&] {
        test::LambdaThread other([&] {
            const bool got = cs.TryEnter();
            if (got) cs.Leave();
            return got ? 1u : 0u;
        });
        return other.Join();
    };
    EXPECT_EQ(tryFromOther(), 0u);
    cs.Leave();
    EXPECT_EQ(tryFromOther(), 0u) << "still held once";
    cs.Leave();
    EXPECT_EQ(tryFromOther(), 1u);
}

TEST(Interlocked, Operations) {
    long volatile value = 5;
    // Increment and decrement return the new value; the two exchange calls below return the old
    // one.
    EXPECT_EQ(InterlockedIncrement(&value), 6);
    EXPECT_EQ(InterlockedDecrement(&value), 5);
    EXPECT_EQ(InterlockedExchange(&value, 9), 5);
    // The value is 9, not the expected 8, so nothing is stored and the result tells the caller
    // what was found. With 9 expected, the next call stores 1.
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 8), 9);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 9), 9);
    EXPECT_EQ(value, 1);

    long volatile counter = 0;
    std::vector<std::unique_ptr<test::LambdaThread>> threads;
    for (int t = 0; t < 4; ++t) {
        threads.push_back(std::make_unique<test::LambdaThread>([&] {
            // Four threads add 10000 each. If an increment could be split, some would be lost and
            // the total would fall short of 40000.
            for (int i = 0; i < 10000; ++i) InterlockedIncrement(&counter);
            return 0u;
        }));
    }
    for (auto& t : threads) t->Join();
    EXPECT_EQ(counter, 40000);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(NamedEvent, SameNameIsTheSameEventWhileHeld) {
    bool existed = true;
    auto first = CreateNamedEvent(L"WF6_OGGPLAYING_DONE_EVENT", false, false, &existed);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(existed);
    // Asks for a manual event that is set, but gets the existing one as it was first created.
    auto second = CreateNamedEvent(L"WF6_OGGPLAYING_DONE_EVENT", true, true, &existed);
    EXPECT_TRUE(existed);
    EXPECT_EQ(first.get(), second.get());
    // The first creation's type holds: auto-reset, unsignalled.
    EXPECT_EQ(WaitForSingleObject(second.get(), 0), kWaitTimeout);
    // Set through one pointer and seen through the other; the second of the two waits fails
    // because the first took the signal.
    first->Set();
    EXPECT_EQ(WaitForSingleObject(second.get(), 0), kWaitObject0);
    EXPECT_EQ(WaitForSingleObject(second.get(), 0), kWaitTimeout);

    first.reset();
    second.reset();
    // With both holders gone the name is free, and this time the requested type and state apply.
    auto fresh = CreateNamedEvent(L"WF6_OGGPLAYING_DONE_EVENT", true, true, &existed);
    EXPECT_FALSE(existed);
    EXPECT_EQ(WaitForSingleObject(fresh.get(), 0), kWaitObject0);
    // Both events live until the end of the statement, so different addresses do mean two objects.
    EXPECT_NE(CreateNamedEvent(L"", false, false).get(), CreateNamedEvent(L"", false, false).get());
}

}  // namespace
}  // namespace platform
