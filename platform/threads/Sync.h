#pragma once
// Critical sections, events, semaphores and waits with the device's result codes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Handle.h"

namespace platform {

namespace detail {
struct WaitAccess;
}

constexpr uint32_t kInfinite = 0xFFFFFFFFu;
constexpr uint32_t kWaitObject0 = 0;      // + index for WaitForMultipleObjects
constexpr uint32_t kWaitTimeout = 258;
constexpr uint32_t kWaitFailed = 0xFFFFFFFFu;
constexpr uint32_t kMaximumWaitObjects = 64;

// Recursive mutual exclusion, owned by a thread.
class CriticalSection {
public:
    CriticalSection();
    ~CriticalSection();
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    void Enter();
    bool TryEnter();
    void Leave();
private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Anything a thread can wait for: events, semaphores, threads.
class Waitable {
public:
    virtual ~Waitable();
    // Internal to the wait functions: true and consumes the signal (auto-reset,
    // semaphore count) when signalled; called under the global wait lock.
    virtual bool TryAcquireLocked() = 0;
    virtual bool IsSignalledLocked() const = 0;
protected:
    void NotifyLocked();  // wakes the waiters; caller holds the wait lock
    // Threads currently inside a wait on this object (under the wait lock).
    int WaitingLocked() const { return waiting_; }
private:
    friend struct detail::WaitAccess;
    int waiting_ = 0;
};

// Holds the global wait lock, for Waitable implementations that change their state and
// then call NotifyLocked.
class WaitStateLock {
public:
    WaitStateLock();
    ~WaitStateLock();
    WaitStateLock(const WaitStateLock&) = delete;
    WaitStateLock& operator=(const WaitStateLock&) = delete;
};

class Event : public Waitable {
public:
    Event(bool manualReset, bool initialState);
    ~Event() override;
    void Set();
    void Reset();
    void Pulse();
    bool TryAcquireLocked() override;
    bool IsSignalledLocked() const override;
private:
    bool manual_;
    bool signalled_;
    // As on the device, Set and Pulse of a manual-reset event release every thread that
    // is waiting at that moment, even if the event is reset before the thread runs:
    // waits that began before releaseBeforeTicket_ count the event as signalled.
    uint64_t releaseBeforeTicket_ = 0;
    // A pulse of an auto-reset event releases one thread that was waiting then.
    long pulseTokens_ = 0;
    uint64_t pulseBeforeTicket_ = 0;
};

class Semaphore : public Waitable {
public:
    Semaphore(long initialCount, long maximumCount);
    ~Semaphore() override;
    // Adds count; false (and no change) when the maximum would be passed.
    bool Release(long count = 1, long* previous = nullptr);
    bool TryAcquireLocked() override;
    bool IsSignalledLocked() const override;
private:
    long count_;
    long max_;
};

// Named semaphores live in a process-local registry by name; the same name gives the
// same semaphore while any holder keeps it. `existed` says whether it was there already.
std::shared_ptr<Semaphore> CreateNamedSemaphore(const std::wstring& name, long initialCount,
                                                long maximumCount, bool* existed = nullptr);

// Named events, likewise: the same name gives the same event while any holder keeps it;
// an existing event keeps its own type and state.
std::shared_ptr<Event> CreateNamedEvent(const std::wstring& name, bool manualReset, bool initialState,
                                        bool* existed = nullptr);

// 0 (kWaitObject0) when signalled, kWaitTimeout, kWaitFailed for a null object.
uint32_t WaitForSingleObject(Waitable* object, uint32_t timeoutMs);
// The same with a deadline on the platform clock (MonotonicMs) instead of a timeout:
// kWaitTimeout once the clock reads dueMs. The clock is read under the wait's own lock,
// so a virtual-clock advance after the caller worked out dueMs is never missed.
uint32_t WaitForSingleObjectUntil(Waitable* object, uint64_t dueMs);
// Any (waitAll = false: kWaitObject0 + index of the first signalled) or all of the objects.
uint32_t WaitForMultipleObjects(uint32_t count, Waitable* const* objects, bool waitAll,
                                uint32_t timeoutMs);

long InterlockedIncrement(long volatile* value);
long InterlockedDecrement(long volatile* value);
long InterlockedExchange(long volatile* value, long newValue);
long InterlockedCompareExchange(long volatile* value, long exchange, long comparand);

}  // namespace platform
