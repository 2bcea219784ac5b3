/*
 * Checks the container that holds connected listeners and calls them in Notify. It takes pointers
 * to objects that the caller owns, and refuses null and duplicates. Callbacks may change the set
 * while Notify walks through it. Disconnect on another thread waits for a running call to that
 * listener, so once it has returned no further call comes.
 */
#include "libs/hwabstraction/ListenerSet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/threads/Sync.h"

namespace {

using hwabstraction::ListenerSet;

constexpr uint32_t kListenerSetBound = 10000;

struct Counter {
    // Atomic because a notifier thread counts while the test thread reads.
    std::atomic<int> calls{0};
};

TEST(ListenerSetTest, ConnectAndDisconnectResults) {
    ListenerSet<Counter> set;
    Counter a, b;
    EXPECT_FALSE(set.Connect(nullptr));
    EXPECT_TRUE(set.Connect(&a));
    EXPECT_FALSE(set.Connect(&a));
    EXPECT_TRUE(set.Connect(&b));
    EXPECT_EQ(set.Size(), 2u);
    set.Notify([](Counter& c) { ++c.calls; });
    EXPECT_EQ(a.calls, 1);
    EXPECT_TRUE(set.Disconnect(&a));
    EXPECT_FALSE(set.Disconnect(&a));
    set.Notify([](Counter& c) { ++c.calls; });
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
    set.Clear();
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_FALSE(set.Contains(&b));
}

TEST(ListenerSetTest, ChangesDuringAWalk) {
    ListenerSet<Counter> set;
    Counter first, second, late;
    ASSERT_TRUE(set.Connect(&first));
    ASSERT_TRUE(set.Connect(&second));
    // The first removes itself and the second, and connects a third: the walk calls
    // neither the removed second nor the newcomer.
    set.Notify([&](Counter& c) {
        ++c.calls;
        if (&c == &first) {
            EXPECT_TRUE(set.Disconnect(&first));
            // The second listener was in the set when the walk began, so a walk over a plain copy
            // of the members would still call it.
            EXPECT_TRUE(set.Disconnect(&second));
            EXPECT_TRUE(set.Connect(&late));
        }
    });
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(late.calls, 0);
    EXPECT_TRUE(set.Contains(&late));
}

TEST(ListenerSetTest, DisconnectWaitsForARunningCall) {
    ListenerSet<Counter> set;
    Counter listener;
    ASSERT_TRUE(set.Connect(&listener));
    platform::Event inCall(true, false);
    platform::Event release(true, false);
    std::atomic<bool> callOver{false};
    std::thread notifier([&] {
        set.Notify([&](Counter& c) {
            inCall.Set();
            (void)platform::WaitForSingleObject(&release, kListenerSetBound);
            ++c.calls;
            // Set as the last step of the callback, so true means that the whole call is done.
            callOver = true;
        });
    });
    // From here the callback is known to be running and is held until release is set.
    ASSERT_EQ(platform::WaitForSingleObject(&inCall, kListenerSetBound), platform::kWaitObject0);
    std::thread disconnecter([&] {
        EXPECT_TRUE(set.Disconnect(&listener));
        EXPECT_TRUE(callOver);
    });
    // Disconnect may come during the call or after it, depending on the threads; callOver has to
    // be true either way.
    release.Set();
    disconnecter.join();
    notifier.join();
    EXPECT_EQ(listener.calls, 1);
}

TEST(ListenerSetTest, NoCallAfterDisconnectUnderLoad) {
    ListenerSet<Counter> set;
    // Created at its full size, because a Counter with its atomic member cannot be moved when a
    // vector grows.
    std::vector<Counter> listeners(8);
    for (Counter& c : listeners) ASSERT_TRUE(set.Connect(&c));
    std::atomic<bool> stop{false};
    std::thread notifier([&] {
        while (!stop) set.Notify([](Counter& c) { ++c.calls; });
    });
    for (Counter& c : listeners) {
        while (c.calls == 0) std::this_thread::yield();
        ASSERT_TRUE(set.Disconnect(&c));
        // Read after Disconnect has returned; before that, a running call could still add one.
        const int atDisconnect = c.calls;
        // Gives the notifier time for more rounds, in which a late call would change the count.
        for (int i = 0; i < 100; ++i) std::this_thread::yield();
        EXPECT_EQ(c.calls, atDisconnect);
    }
    // The notifier goes on walking the empty set until this is set, so it must come before the
    // join.
    stop = true;
    notifier.join();
}

}  // namespace
