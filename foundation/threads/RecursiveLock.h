#pragma once
// The lock record that owners embed: a re-entrant critical section with its entry depth.
#include <cstdint>

#include "platform/threads/Sync.h"

class RecursiveLock {
public:
    RecursiveLock() = default;
    RecursiveLock(const RecursiveLock&) = delete;
    RecursiveLock& operator=(const RecursiveLock&) = delete;

    // Returns the depth after entering.
    int32_t Enter() {
        section_.Enter();
        return ++depth_;
    }
    void Leave() {
        --depth_;
        section_.Leave();
    }
    // Meaningful only to the thread that holds the lock.
    int32_t GetDepth() const { return depth_; }

private:
    int32_t depth_ = 0;  // raised after entering, lowered before leaving
    platform::CriticalSection section_;
};

// Holds a RecursiveLock for the guard's scope.
class RecursiveLockGuard {
public:
    explicit RecursiveLockGuard(RecursiveLock& lock) : lock_(lock) { lock_.Enter(); }
    ~RecursiveLockGuard() { lock_.Leave(); }
    RecursiveLockGuard(const RecursiveLockGuard&) = delete;
    RecursiveLockGuard& operator=(const RecursiveLockGuard&) = delete;

private:
    RecursiveLock& lock_;
};
