#pragma once
// The routing component's worker for slow or re-entrant work: tasks run one at a time in
// the order they were posted, each outside the queue lock, so a task may post further
// tasks and call back into the component. The thread starts with the first task and ends
// after ten idle minutes; the queue outlives it.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class RoutingTaskThread {
public:
    static constexpr uint32_t kIdleTimeoutMs = 600000;

    using Task = std::function<void()>;

    RoutingTaskThread() = default;
    // Stops the thread and waits for it; tasks still queued are dropped.
    ~RoutingTaskThread();
    RoutingTaskThread(const RoutingTaskThread&) = delete;
    RoutingTaskThread& operator=(const RoutingTaskThread&) = delete;

    // Queues the task and wakes the thread, starting one when none runs. A thread that
    // cannot be started is tried again at the next post; the task stays queued.
    void Post(Task task);
    // Ends the thread after the task it is running, if any, and waits for it.
    void Stop();
    bool IsRunning() const;

private:
    static uint32_t Run(void* self);
    void Loop();
    void RunQueued();
    // Under the queue lock.
    void StartLocked();

    mutable RecursiveLock queueLock_;
    std::deque<std::shared_ptr<Task>> queue_;
    platform::Event workEvent_{false, false};
    CThread thread_;
    // Decided under the queue lock, so that a post never misses a thread that is leaving.
    bool running_ = false;
};
