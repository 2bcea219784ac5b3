#include "engine/routing/display/LaneInfoHolder.h"

bool LaneInfoHolder::IsValid() {
    RecursiveLockGuard guard(lock_);
    return IsValidLocked();
}

bool LaneInfoHolder::Get(LaneInfo& out) {
    RecursiveLockGuard guard(lock_);
    out = info_;
    return IsValidLocked();
}

bool LaneInfoHolder::Set(const LaneInfo& info) {
    // The comparison reads the held value, so it runs under the lock as well.
    RecursiveLockGuard guard(lock_);
    if (info.fromElement == info_.fromElement) return false;
    info_ = info;
    return true;
}
