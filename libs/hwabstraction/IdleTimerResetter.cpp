/*
 * Resets the system idle timer from one background thread that waits on stop_ with a timeout: a
 * timeout is a tick, a signal is the end. The flag decides whether a tick does anything, and
 * mutex_ guards making the thread and taking it away.
 */
#include "libs/hwabstraction/IdleTimerResetter.h"

#include "platform/power/SystemIdleTimer.h"
#include "platform/threads/Thread.h"

namespace hwabstraction {

IdleTimerResetter::~IdleTimerResetter() { Shutdown(); }

bool IdleTimerResetter::Start() {
    resetting_ = true;
    platform::SystemIdleTimerReset();
    std::lock_guard lock(mutex_);
    // A repeated call reports true for the thread already made; after Shutdown the answer is
    // false, so no thread starts that nobody would join.
    if (thread_ || shutDown_) return !shutDown_;
    thread_ = platform::CreateThread(&IdleTimerResetter::ThreadMain, this);
    return thread_ != nullptr;
}

void IdleTimerResetter::Shutdown() {
    std::unique_ptr<platform::ThreadObject> thread;
    {
        std::lock_guard lock(mutex_);
        shutDown_ = true;
        // Taken out under the lock and joined outside it; a second Shutdown finds null and
        // returns.
        thread.swap(thread_);
    }
    resetting_ = false;
    if (!thread) return;
    stop_.Set();
    platform::WaitForSingleObject(thread.get(), platform::kInfinite);
}

uint32_t IdleTimerResetter::ThreadMain(void* self) {
    auto* resetter = static_cast<IdleTimerResetter*>(self);
    while (platform::WaitForSingleObject(&resetter->stop_, kResetIntervalMs) == platform::kWaitTimeout) {
        if (resetter->resetting_) platform::SystemIdleTimerReset();
    }
    return 0;
}

}  // namespace hwabstraction
