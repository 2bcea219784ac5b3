#pragma once
// Yields until the condition holds or the real bound passes: for what a worker does
// without waiting on the clock or telling anyone (a file position, a line it opens).
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline bool WaitReally(const std::function<bool()>& done,
                       std::chrono::steady_clock::duration bound = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace testsupport
