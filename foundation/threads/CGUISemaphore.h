#pragma once
// The GUI base layer's named semaphore (initial and maximum count 1).
#include <memory>

namespace platform {
class Semaphore;
}

class CGUISemaphore {
public:
    CGUISemaphore();
    ~CGUISemaphore();
    CGUISemaphore(const CGUISemaphore&) = delete;
    CGUISemaphore& operator=(const CGUISemaphore&) = delete;

    // Creates or opens the semaphore of that (Latin-1) name; true when a handle was made.
    bool Create(const char* name);
    // timeoutMs -1 waits for ever. False on time-out, failure or without a handle.
    bool Wait(int timeoutMs);
    // Raises the count by one; false without a handle or when it is at its maximum.
    bool Release();
    void Close();

private:
    std::shared_ptr<platform::Semaphore> semaphore_;
};
