#pragma once
// The screen in a plain X window, magnified by a whole scale. The window has its own X
// connection and thread: it polls X and an eventfd, shows the scaled dirty rectangle of
// the window surface and hands input to the device's input. The GUI thread never calls
// Xlib.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/display/InputTranslator.h"
#include "platform/display/WindowSurface.h"

namespace platform::display {

class X11Display {
public:
    using MainWindowLookup = WindowHandle (*)();

    // Null when no X display answers (displayName null: $DISPLAY). Input goes to the
    // window mainWindow() names at the time; recordInput, when set, receives it as an
    // input script.
    static std::unique_ptr<X11Display> Open(const char* displayName, std::shared_ptr<WindowSurface> surface,
                                            int32_t scale, MainWindowLookup mainWindow,
                                            const std::string& recordInput = std::string());
    // Asks the process whose window shows the device root (a first instance on the same
    // root) to raise it; false when no display answers or no such window is there.
    static bool AskToRaise(const char* displayName, const std::string& deviceRoot);
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    // Wakes the thread to show what changed.
    void Present();
    // Frames put on the window so far; waits (really, bounded) for at least `count`.
    bool WaitPresented(uint64_t count, uint32_t timeoutMs);
    uint64_t Presented() const { return presented_.load(); }
    unsigned long WindowId() const { return window_; }

    struct Connection;

private:
    X11Display() = default;
    void Run();
    void Show(bool everything);
    void HandleEvents();
    void Record(const HostEvent& event);
    void Raise();

    std::unique_ptr<Connection> x_;
    std::shared_ptr<WindowSurface> surface_;
    int32_t scale_ = 1;
    MainWindowLookup mainWindow_ = nullptr;
    InputTranslator translator_;
    unsigned long window_ = 0;
    int wakeFd_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> presented_{0};
    std::mutex presentedMutex_;
    std::condition_variable presentedChanged_;
    std::thread thread_;
    FILE* record_ = nullptr;
    uint64_t recordStartMs_ = 0;
};

}  // namespace platform::display
