#include "engine/routing/component/RoutingTaskThread.h"

#include <utility>

RoutingTaskThread::~RoutingTaskThread() { Stop(); }

void RoutingTaskThread::Post(Task task) {
    auto entry = std::make_shared<Task>(std::move(task));
    RecursiveLockGuard guard(queueLock_);
    queue_.push_back(std::move(entry));
    if (!running_) StartLocked();
    workEvent_.Set();
}

void RoutingTaskThread::StartLocked() {
    // A thread that left on its idle time-out has decided so under this lock and does not
    // need it any more, so waiting for its end here cannot block.
    thread_.Join();
    thread_.GetEvent().Reset();
    running_ = thread_.Start(&RoutingTaskThread::Run, this);
}

void RoutingTaskThread::Stop() {
    {
        RecursiveLockGuard guard(queueLock_);
        if (!running_) {
            thread_.Join();
            return;
        }
        thread_.GetEvent().Set();
    }
    thread_.Join();
    RecursiveLockGuard guard(queueLock_);
    running_ = false;
}

bool RoutingTaskThread::IsRunning() const {
    RecursiveLockGuard guard(queueLock_);
    return running_;
}

uint32_t RoutingTaskThread::Run(void* self) {
    static_cast<RoutingTaskThread*>(self)->Loop();
    return 0;
}

void RoutingTaskThread::Loop() {
    platform::Waitable* events[] = {&thread_.GetEvent(), &workEvent_};
    for (;;) {
        const uint32_t result = platform::WaitForMultipleObjects(2, events, false, kIdleTimeoutMs);
        if (result == platform::kWaitObject0 + 1) {
            RunQueued();
            continue;
        }
        if (result != platform::kWaitObject0) {
            // Idle (a failed wait counts as idle, so the next post starts a fresh thread).
            RecursiveLockGuard guard(queueLock_);
            // A task posted while the wait ended still runs on this thread.
            if (!queue_.empty()) continue;
            running_ = false;
            return;
        }
        // Stopped: Stop clears the running flag after the join.
        return;
    }
}

void RoutingTaskThread::RunQueued() {
    RecursiveLockGuard guard(queueLock_);
    while (!queue_.empty()) {
        std::shared_ptr<Task> task = queue_.front();
        queue_.pop_front();
        queueLock_.Leave();
        (*task)();
        queueLock_.Enter();
        task.reset();
    }
}
