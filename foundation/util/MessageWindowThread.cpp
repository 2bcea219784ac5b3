#include "foundation/util/MessageWindowThread.h"

#include <cwchar>
#include <map>
#include <mutex>
#include <new>

#include "platform/threads/Sync.h"

struct MessageWindowThread::HandlerTable {
    std::multimap<uint32_t, IHandler*> byMessage;
};

namespace {

// The class is shared by every message window of the process and registered once.
struct ProcessClass {
    std::mutex mutex;
    std::atomic<platform::WindowProcedure> defaultProcedure{&platform::DefWindowProc};
    std::atomic<int> ownerIndex{0};  // extra word holding the owning MessageWindowThread
};

ProcessClass& SharedClass() {
    static ProcessClass shared;
    return shared;
}

std::wstring DeriveClassName(const platform::WindowClass& description) {
    auto value = [](const void* p) { return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)); };
    wchar_t name[128];
    std::swprintf(name, sizeof(name) / sizeof(name[0]), L"Pwc%u%llu%llu%llu%llu", description.style,
                  value(description.cursor), value(description.background), value(description.icon),
                  value(description.menuName));
    return name;
}

}  // namespace

MessageWindowThread::MessageWindowThread() : handlers_(std::make_unique<HandlerTable>()) {}

MessageWindowThread::~MessageWindowThread() {
    Stop();
    handlers_.reset();
    if (platform::WindowHandle window = window_.load()) platform::DestroyWindow(window);
}

bool MessageWindowThread::Start(const wchar_t* windowName) {
    if (IsRunning()) return false;
    windowName_ = windowName ? windowName : kDefaultWindowName;
    // A stop request left over from the last run must not end this one at once.
    GetEvent().Reset();
    return CThread::Start(&MessageWindowThread::Run, this);
}

bool MessageWindowThread::Stop() {
    if (!IsRunning()) return false;
    // The worker looks at the stop event once its window exists, so a stop that comes
    // before the window is there still ends the thread instead of posting to nowhere.
    GetEvent().Set();
    if (platform::WindowHandle window = window_.load()) platform::PostMessage(window, platform::kWmQuit, 0, 0);
    Join();
    return true;
}

void MessageWindowThread::AddHandler(uint32_t message, IHandler* handler) {
    if (handlers_ && handler) handlers_->byMessage.emplace(message, handler);
}

bool MessageWindowThread::RemoveHandler(uint32_t message, IHandler* handler) {
    if (!handlers_) return false;
    auto [first, last] = handlers_->byMessage.equal_range(message);
    for (auto it = first; it != last; ++it) {
        if (it->second == handler) {
            handlers_->byMessage.erase(it);
            return true;
        }
    }
    return false;
}

bool MessageWindowThread::RegisterClass(platform::WindowClass& description, platform::Handle instance) {
    description.style |= platform::kClassStyleDoubleClicks;
    if (!description.cursor) description.cursor = platform::LoadArrowCursor();
    description.instance = instance;
    description.className = DeriveClassName(description);

    ProcessClass& shared = SharedClass();
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (platform::GetClassInfo(description.className, nullptr)) return true;
    shared.defaultProcedure = description.procedure ? description.procedure : &platform::DefWindowProc;
    shared.ownerIndex = description.windowExtraWords;
    description.procedure = &MessageWindowThread::WindowProc;
    description.windowExtraWords += 1;
    return platform::RegisterClass(description);
}

uint32_t MessageWindowThread::Run(void* self) { return static_cast<MessageWindowThread*>(self)->Loop(); }

uint32_t MessageWindowThread::Loop() {
    platform::WindowClass description;
    if (!RegisterClass(description, nullptr)) return 0;
    // The create message stores the window in window_.
    if (!platform::CreateWindow(description.className, windowName_, 0, 0, 0, 1, 1, nullptr, this)) {
        window_ = nullptr;  // a create handler refused the window after it was stored
        return 0;
    }
    const platform::WindowHandle window = window_.load();
    platform::ShowWindow(window, platform::kSwHide);

    uint32_t exitCode = 0;
    if (platform::WaitForSingleObject(&GetEvent(), 0) != platform::kWaitObject0) {
        platform::Message message;
        for (;;) {
            const int got = platform::GetMessage(&message, window);
            if (got == -1) {
                // Only a window that is gone fails here (closed through the default
                // procedure, say); retrying would spin for ever.
                if (!platform::IsWindow(window)) break;
                continue;
            }
            if (got == 0) {
                exitCode = static_cast<uint32_t>(message.wParam);
                break;
            }
            try {
                platform::TranslateMessage(message);
                platform::DispatchMessage(message);
            } catch (const std::bad_alloc&) {
                // The handler ran out of memory: the message is dropped, the loop goes on.
            }
        }
    }
    platform::DestroyWindow(window);
    window_ = nullptr;
    return exitCode;
}

intptr_t MessageWindowThread::WindowProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                                         intptr_t lParam) {
    ProcessClass& shared = SharedClass();
    const int ownerIndex = shared.ownerIndex;
    if (message == platform::kWmCreate) {
        auto* params = reinterpret_cast<const platform::CreateParams*>(lParam);
        auto* creator = static_cast<MessageWindowThread*>(params->createParams);
        platform::SetWindowLong(window, ownerIndex, reinterpret_cast<intptr_t>(creator));
        if (creator) creator->window_ = window;
    }
    auto* owner = reinterpret_cast<MessageWindowThread*>(platform::GetWindowLong(window, ownerIndex));
    if (owner && owner->handlers_) {
        MessageRecord record;
        record.wParam = wParam;
        record.lParam = lParam;
        auto [first, last] = owner->handlers_->byMessage.equal_range(message);
        for (auto it = first; it != last; ++it) {
            it->second->OnWindowMessage(record);
            if (record.handled) return record.result;
        }
    }
    return shared.defaultProcedure.load()(window, message, wParam, lParam);
}
