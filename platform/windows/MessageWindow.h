#pragma once
// A hidden window whose messages go to handler objects registered by message number, and
// the loop that runs it on the calling thread. Components that receive notifications as
// window messages (from drivers and platform services posting to a window handle) run one
// of these on a worker thread of their own; handlers run on that thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/windows/Window.h"

namespace platform {

class Waitable;

class MessageWindow {
public:
    // What a handler gets: the message's parameters, and where it answers.
    struct MessageRecord {
        uintptr_t wParam = 0;
        intptr_t lParam = 0;
        intptr_t result = 0;   // the window's answer when handled is set
        bool handled = false;  // set: no later handler and not the default procedure
    };

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnWindowMessage(MessageRecord& record) = 0;
    };

    static constexpr const wchar_t* kDefaultWindowName = L"WinThreadMessageWindow";

    MessageWindow();
    // Destroys the window if it is still there.
    virtual ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    // The table has no lock of its own: change it while no loop runs, or under the
    // caller's own arrangement with its handlers; never from inside a notification.
    // Handlers are not owned.
    void AddHandler(uint32_t message, IHandler* handler);
    // False when that handler is not registered for the message.
    bool RemoveHandler(uint32_t message, IHandler* handler);

    // Null until the window receives its create message and after the loop ended.
    WindowHandle GetWindow() const { return window_.load(); }
    const std::wstring& GetWindowName() const { return windowName_; }
    // The name of the next window; a null name gives kDefaultWindowName. Not while a
    // loop runs.
    void SetWindowName(const wchar_t* windowName) { windowName_ = windowName ? windowName : kDefaultWindowName; }

    // Runs on the calling thread, which then owns the window: registers the shared class,
    // creates the window and dispatches its messages until the quit message. Ends at once, after creating the window, when
    // `stop` is already signalled. The window is destroyed before this returns; the
    // result is the quit message's code (0 when the window could not be made).
    uint32_t RunLoop(Waitable* stop);
    // Ends a running loop from any thread; nothing happens when no window exists.
    void PostQuit();

    // The procedure of the message windows' class.
    static intptr_t WindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

private:
    struct HandlerTable;

    // Registers the class of the message windows once per process; the description comes
    // back with the class name.
    static bool RegisterClass(WindowClass& description, Handle instance);

    std::wstring windowName_ = kDefaultWindowName;
    std::atomic<WindowHandle> window_{nullptr};
    std::unique_ptr<HandlerTable> handlers_;
};

}  // namespace platform
