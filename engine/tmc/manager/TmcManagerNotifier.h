#pragma once
// The traffic manager's own thread: it tells the manager's listeners what changed, so that
// no listener runs on a receiver's or the server's thread or under the manager's lock.
// Status posts are coalesced into one pending flag; message changes queue up to a bound,
// past which the oldest are dropped (a storm cannot grow the queue without end).
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/tmc/TmcManagerTypes.h"
#include "platform/threads/Sync.h"

namespace platform {
class ThreadObject;
}

class TmcManagerNotifier {
public:
    static constexpr size_t kMaxQueuedChanges = 256;

    using StatusSink = std::function<void()>;
    using MessageSink = std::function<void(const TmcMessageChangeList&)>;

    TmcManagerNotifier(StatusSink status, MessageSink messages);
    ~TmcManagerNotifier();  // stops
    TmcManagerNotifier(const TmcManagerNotifier&) = delete;
    TmcManagerNotifier& operator=(const TmcManagerNotifier&) = delete;

    [[nodiscard]] bool Start();
    // Returns once the thread has ended; what was still queued is dropped.
    void Stop();

    void PostStatus();
    void PostChanges(TmcMessageChangeList changes);

private:
    static uint32_t ThreadMain(void* self);
    void Run();

    StatusSink status_;
    MessageSink messages_;
    std::mutex mutex_;
    bool statusPending_ = false;
    std::deque<TmcMessageChangeList> queue_;
    size_t queuedChanges_ = 0;
    platform::Event wake_{false, false};
    platform::Event stop_{true, false};
    std::unique_ptr<platform::ThreadObject> thread_;
};
