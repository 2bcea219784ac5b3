/*
 * Maps thread identifiers to handles that it does not own. Each public operation on the map takes
 * the recursive lock for its own duration, and lookups by handle share a linear search. First and
 * Next walk the map through one cursor stored in the registry, so all callers share the same walk.
 */
#include "foundation/threads/CThreadRegistry.h"

#include <algorithm>

CThreadRegistry& CThreadRegistry::GetInstance() {
    // Never destroyed: thread objects with static storage may unregister during exit.
    static CThreadRegistry* const instance = new CThreadRegistry();
    return *instance;
}

std::map<uint32_t, platform::Handle>::const_iterator CThreadRegistry::FindLocked(platform::Handle handle) const {
    return std::find_if(threads_.begin(), threads_.end(),
                        [handle](const auto& entry) { return entry.second == handle; });
}

bool CThreadRegistry::Add(uint32_t id, platform::Handle handle) {
    RecursiveLockGuard hold(lock_);
    // Refusing both kinds of duplicate keeps the mapping one to one, so removal by handle leaves
    // no second entry behind.
    if (threads_.count(id) != 0 || FindLocked(handle) != threads_.end()) return false;
    threads_.emplace(id, handle);
    return true;
}

bool CThreadRegistry::Remove(uint32_t id) {
    RecursiveLockGuard hold(lock_);
    return threads_.erase(id) != 0;
}

bool CThreadRegistry::RemoveByHandle(platform::Handle handle) {
    RecursiveLockGuard hold(lock_);
    const auto it = FindLocked(handle);
    if (it == threads_.end()) return false;
    threads_.erase(it);
    return true;
}

bool CThreadRegistry::FindHandleById(uint32_t id, platform::Handle& handle) const {
    RecursiveLockGuard hold(lock_);
    const auto it = threads_.find(id);
    handle = it == threads_.end() ? nullptr : it->second;
    return it != threads_.end();
}

bool CThreadRegistry::FindIdByHandle(platform::Handle handle, uint32_t& id) const {
    RecursiveLockGuard hold(lock_);
    const auto it = FindLocked(handle);
    id = it == threads_.end() ? 0 : it->first;
    return it != threads_.end();
}

platform::Handle CThreadRegistry::First() {
    RecursiveLockGuard hold(lock_);
    if (threads_.empty()) {
        // Next then returns null too, until another First finds an entry.
        cursorAtEnd_ = true;
        return nullptr;
    }
    cursor_ = threads_.begin()->first;
    cursorAtEnd_ = false;
    return threads_.begin()->second;
}

platform::Handle CThreadRegistry::Next() {
    RecursiveLockGuard hold(lock_);
    if (cursorAtEnd_) return nullptr;
    // Searches by identifier instead of keeping an iterator, which erasing its entry would
    // invalidate. With 4, 8 and 12 registered and 8 handed out last, removing 8 still leads to 12;
    // a 6 added now is passed over.
    const auto it = threads_.upper_bound(cursor_);
    if (it == threads_.end()) {
        cursorAtEnd_ = true;
        return nullptr;
    }
    cursor_ = it->first;
    return it->second;
}
