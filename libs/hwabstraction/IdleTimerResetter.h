#pragma once
// Keeps the device awake while the program runs: a thread, started once, that resets the
// system idle timer every kResetIntervalMs of platform-clock time while its flag is set.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"

namespace hwabstraction {

class IdleTimerResetter {
public:
    static constexpr uint32_t kResetIntervalMs = 10000;

    IdleTimerResetter() = default;
    ~IdleTimerResetter();
    IdleTimerResetter(const IdleTimerResetter&) = delete;
    IdleTimerResetter& operator=(const IdleTimerResetter&) = delete;

    // Resets the idle timer now and sets the flag; the thread is started by the first call
    // only. False when the thread cannot be made.
    bool Start();
    // Clears the flag; the thread stays, idle.
    void Stop() { resetting_ = false; }
    // Ends and joins the thread.
    void Shutdown();

private:
    static uint32_t ThreadMain(void* self);

    std::atomic<bool> resetting_{false};
    platform::Event stop_{true, false};
    std::mutex mutex_;
    std::unique_ptr<platform::ThreadObject> thread_;
    bool shutDown_ = false;
};

}  // namespace hwabstraction
