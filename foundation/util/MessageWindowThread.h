#pragma once
// A private worker thread that owns a hidden window and runs its message loop, so that a
// component can receive notifications that drivers and platform services post to a window.
// Every message that reaches the window goes to the handlers registered for its number;
// handlers run on the worker thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/threads/CThread.h"
#include "platform/windows/Window.h"

class MessageWindowThread : public CThread {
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

    MessageWindowThread();
    // Stops the thread first.
    ~MessageWindowThread() override;

    // False while the thread runs. A null name gives kDefaultWindowName.
    bool Start(const wchar_t* windowName = nullptr);
    // Ends the loop and waits for the thread; false when it was not running.
    bool Stop();

    // The table has no lock of its own: change it before Start, while the thread is
    // stopped, or under the caller's own arrangement with its handlers; never from inside
    // a notification. Handlers are not owned.
    void AddHandler(uint32_t message, IHandler* handler);
    // False when that handler is not registered for the message.
    bool RemoveHandler(uint32_t message, IHandler* handler);

    // Null until the window receives its create message and after the loop ended.
    platform::WindowHandle GetWindow() const { return window_.load(); }
    const std::wstring& GetWindowName() const { return windowName_; }

    // The procedure of the message windows' class.
    static intptr_t WindowProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

private:
    struct HandlerTable;

    static uint32_t Run(void* self);
    // Registers the class of the message windows once per process; the description comes
    // back with the class name.
    static bool RegisterClass(platform::WindowClass& description, platform::Handle instance);

    uint32_t Loop();

    std::wstring windowName_;
    std::atomic<platform::WindowHandle> window_{nullptr};
    std::unique_ptr<HandlerTable> handlers_;
};
