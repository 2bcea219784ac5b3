#pragma once
// The process-wide lock around label page allocation and release, with a count of the
// threads inside it.
#include <atomic>
#include <cstdint>

class PageAllocationLock {
public:
    PageAllocationLock();
    ~PageAllocationLock();
    PageAllocationLock(const PageAllocationLock&) = delete;
    PageAllocationLock& operator=(const PageAllocationLock&) = delete;

    // Threads inside (or waiting for) the lock.
    static int32_t Inside();
};
