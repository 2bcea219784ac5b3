/*
 * Runs a hidden window on the calling thread and passes its messages to registered handlers.
 * RunLoop registers the shared class, creates the window with this object as the creation
 * parameter and dispatches until the quit message. WindowProc is static, so it keeps the object's
 * pointer in an extra word of the window and finds the handler table through it. Messages that no
 * handler marks as handled go to the default procedure.
 */
#include "platform/windows/MessageWindow.h"

#include <cwchar>
#include <map>
#include <mutex>
#include <new>

#include "platform/threads/Sync.h"

namespace platform {

// A multimap keeps equal keys in insertion order, so the handlers of one message run in the order
// they were added.
struct MessageWindow::HandlerTable {
    std::multimap<uint32_t, IHandler*> byMessage;
};

namespace {

// The class is shared by every message window of the process and registered once.
struct ProcessClass {
    std::mutex mutex;
    // Atomic, like the index below, because WindowProc reads them without taking the mutex.
    std::atomic<WindowProcedure> defaultProcedure{&DefWindowProc};
    std::atomic<int> ownerIndex{0};  // extra word holding the owning MessageWindow
};

ProcessClass& SharedClass() {
    static ProcessClass shared;
    return shared;
}

// Equal descriptions give equal names. Style 8, a cursor at address 4096 and the rest null give
// "Pwc84096000". The longest name, 3 + 10 + 4 * 20 = 93 characters, fits the buffer.
std::wstring DeriveClassName(const WindowClass& description) {
    auto value = [](const void* p) { return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)); };
    wchar_t name[128];
    std::swprintf(name, sizeof(name) / sizeof(name[0]), L"Pwc%u%llu%llu%llu%llu", description.style,
                  value(description.cursor), value(description.background), value(description.icon),
                  value(description.menuName));
    return name;
}

}  // namespace

MessageWindow::MessageWindow() : handlers_(std::make_unique<HandlerTable>()) {}

MessageWindow::~MessageWindow() {
    // The table goes first, so messages sent while the window is being destroyed take the default
    // path instead of reaching handlers that may be gone.
    handlers_.reset();
    if (WindowHandle window = window_.load()) DestroyWindow(window);
}

// A handler added twice for a message is called twice, and RemoveHandler takes out one
// registration at a time.
void MessageWindow::AddHandler(uint32_t message, IHandler* handler) {
    if (handlers_ && handler) handlers_->byMessage.emplace(message, handler);
}

bool MessageWindow::RemoveHandler(uint32_t message, IHandler* handler) {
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

bool MessageWindow::RegisterClass(WindowClass& description, Handle instance) {
    description.style |= kClassStyleDoubleClicks;
    if (!description.cursor) description.cursor = LoadArrowCursor();
    description.instance = instance;
    // Style and cursor must be final by now, as the name is made from them.
    description.className = DeriveClassName(description);

    ProcessClass& shared = SharedClass();
    std::lock_guard<std::mutex> lock(shared.mutex);
    // Lookup and registration share one lock, so two threads cannot both register. On this path
    // the caller gets just the class name, which is all RunLoop needs.
    if (GetClassInfo(description.className, nullptr)) return true;
    shared.defaultProcedure = description.procedure ? description.procedure : &DefWindowProc;
    // The owner's word follows those the description already asks for: with 2 extra words the
    // index is 2 and the class then has 3.
    shared.ownerIndex = description.windowExtraWords;
    description.procedure = &MessageWindow::WindowProc;
    description.windowExtraWords += 1;
    return platform::RegisterClass(description);
}

uint32_t MessageWindow::RunLoop(Waitable* stop) {
    WindowClass description;
    if (!RegisterClass(description, nullptr)) return 0;
    // The create message stores the window in window_.
    if (!CreateWindow(description.className, windowName_, 0, 0, 0, 1, 1, nullptr, this)) {
        window_ = nullptr;  // a create handler refused the window after it was stored
        return 0;
    }
    const WindowHandle window = window_.load();
    ShowWindow(window, kSwHide);

    uint32_t exitCode = 0;
    // Tested once, without waiting; signalling `stop` later does not end the loop, PostQuit does.
    if (!stop || WaitForSingleObject(stop, 0) != kWaitObject0) {
        Message message;
        for (;;) {
            const int got = GetMessage(&message, window);
            if (got == -1) {
                // Only a window that is gone fails here (closed through the default
                // procedure, say); retrying would spin for ever.
                if (!IsWindow(window)) break;
                continue;
            }
            if (got == 0) {
                exitCode = static_cast<uint32_t>(message.wParam);
                break;
            }
            try {
                TranslateMessage(message);
                DispatchMessage(message);
            } catch (const std::bad_alloc&) {
                // The handler ran out of memory: the message is dropped, the loop goes on.
            }
        }
    }
    DestroyWindow(window);
    window_ = nullptr;
    return exitCode;
}

void MessageWindow::PostQuit() {
    if (WindowHandle window = window_.load()) PostMessage(window, kWmQuit, 0, 0);
}

intptr_t MessageWindow::WindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    ProcessClass& shared = SharedClass();
    const int ownerIndex = shared.ownerIndex;
    if (message == kWmCreate) {
        auto* params = reinterpret_cast<const CreateParams*>(lParam);
        auto* creator = static_cast<MessageWindow*>(params->createParams);
        // Stored before the handlers run, so a create handler can already use GetWindow. Messages
        // before the create message find the word still zero and get the default procedure.
        SetWindowLong(window, ownerIndex, reinterpret_cast<intptr_t>(creator));
        if (creator) creator->window_ = window;
    }
    auto* owner = reinterpret_cast<MessageWindow*>(GetWindowLong(window, ownerIndex));
    if (owner && owner->handlers_) {
        MessageRecord record;
        record.wParam = wParam;
        record.lParam = lParam;
        auto [first, last] = owner->handlers_->byMessage.equal_range(message);
        // The handlers share one record, so a later one sees what an earlier one changed. The
        // iterator stays in use across the calls, which is why a handler must not change the
        // table.
        for (auto it = first; it != last; ++it) {
            it->second->OnWindowMessage(record);
            if (record.handled) return record.result;
        }
    }
    return shared.defaultProcedure.load()(window, message, wParam, lParam);
}

}  // namespace platform
