#pragma once
// A private worker thread that owns a hidden window and runs its message loop, so that a
// component can receive notifications that drivers and platform services post to a window.
// Every message that reaches the window goes to the handlers registered for its number;
// handlers run on the worker thread. The window, its handler table and its loop are
// platform::MessageWindow, shared with the hardware library (which cannot use CThread);
// this class gives them a CThread of the program.
#include <cstdint>

#include "foundation/threads/CThread.h"
#include "platform/windows/MessageWindow.h"

class MessageWindowThread : public CThread, public platform::MessageWindow {
public:
    MessageWindowThread() = default;
    // Stops the thread first; then the handler table and the window go.
    ~MessageWindowThread() override;

    // False while the thread runs. A null name gives kDefaultWindowName.
    bool Start(const wchar_t* windowName = nullptr);
    // Ends the loop and waits for the thread; false when it was not running.
    bool Stop();

private:
    static uint32_t Run(void* self);
};
