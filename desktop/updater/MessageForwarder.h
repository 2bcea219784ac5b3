#pragma once
// The thread that passes the transfer's messages on to the dialog's window, in the order
// the worker posted them. Its queue exists before Start returns, so no post is lost.
#include <cstdint>
#include <memory>

#include "platform/Handle.h"

namespace platform {
class ThreadObject;
}

class MessageForwarder {
public:
    explicit MessageForwarder(platform::Handle dialogWindow);
    // Waits for the thread to end.
    ~MessageForwarder();
    MessageForwarder(const MessageForwarder&) = delete;
    MessageForwarder& operator=(const MessageForwarder&) = delete;

    // False when the thread cannot be started.
    [[nodiscard]] bool Start();
    // 0 before Start.
    uint32_t ThreadId() const { return threadId_; }
    // Waits until the thread has passed on its last message (WM_APP_ALL_DONE,
    // WM_APP_FAILED or WM_APP_STOPPED).
    void Join();

private:
    static uint32_t Run(void* self);

    platform::Handle dialogWindow_;
    std::unique_ptr<platform::ThreadObject> thread_;
    uint32_t threadId_ = 0;
};
