#pragma once
// The hands-free link's notifier thread and message subject. The thread carries out the
// queued jobs in order and, when none is queued, the timed steps whose time has come on
// the platform clock; the messages a job or step produces then go to the observers, in
// order, without the lock. Jobs and steps run under the owner's state lock, so they may
// change its state and queue or schedule further work.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/bluetooth/MPMessage.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"

namespace platform {

class LinkNotifier {
public:
    using Out = std::vector<MPMessage>;
    using Job = std::function<void(Out&)>;

    // `stateMutex` is the owner's state lock; the *Locked functions expect it held.
    explicit LinkNotifier(std::mutex& stateMutex) : mutex_(stateMutex) {}
    ~LinkNotifier();
    LinkNotifier(const LinkNotifier&) = delete;
    LinkNotifier& operator=(const LinkNotifier&) = delete;

    void Attach(IMPObserver* observer);
    void Detach(IMPObserver* observer);

    // Starts the thread unless it runs; false when it cannot run.
    bool Start();
    // Ends the thread and drops the queued jobs; `dropLocked` runs under the lock as the
    // stop is decided. Once it returns no observer is called any more; called on the thread
    // itself, the thread ends when the running call returns.
    void Stop(const std::function<void()>& dropLocked = {});

    void PostLocked(Job job);
    uint64_t ScheduleLocked(uint32_t delayMs, Job run);
    // Takes the step out (nothing for 0) and sets the id to 0.
    void CancelLocked(uint64_t& step);
    void ClearStepsLocked() { steps_.clear(); }
    void ClearLocked();  // observers, jobs and steps; the start count back to 0
    bool RunningLocked() const { return thread_ && !stopping_; }
    bool HasStepsLocked() const { return !steps_.empty(); }
    int StartsLocked() const { return starts_; }

    // True once no job is queued or running and no step is due.
    bool WaitUntilIdle(uint32_t realTimeoutMs) const;

    // Tests: runs on the thread each time it has decided to wait, before it waits (the gap
    // in which a clock advance must not be lost).
    void SetBeforeWaitForTesting(std::function<void()> hook) {
        std::lock_guard lock(mutex_);
        beforeWait_ = std::move(hook);
    }

private:
    struct Step {
        uint64_t id;
        uint64_t due;
        Job run;
    };

    static uint32_t ThreadMain(void* self);
    void Run();
    void Deliver(const Out& out);

    std::mutex& mutex_;
    mutable std::condition_variable idleChanged_;
    Event wake_{false, false};
    std::unique_ptr<ThreadObject> thread_;
    uint32_t threadId_ = 0;
    bool stopping_ = false;
    bool busy_ = false;  // running a job or delivering its messages
    int starts_ = 0;
    std::vector<IMPObserver*> observers_;
    std::vector<Job> jobs_;
    std::vector<Step> steps_;
    uint64_t nextStep_ = 1;
    std::function<void()> beforeWait_;
};

}  // namespace platform
