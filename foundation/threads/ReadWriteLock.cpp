/*
 * Lets several readers or one writing thread in, using two counters under a short-held guard. Two
 * manual-reset events mirror the counters and are what blocked threads wait on, outside the guard.
 * Every wake-up is followed by a fresh check of the counters, since another thread may have got in
 * first.
 */
#include "foundation/threads/ReadWriteLock.h"

#include "platform/threads/Thread.h"
#include "platform/time/Clock.h"

namespace {

// Waits for the event within what is left of the caller's time-out, so that repeated
// wake-ups cannot stretch the whole wait beyond it.
bool WaitUntil(platform::Event& event, uint32_t timeoutMs, uint64_t deadline) {
    uint32_t wait = timeoutMs;
    if (timeoutMs != platform::kInfinite) {
        const uint64_t now = platform::MonotonicMs();
        wait = now >= deadline ? 0 : static_cast<uint32_t>(deadline - now);
    }
    return platform::WaitForSingleObject(&event, wait) == platform::kWaitObject0;
}

}  // namespace

ReadWriteLock::ReadWriteLock() : noWriter_(true, true), free_(true, true) {}
ReadWriteLock::~ReadWriteLock() = default;

// The caller holds guard_ and calls this after a counter change that can alter either event.
void ReadWriteLock::UpdateEventsLocked() {
    if (writers_ == 0) {
        noWriter_.Set();
    } else {
        noWriter_.Reset();
    }
    if (readers_ == 0 && writers_ == 0) {
        free_.Set();
    } else {
        free_.Reset();
    }
}

bool ReadWriteLock::LockShared(uint32_t timeoutMs) {
    const uint32_t self = platform::GetCurrentThreadId();
    const uint64_t deadline = platform::MonotonicMs() + timeoutMs;
    guard_.Enter();
    // Counted before waiting, so a waiting reader already keeps new writers out. The thread that
    // owns the exclusive lock passes without waiting.
    ++readers_;
    UpdateEventsLocked();
    while (writers_ > 0 && owner_ != self) {
        guard_.Leave();
        const bool signalled = WaitUntil(noWriter_, timeoutMs, deadline);
        guard_.Enter();
        if (!signalled) {
            --readers_;
            // The writer may have left meanwhile; free_ must then be set for others waiting on it.
            UpdateEventsLocked();
            guard_.Leave();
            return false;
        }
    }
    guard_.Leave();
    return true;
}

void ReadWriteLock::UnlockShared() {
    RecursiveLockGuard hold(guard_);
    --readers_;
    UpdateEventsLocked();
}

bool ReadWriteLock::LockExclusive(uint32_t timeoutMs) {
    const uint32_t self = platform::GetCurrentThreadId();
    const uint64_t deadline = platform::MonotonicMs() + timeoutMs;
    RecursiveLockGuard hold(guard_);
    // Nested entry by the owner only raises the depth; the events already show a writer.
    if (writers_ > 0 && owner_ == self) {
        ++writers_;
        return true;
    }
    // A thread's own shared lock counts here too, so it must be given up before asking for the
    // exclusive one.
    while (readers_ > 0 || writers_ > 0) {
        // The guard is left so that holders can unlock, and entered again before returning because
        // hold leaves it once more.
        guard_.Leave();
        const bool signalled = WaitUntil(free_, timeoutMs, deadline);
        guard_.Enter();
        if (!signalled) return false;
    }
    ++writers_;
    owner_ = self;
    UpdateEventsLocked();
    return true;
}

void ReadWriteLock::UnlockExclusive() {
    RecursiveLockGuard hold(guard_);
    --writers_;
    if (writers_ == 0) owner_ = kNoOwner;
    UpdateEventsLocked();
}
