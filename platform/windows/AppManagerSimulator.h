#pragma once
// The device's application manager, simulated inside the process: a window of class and
// title "TavoAppMan" on the thread that opens it, which records the messages the program
// sends it and can send the program its own.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/windows/Window.h"

namespace platform {

class AppManagerSimulator {
public:
    static constexpr const wchar_t* kName = L"TavoAppMan";

    // One simulator at a time; the window lives until Close or destruction.
    AppManagerSimulator();
    ~AppManagerSimulator();
    AppManagerSimulator(const AppManagerSimulator&) = delete;
    AppManagerSimulator& operator=(const AppManagerSimulator&) = delete;

    WindowHandle Window() const { return window_; }
    void Close();
    // The numbers of the messages received so far, in order.
    std::vector<uint32_t> Received() const;
    // Posts one of its own messages (5024, 5025) to the window.
    bool SendToProgram(WindowHandle program, uint32_t message) const;

private:
    static intptr_t Procedure(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

    WindowHandle window_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<uint32_t> received_;
};

}  // namespace platform
