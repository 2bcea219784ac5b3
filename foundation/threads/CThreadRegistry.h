#pragma once
// Every thread the program started, by identifier, so that the emergency exit can reach
// them all. Safe to use from several threads at once.
#include <cstdint>
#include <map>

#include "foundation/threads/RecursiveLock.h"
#include "platform/Handle.h"

class CThreadRegistry {
public:
    static CThreadRegistry& GetInstance();

    // False (and no change) when the identifier or the handle is registered already.
    bool Add(uint32_t id, platform::Handle handle);
    // False when the identifier is not registered.
    bool Remove(uint32_t id);
    // Finds the handle and removes its entry in one step; false when not registered.
    bool RemoveByHandle(platform::Handle handle);
    // Absent: handle null, false.
    bool FindHandleById(uint32_t id, platform::Handle& handle) const;
    // The lowest identifier registered with the handle. Absent: identifier 0, false.
    bool FindIdByHandle(platform::Handle handle, uint32_t& id) const;

    // The registered handles in identifier order; null at the end. The cursor remembers the
    // last identifier handed out, so entries added or removed meanwhile do no harm.
    platform::Handle First();
    platform::Handle Next();

    CThreadRegistry(const CThreadRegistry&) = delete;
    CThreadRegistry& operator=(const CThreadRegistry&) = delete;

private:
    CThreadRegistry() = default;
    ~CThreadRegistry() = default;

    // The entry holding handle, or end; the caller holds lock_.
    std::map<uint32_t, platform::Handle>::const_iterator FindLocked(platform::Handle handle) const;

    mutable RecursiveLock lock_;
    std::map<uint32_t, platform::Handle> threads_;
    uint32_t cursor_ = 0;  // identifier last handed out by First/Next
    bool cursorAtEnd_ = true;
};
