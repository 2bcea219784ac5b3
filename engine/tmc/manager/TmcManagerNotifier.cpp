/*
 * Delivers status and message changes to two callbacks on a thread of its own, so posting does not
 * wait for them. Posts leave their data under the mutex and set wake_; Run takes one item at a
 * time and calls the sink with the mutex released, so a sink may post again.
 */
#include "engine/tmc/manager/TmcManagerNotifier.h"

#include <utility>

#include "foundation/errors/ErrorInfo.h"
#include "platform/threads/Thread.h"

TmcManagerNotifier::TmcManagerNotifier(StatusSink status, MessageSink messages)
    : status_(std::move(status)), messages_(std::move(messages)) {}

TmcManagerNotifier::~TmcManagerNotifier() { Stop(); }

bool TmcManagerNotifier::Start() {
    if (thread_) return true;
    // Clears the signal of an earlier Stop, without which a restarted thread would end at once.
    stop_.Reset();
    thread_ = platform::CreateThread(&TmcManagerNotifier::ThreadMain, this);
    return thread_ != nullptr;
}

void TmcManagerNotifier::Stop() {
    if (!thread_) return;
    // Stop must not be called from a sink, as it would wait for the very thread it runs on.
    stop_.Set();
    (void)platform::WaitForSingleObject(thread_.get(), platform::kInfinite);
    thread_.reset();
    std::lock_guard guard(mutex_);
    queue_.clear();
    queuedChanges_ = 0;
    statusPending_ = false;
}

void TmcManagerNotifier::PostStatus() {
    {
        std::lock_guard guard(mutex_);
        // A flag, not a count: several posts before the thread gets to it lead to one call.
        statusPending_ = true;
    }
    wake_.Set();
}

void TmcManagerNotifier::PostChanges(TmcMessageChangeList changes) {
    if (changes.empty()) return;
    {
        std::lock_guard guard(mutex_);
        queuedChanges_ += changes.size();
        queue_.push_back(std::move(changes));
        // The oldest lists are dropped first; the newest stays even when it alone exceeds the
        // limit.
        while (queuedChanges_ > kMaxQueuedChanges && queue_.size() > 1) {
            queuedChanges_ -= queue_.front().size();
            queue_.pop_front();
        }
    }
    wake_.Set();
}

uint32_t TmcManagerNotifier::ThreadMain(void* self) {
    static_cast<TmcManagerNotifier*>(self)->Run();
    ClearThreadErrorInfo();
    return 0;
}

void TmcManagerNotifier::Run() {
    for (;;) {
        platform::Waitable* const events[] = {&stop_, &wake_};
        // With both signalled the lower index is reported, so stop_ must stand first to win over
        // wake_.
        if (platform::WaitForMultipleObjects(2, events, false, platform::kInfinite) == platform::kWaitObject0) return;
        // One wake can stand for several posts, so everything is drained before the next wait.
        for (;;) {
            bool status = false;
            TmcMessageChangeList changes;
            {
                std::lock_guard guard(mutex_);
                if (!queue_.empty()) {
                    changes = std::move(queue_.front());
                    queue_.pop_front();
                    queuedChanges_ -= changes.size();
                } else {
                    // Status is taken only when no changes are queued, so it follows them.
                    status = statusPending_;
                    statusPending_ = false;
                }
            }
            if (!changes.empty()) {
                messages_(changes);
            } else if (status) {
                status_();
            } else {
                break;
            }
            if (platform::WaitForSingleObject(&stop_, 0) == platform::kWaitObject0) return;
        }
    }
}
