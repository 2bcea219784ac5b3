/*
 * Holds one process-wide critical section for the lifetime of each lock object. The count rises
 * before entering and falls after leaving, so waiting threads are included.
 */
#include "engine/routing/search/PageAllocationLock.h"

#include "platform/threads/Sync.h"

namespace {

platform::CriticalSection& Section() {
    // Built on first use, so static initialisation order does not matter.
    static platform::CriticalSection section;
    return section;
}

// Relaxed order is enough, as the count guards no data.
std::atomic<int32_t> g_inside{0};

}  // namespace

PageAllocationLock::PageAllocationLock() {
    g_inside.fetch_add(1, std::memory_order_relaxed);
    Section().Enter();
}

PageAllocationLock::~PageAllocationLock() {
    Section().Leave();
    g_inside.fetch_sub(1, std::memory_order_relaxed);
}

int32_t PageAllocationLock::Inside() { return g_inside.load(std::memory_order_relaxed); }
