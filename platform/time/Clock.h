#pragma once
// Every clock reading and every timed wait in the project goes through here, so that
// tests can install a virtual clock and advance it instead of sleeping.
#include <cstdint>
#include <functional>
#include <thread>

namespace platform {

// Milliseconds since an arbitrary start, 32 bits, wraps like the device's tick count.
uint32_t GetTickCount();
// Monotonic milliseconds, 64 bits (virtual when a virtual clock is installed).
uint64_t MonotonicMs();
int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();

struct SystemTime {
    uint16_t year = 0;
    uint16_t month = 0;      // 1..12
    uint16_t dayOfWeek = 0;  // 0 = Sunday
    uint16_t day = 0;        // 1..31
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};

// The platform clock in UTC (virtual clock: its start date plus elapsed virtual time).
SystemTime GetSystemTime();
// The device's local time: the clock with the device's own offset and time zone
// (platform/time/DeviceTime.h); UTC until a zone is set.
SystemTime GetLocalTime();
// File time: 100-ns intervals since 1601-01-01. Both return false for out-of-range input.
bool SystemTimeToFileTime(const SystemTime& st, uint64_t& fileTime);
bool FileTimeToSystemTime(uint64_t fileTime, SystemTime& st);

// Sleeps through the clock (returns at once under a virtual clock once it is advanced far enough).
void Sleep(uint32_t ms);

// A virtual clock for tests. While installed, tick count, performance counter, local time,
// Sleep and every timed wait follow it; Advance wakes every waiter whose deadline passed.
class VirtualClock {
public:
    VirtualClock();   // installs itself; starts at tick 0, local time 2026-01-01 00:00:00
    ~VirtualClock();  // uninstalls, waking all waiters against the real clock again
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Advance(uint64_t ms);
    // Sets the calendar so that it reads `utc` now (local time as well); ticks stay.
    // False, calendar unchanged, for a date SystemTimeToFileTime refuses.
    [[nodiscard]] bool SetDate(const SystemTime& utc);
    uint64_t Now() const;
    // Number of threads currently blocked in a timed wait or Sleep (lets a test advance
    // only once a worker is waiting, without sleeping itself).
    int Waiters() const;
    // Blocks (really) until at least n threads wait on the clock or the real timeout passes.
    bool WaitForWaiters(int n, uint32_t realTimeoutMs = 10000) const;
    // The same for one thread: true once it waits on the clock. Other threads (one left in a
    // timed wait from before the clock was installed, say) do not count.
    bool WaitForWaiter(std::thread::id thread, uint32_t realTimeoutMs = 10000) const;
};

}  // namespace platform
