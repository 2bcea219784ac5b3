/*
 * Opens a window that records the numbers of the program's messages and can post messages back.
 * The window procedure is static, so it reaches the object through g_simulator, which the
 * constructor sets and Close clears. A mutex guards the recorded list between the window's thread
 * and callers of Received.
 */
#include "platform/windows/AppManagerSimulator.h"

#include <atomic>

namespace platform {
namespace {

// What the manager's messages are: the program's 5033 to 5036.
constexpr uint32_t kFirstProgramMessage = 5033;
constexpr uint32_t kLastProgramMessage = 5036;

std::atomic<AppManagerSimulator*> g_simulator{nullptr};

}  // namespace

AppManagerSimulator::AppManagerSimulator() {
    WindowClass windowClass;
    windowClass.procedure = &Procedure;
    windowClass.className = kName;
    (void)RegisterClass(windowClass);  // kept from an earlier simulator otherwise
    // Set before the window is made, so a message arriving during creation already finds the
    // object.
    g_simulator = this;
    window_ = CreateWindow(kName, kName);
}

AppManagerSimulator::~AppManagerSimulator() { Close(); }

void AppManagerSimulator::Close() {
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
    // Cleared only if it still points here, so closing an older simulator leaves a newer one in
    // place.
    AppManagerSimulator* self = this;
    g_simulator.compare_exchange_strong(self, nullptr);
}

std::vector<uint32_t> AppManagerSimulator::Received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

bool AppManagerSimulator::SendToProgram(WindowHandle program, uint32_t message) const {
    return PostMessage(program, message, 0, 0);
}

intptr_t AppManagerSimulator::Procedure(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message >= kFirstProgramMessage && message <= kLastProgramMessage) {
        if (AppManagerSimulator* simulator = g_simulator.load()) {
            std::lock_guard<std::mutex> lock(simulator->mutex_);
            simulator->received_.push_back(message);
        }
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace platform
