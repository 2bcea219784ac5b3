#pragma once
// Reader/writer lock with time-outs. Readers are not held back by a waiting writer; the
// writer may nest further write and read levels.
#include <cstdint>

#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class ReadWriteLock {
public:
    ReadWriteLock();
    ~ReadWriteLock();
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;

    // True when taken, false on time-out (counts unchanged). platform::kInfinite waits forever.
    bool LockShared(uint32_t timeoutMs);
    bool LockExclusive(uint32_t timeoutMs);
    void UnlockShared();
    void UnlockExclusive();

private:
    static constexpr uint32_t kNoOwner = 0xFFFFFFFFu;

    int32_t readers_ = 0;
    int32_t writers_ = 0;      // depth of the owner's nested write levels
    uint32_t owner_ = kNoOwner;
    RecursiveLock guard_;  // guards the fields above
    // Manual-reset events that mirror the two wait conditions under guard_. One event for
    // both would let a reader that gets in reset it under another reader that is just
    // about to wait for the same free lock.
    platform::Event noWriter_;  // set while no writer holds the lock: readers may go
    platform::Event free_;      // set while nobody holds or waits to read: writers may go

    void UpdateEventsLocked();
};

// Holds a lock shared (waiting as long as it takes) for the lifetime of the object.
class SharedLockScope {
public:
    explicit SharedLockScope(ReadWriteLock& lock) : lock_(lock) { lock_.LockShared(platform::kInfinite); }
    ~SharedLockScope() { lock_.UnlockShared(); }
    SharedLockScope(const SharedLockScope&) = delete;
    SharedLockScope& operator=(const SharedLockScope&) = delete;

private:
    ReadWriteLock& lock_;
};

// Holds a lock exclusively (waiting as long as it takes) for the lifetime of the object.
class ExclusiveLockScope {
public:
    explicit ExclusiveLockScope(ReadWriteLock& lock) : lock_(lock) { lock_.LockExclusive(platform::kInfinite); }
    ~ExclusiveLockScope() { lock_.UnlockExclusive(); }
    ExclusiveLockScope(const ExclusiveLockScope&) = delete;
    ExclusiveLockScope& operator=(const ExclusiveLockScope&) = delete;

private:
    ReadWriteLock& lock_;
};
