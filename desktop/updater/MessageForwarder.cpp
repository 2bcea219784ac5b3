#include "desktop/updater/MessageForwarder.h"

#include "desktop/updater/CopyMessages.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"
#include "platform/windows/Window.h"

namespace {

struct StartContext {
    platform::Handle window = nullptr;
    platform::Event ready{true, false};
};

bool EndsTheTransfer(uint32_t message) {
    return message == WM_APP_ALL_DONE || message == WM_APP_FAILED || message == WM_APP_STOPPED;
}

}  // namespace

MessageForwarder::MessageForwarder(platform::Handle dialogWindow) : dialogWindow_(dialogWindow) {}

MessageForwarder::~MessageForwarder() { Join(); }

bool MessageForwarder::Start() {
    StartContext context;
    context.window = dialogWindow_;
    thread_ = platform::CreateThread(&MessageForwarder::Run, &context);
    if (!thread_) return false;
    // The thread's queue exists once it signals: the worker's first post is kept.
    static_cast<void>(platform::WaitForSingleObject(&context.ready, platform::kInfinite));
    threadId_ = thread_->Id();
    return true;
}

void MessageForwarder::Join() {
    if (thread_) static_cast<void>(platform::WaitForSingleObject(thread_.get(), platform::kInfinite));
    thread_.reset();
}

uint32_t MessageForwarder::Run(void* arg) {
    auto* context = static_cast<StartContext*>(arg);
    const platform::Handle window = context->window;
    platform::Message message;
    static_cast<void>(platform::PeekMessage(&message, nullptr, 0, 0, platform::kPmNoRemove));
    context->ready.Set();  // context is gone after this
    // Nothing follows the transfer's end, so the thread ends with it rather than with the
    // program.
    while (platform::GetMessage(&message) > 0) {
        static_cast<void>(platform::PostMessage(window, message.message, message.wParam, message.lParam));
        if (EndsTheTransfer(message.message)) break;
    }
    return 0;
}
