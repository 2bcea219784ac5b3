/*
 * Runs one worker thread that takes work under the owner's mutex and then releases it to hand the
 * resulting messages to the observers. Queued jobs go before timed steps, and one item is run and
 * its messages delivered before the next is taken. Stopping sets a flag under the same mutex,
 * which the thread checks before each item and before each message.
 */
#include "platform/bluetooth/LinkNotifier.h"

#include <algorithm>
#include <chrono>

#include "platform/time/Clock.h"

namespace platform {

LinkNotifier::~LinkNotifier() { Stop(); }

void LinkNotifier::Attach(IMPObserver* observer) {
    std::lock_guard lock(mutex_);
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

void LinkNotifier::Detach(IMPObserver* observer) {
    std::lock_guard lock(mutex_);
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

bool LinkNotifier::Start() {
    std::unique_ptr<ThreadObject> ended;
    {
        std::lock_guard lock(mutex_);
        if (RunningLocked()) return true;
        // A thread that stopped itself from inside a call ends on its own.
        if (thread_ && threadId_ == GetCurrentThreadId()) return false;
        // A thread is left here only after it stopped itself. It is waited for outside the lock,
        // because Run must take the mutex again to finish.
        ended.swap(thread_);
    }
    if (ended) WaitForSingleObject(ended.get(), kInfinite);
    std::lock_guard lock(mutex_);
    if (thread_) return RunningLocked();  // another caller was quicker
    stopping_ = false;
    // The mutex is held until Resume has returned, so Run cannot get past its first lock before
    // threadId_ and starts_ are set.
    thread_ = CreateThread(&LinkNotifier::ThreadMain, this, 0, true);
    if (!thread_) return false;
    threadId_ = thread_->Id();
    ++starts_;
    thread_->Resume();
    return true;
}

void LinkNotifier::Stop(const std::function<void()>& dropLocked) {
    std::unique_ptr<ThreadObject> thread;
    {
        std::lock_guard lock(mutex_);
        if (!thread_) return;
        stopping_ = true;
        jobs_.clear();
        if (dropLocked) dropLocked();
        // A thread waiting for itself would never end, so thread_ stays in place with stopping_
        // set. A later Start or Stop from another thread waits for it and releases it.
        if (threadId_ == GetCurrentThreadId()) return;
        thread.swap(thread_);
    }
    wake_.Set();
    WaitForSingleObject(thread.get(), kInfinite);
}

void LinkNotifier::PostLocked(Job job) {
    jobs_.push_back(std::move(job));
    wake_.Set();
}

uint64_t LinkNotifier::ScheduleLocked(uint32_t delayMs, Job run) {
    const uint64_t id = nextStep_++;
    steps_.push_back(Step{id, MonotonicMs() + delayMs, std::move(run)});
    return id;
}

void LinkNotifier::CancelLocked(uint64_t& step) {
    if (step == 0) return;
    steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.id == step; }),
                 steps_.end());
    step = 0;
}

void LinkNotifier::ClearLocked() {
    observers_.clear();
    jobs_.clear();
    steps_.clear();
    starts_ = 0;
}

uint32_t LinkNotifier::ThreadMain(void* self) {
    static_cast<LinkNotifier*>(self)->Run();
    return 0;
}

void LinkNotifier::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        Out out;
        if (!jobs_.empty()) {
            // Moved out of the queue before it runs, since the job may post further jobs and so
            // reallocate the vector.
            Job job = std::move(jobs_.front());
            jobs_.erase(jobs_.begin());
            busy_ = true;
            job(out);
        } else {
            const uint64_t now = MonotonicMs();
            // Earliest due time first, then the lower id: steps 3 and 4 both due at 500 run in the
            // order they were scheduled.
            auto next = std::min_element(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) {
                return a.due != b.due ? a.due < b.due : a.id < b.id;
            });
            if (next == steps_.end() || next->due > now) {
                const bool stepDue = next != steps_.end();
                const uint64_t due = stepDue ? next->due : 0;
                // Copied under the lock because the hook is called without it and may be replaced
                // meanwhile.
                const std::function<void()> beforeWait = beforeWait_;
                busy_ = false;
                idleChanged_.notify_all();
                lock.unlock();
                if (beforeWait) beforeWait();
                // Until the step's time on the clock, not for a span worked out from an
                // earlier reading: an advance of a virtual clock since then is not lost.
                if (stepDue) {
                    WaitForSingleObjectUntil(&wake_, due);
                } else {
                    WaitForSingleObject(&wake_, kInfinite);
                }
                lock.lock();
                continue;
            }
            Job run = std::move(next->run);
            steps_.erase(next);
            busy_ = true;
            run(out);
        }
        lock.unlock();
        Deliver(out);
        lock.lock();
    }
    busy_ = false;
    idleChanged_.notify_all();
}

// The observer list is copied afresh for each message, so Update may call Attach or Detach without
// a deadlock, and the change counts from the next message. A stop during the first of three
// messages drops the other two.
void LinkNotifier::Deliver(const Out& out) {
    for (const MPMessage& message : out) {
        std::vector<IMPObserver*> observers;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            observers = observers_;
        }
        for (IMPObserver* observer : observers) observer->Update(message);
    }
}

bool LinkNotifier::WaitUntilIdle(uint32_t realTimeoutMs) const {
    std::unique_lock lock(mutex_);
    // Steps still in the future do not count as work: with the clock at 500, a step due at 800
    // leaves the notifier idle. The timeout runs in real time, while due times follow the platform
    // clock.
    return idleChanged_.wait_for(lock, std::chrono::milliseconds(realTimeoutMs), [&] {
        if (!jobs_.empty() || busy_) return false;
        const uint64_t now = MonotonicMs();
        return std::none_of(steps_.begin(), steps_.end(), [&](const Step& s) { return s.due <= now; });
    });
}

}  // namespace platform
