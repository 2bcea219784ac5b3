#include "foundation/components/ListenerList.h"

#include <gtest/gtest.h>

#include "platform/threads/Sync.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

class TestLock {
public:
    void Lock() { mutex_.lock(); }
    void Unlock() { mutex_.unlock(); }
private:
    std::recursive_mutex mutex_;
};

struct Listener {
    explicit Listener(std::string n = "", std::string* j = nullptr) : name(std::move(n)), journal(j) {}
    std::string name;
    std::string* journal = nullptr;
    std::function<void(int)> onCall;
    std::atomic<int> calls{0};
    std::atomic<int> detaches{0};
    std::atomic<int> deletes{0};
    void Note(const std::string& what) {
        if (journal != nullptr) *journal += name + what + " ";
    }
};

class TestDelegate final : public ListenerDelegate<int> {
public:
    explicit TestDelegate(Listener& listener) : listener_(listener) {}
    ~TestDelegate() override {
        ++listener_.deletes;
        listener_.Note(":delete");
    }
    void Detach() override {
        ++listener_.detaches;
        listener_.Note(":detach");
    }
    void Invoke(int argument) override {
        ++listener_.calls;
        listener_.Note(":call" + std::to_string(argument));
        if (listener_.onCall) listener_.onCall(argument);
    }
    const void* GetTarget() const override { return &listener_; }
private:
    Listener& listener_;
};

// Names a listener to Remove; it is the caller's and never registered, so it counts
// nothing.
class Probe final : public ListenerDelegate<int> {
public:
    explicit Probe(const Listener& listener) : listener_(listener) {}
    void Detach() override {}
    void Invoke(int) override {}
    const void* GetTarget() const override { return &listener_; }
private:
    const Listener& listener_;
};

// The owning component: registration goes through its lock.
struct Owner {
    TestLock lock;
    std::unique_ptr<ListenerList<int>> list = ListenerList<int>::Create();
    void Add(Listener& listener) {
        lock.Lock();
        list->Add(std::make_unique<TestDelegate>(listener));
        lock.Unlock();
    }
    void Remove(Listener& listener) {
        lock.Lock();
        list->Remove(Probe(listener));
        lock.Unlock();
    }
    void Notify(int argument) { list->Notify(argument, lock); }
    size_t Count() {
        lock.Lock();
        const size_t count = list->Count();
        lock.Unlock();
        return count;
    }
};

TEST(ListenerList, SelfRemovalIsCarriedOutWhenTheWalkEnds) {
    std::string journal;
    Listener a{"a", &journal}, b{"b", &journal};
    Owner owner;
    owner.Add(a);
    owner.Add(b);
    a.onCall = [&](int) {
        owner.Remove(a);
        EXPECT_EQ(a.detaches, 0);  // still callable during the walk
    };
    owner.Notify(1);
    EXPECT_EQ(journal, "a:call1 b:call1 a:detach a:delete ");
    EXPECT_EQ(owner.Count(), 1u);

    owner.Notify(2);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
}

TEST(ListenerList, OneRemoveDropsEveryDelegateOfAListener) {
    Listener twice{"t"}, other{"o"}, stranger{"s"};
    Owner owner;
    owner.Add(twice);
    owner.Add(other);
    owner.Add(twice);
    owner.Remove(stranger);  // not registered: nothing changes
    EXPECT_EQ(owner.Count(), 3u);
    EXPECT_EQ(stranger.deletes, 0);

    owner.Remove(twice);
    EXPECT_EQ(twice.detaches, 2);
    EXPECT_EQ(twice.deletes, 2);
    EXPECT_EQ(owner.Count(), 1u);

    // During a notification, and asked twice: each delegate still goes exactly once.
    owner.Add(twice);
    owner.Add(twice);
    other.onCall = [&](int) {
        owner.Remove(twice);
        owner.Remove(twice);
    };
    owner.Notify(0);
    EXPECT_EQ(twice.calls, 2);
    EXPECT_EQ(twice.deletes, 4);
    EXPECT_EQ(owner.Count(), 1u);
}

TEST(ListenerList, AddDuringNotificationJoinsTheRunningWalk) {
    Listener first{"f"}, late{"l"};
    Owner owner;
    owner.Add(first);
    first.onCall = [&](int) {
        if (first.calls == 1) owner.Add(late);
    };
    owner.Notify(5);
    EXPECT_EQ(late.calls, 1);
}

TEST(ListenerList, NestedNotificationDefersRemovalToTheOuterEnd) {
    Listener outer{"o"}, inner{"i"};
    Owner owner;
    owner.Add(outer);
    owner.Add(inner);
    outer.onCall = [&](int argument) {
        if (argument == 1) owner.Notify(2);
    };
    inner.onCall = [&](int argument) {
        if (argument == 2) owner.Remove(inner);
    };
    owner.Notify(1);  // the outer walk still reaches inner after the nested one
    EXPECT_EQ(inner.calls, 2);
    EXPECT_EQ(inner.deletes, 1);
}

TEST(ListenerList, DestroyDetachesAndDeletesWhatIsLeftInOrder) {
    std::string journal;
    Listener a{"a", &journal}, b{"b", &journal};
    {
        Owner owner;
        owner.Add(a);
        owner.Add(b);
    }
    EXPECT_EQ(journal, "a:detach a:delete b:detach b:delete ");
}

// Holds a notification inside a callback on another thread until the test lets it go.
struct Gate {
    static constexpr uint32_t kBoundMs = 10000;  // a safety net, never reached when all is well
    platform::Event arrived{true, false};
    platform::Event released{true, false};
    void Hold() {
        arrived.Set();
        EXPECT_EQ(platform::WaitForSingleObject(&released, kBoundMs), platform::kWaitObject0);
    }
    bool WaitArrived() { return platform::WaitForSingleObject(&arrived, kBoundMs) == platform::kWaitObject0; }
};

TEST(ListenerList, RemovalWaitsOnlyForNotificationsAlreadyRunning) {
    // Notifications 1 and 3 are held on two threads and overlap; notification 2 runs in
    // between and its listener removes itself there.
    Owner owner;
    Listener holder{"h"}, leaver{"l"};
    Gate first, third;
    holder.onCall = [&](int argument) {
        if (argument == 1) first.Hold();
        if (argument == 3) third.Hold();
    };
    leaver.onCall = [&](int argument) {
        if (argument == 2) owner.Remove(leaver);
    };
    owner.Add(holder);
    owner.Add(leaver);

    std::thread one([&] { owner.Notify(1); });
    EXPECT_TRUE(first.WaitArrived());
    owner.Notify(2);
    EXPECT_EQ(leaver.deletes, 0);  // notification 1 may still call it

    std::thread three([&] { owner.Notify(3); });
    EXPECT_TRUE(third.WaitArrived());
    first.released.Set();
    one.join();
    // Notification 1 still called it; notification 3 started after the removal and
    // does not keep the delegate alive.
    EXPECT_EQ(leaver.calls, 2);
    EXPECT_EQ(leaver.detaches, 1);
    EXPECT_EQ(leaver.deletes, 1);
    EXPECT_EQ(owner.Count(), 1u);

    third.released.Set();
    three.join();
    EXPECT_EQ(leaver.calls, 2);
    EXPECT_EQ(holder.calls, 3);
}

TEST(ListenerList, ConcurrentNotificationsAndRegistrationsStayConsistent) {
    constexpr int kNotifiers = 3;
    constexpr int kRounds = 300;
    Owner owner;
    Listener steady{"s"};
    owner.Add(steady);
    std::atomic<bool> stop{false};
    std::vector<std::thread> notifiers;
    for (int t = 0; t < kNotifiers; ++t) {
        notifiers.emplace_back([&] {
            while (!stop.load()) owner.Notify(0);
        });
    }
    std::vector<std::unique_ptr<Listener>> churn;
    for (int round = 0; round < kRounds; ++round) {
        churn.push_back(std::make_unique<Listener>());
        Listener& listener = *churn.back();
        listener.onCall = [&owner, &listener](int) { owner.Remove(listener); };
        owner.Add(listener);
        if (round % 2 == 0) owner.Remove(listener);
    }
    // Every churned listener removes itself at its first call at the latest.
    while (owner.Count() > 1) owner.Notify(1);
    stop.store(true);
    for (auto& thread : notifiers) thread.join();
    for (const auto& listener : churn) {
        EXPECT_EQ(listener->detaches, 1);
        EXPECT_EQ(listener->deletes, 1);
    }
    EXPECT_EQ(steady.deletes, 0);
}

}  // namespace
