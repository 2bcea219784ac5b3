#include "engine/routing/events/EventSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records every call; may act on the source while it is being called.
class Listener : public EventTarget {
public:
    Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void OnValue(int value) {
        log_.push_back(name_ + ":" + std::to_string(value));
        if (onValue) onValue();
        log_.push_back(name_ + " done");
    }
    void OnOther(int value) { log_.push_back(name_ + " other:" + std::to_string(value)); }
    void OnPair(int a, const std::string& b) { log_.push_back(name_ + ":" + std::to_string(a) + b); }

    std::function<void()> onValue;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

using IntSource = EventSource<int>;

TEST(EventSourceTest, ListenersAreCalledInOrderWithTheArguments) {
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    EventSource<int, const std::string&> pairs;
    IntSource values;
    ASSERT_TRUE(pairs.Add(a, &Listener::OnPair));
    ASSERT_TRUE(values.Add(b, &Listener::OnValue));
    ASSERT_TRUE(values.Add(a, &Listener::OnValue));
    pairs.Raise(4, std::string("x"));
    values.Raise(9);
    EXPECT_EQ(log, (std::vector<std::string>{"a:4x", "b:9", "b done", "a:9", "a done"}));
    EXPECT_EQ(a.GetConnectionList().Count(), 2u);
}

TEST(EventSourceTest, AListenerRemovingItselfFinishesAndLaterListenersStillRun) {
    std::vector<std::string> log;
    IntSource source;
    Listener first("first", log);
    Listener second("second", log);
    ASSERT_TRUE(source.Add(first, &Listener::OnValue));
    ASSERT_TRUE(source.Add(second, &Listener::OnValue));
    first.onValue = [&] {
        source.Remove(first);
        source.Remove(first);  // a second removal in the same notification is queued once
        EXPECT_EQ(source.Count(), 2u) << "deleted only after the notification";
        EXPECT_EQ(first.GetConnectionList().Count(), 1u);
    };
    source.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "first done", "second:1", "second done"}));
    EXPECT_EQ(source.Count(), 1u);
    EXPECT_EQ(first.GetConnectionList().Count(), 0u);
    log.clear();
    source.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second:2", "second done"}));
}

TEST(EventSourceTest, RemovingATargetRemovesAllItsDelegatesAndNothingElse) {
    std::vector<std::string> log;
    IntSource source;
    Listener a("a", log);
    Listener b("b", log);
    Listener stranger("s", log);
    ASSERT_TRUE(source.Add(a, &Listener::OnValue));
    ASSERT_TRUE(source.Add(b, &Listener::OnValue));
    ASSERT_TRUE(source.Add(a, &Listener::OnOther));
    source.Remove(stranger);
    EXPECT_EQ(source.Count(), 3u);
    source.Remove(a);
    EXPECT_EQ(source.Count(), 1u);
    EXPECT_EQ(a.GetConnectionList().Count(), 0u);
    source.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b:3", "b done"}));
}

TEST(EventSourceTest, DeletingTheSourceDetachesEveryDelegateFromItsTarget) {
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    {
        IntSource source;
        ASSERT_TRUE(source.Add(a, &Listener::OnValue));
        ASSERT_TRUE(source.Add(a, &Listener::OnOther));
        ASSERT_TRUE(source.Add(b, &Listener::OnValue));
        EXPECT_EQ(a.GetConnectionList().Count(), 2u);
    }
    EXPECT_EQ(a.GetConnectionList().Count(), 0u);
    EXPECT_EQ(b.GetConnectionList().Count(), 0u);
}

TEST(EventSourceTest, ATargetThatGoesFirstLeavesEverySource) {
    std::vector<std::string> log;
    IntSource one;
    IntSource two;
    Listener stays("stays", log);
    {
        Listener leaves("leaves", log);
        ASSERT_TRUE(one.Add(leaves, &Listener::OnValue));
        ASSERT_TRUE(one.Add(stays, &Listener::OnValue));
        ASSERT_TRUE(two.Add(leaves, &Listener::OnOther));
    }
    EXPECT_EQ(one.Count(), 1u);
    EXPECT_EQ(two.Count(), 0u);
    one.Raise(5);
    two.Raise(6);
    EXPECT_EQ(log, (std::vector<std::string>{"stays:5", "stays done"}));
}

TEST(EventSourceTest, AnAddFromAnotherThreadWaitsForTheRunningNotification) {
    std::vector<std::string> log;
    std::vector<std::string> lateLog;
    IntSource source;
    Listener slow("slow", log);
    Listener late("late", lateLog);
    std::mutex m;
    std::condition_variable changed;
    bool notifying = false;
    bool added = false;
    slow.onValue = [&] {
        std::unique_lock lock(m);
        notifying = true;
        changed.notify_all();
        // Bounded: while the notification runs the Add must not finish.
        EXPECT_FALSE(changed.wait_for(lock, std::chrono::milliseconds(100), [&] { return added; }));
    };
    ASSERT_TRUE(source.Add(slow, &Listener::OnValue));
    std::thread raiser([&] { source.Raise(1); });
    std::thread adder([&] {
        {
            std::unique_lock lock(m);
            ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return notifying; }));
        }
        EXPECT_TRUE(source.Add(late, &Listener::OnValue));
        {
            std::lock_guard lock(m);
            added = true;
        }
        changed.notify_all();
    });
    raiser.join();
    adder.join();
    EXPECT_TRUE(lateLog.empty()) << "added after the notification";
    slow.onValue = nullptr;
    source.Raise(2);
    EXPECT_EQ(lateLog, (std::vector<std::string>{"late:2", "late done"}));
}

}  // namespace
