#pragma once
// Runs a lambda on a platform thread; the lambda's result becomes the exit code.
#include <functional>
#include <memory>

#include "platform/threads/Thread.h"

namespace platform::test {

class LambdaThread {
public:
    explicit LambdaThread(std::function<uint32_t()> body, bool suspended = false, size_t stackSize = 0)
        : body_(std::make_unique<std::function<uint32_t()>>(std::move(body))),
          thread_(CreateThread(&Run, body_.get(), stackSize, suspended)) {}
    ~LambdaThread() {
        if (thread_) WaitForSingleObject(thread_.get(), kInfinite);
    }
    ThreadObject* get() const { return thread_.get(); }
    ThreadObject* operator->() const { return thread_.get(); }
    // Waits for the end and returns the exit code.
    uint32_t Join() {
        WaitForSingleObject(thread_.get(), kInfinite);
        uint32_t code = 0;
        thread_->GetExitCode(&code);
        return code;
    }

private:
    static uint32_t Run(void* arg) { return (*static_cast<std::function<uint32_t()>*>(arg))(); }
    std::unique_ptr<std::function<uint32_t()>> body_;
    std::unique_ptr<ThreadObject> thread_;
};

}  // namespace platform::test
