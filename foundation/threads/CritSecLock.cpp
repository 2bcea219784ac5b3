/*
 * Forwards to a lock it does not own; a flag tells the destructor whether to unlock.
 */
#include "foundation/threads/CritSecLock.h"

#include "foundation/threads/RecursiveLock.h"

CritSecLock::~CritSecLock() {
    if (locked_) Unlock();
}

int32_t CritSecLock::Lock() {
    const int32_t depth = lock_->Enter();
    locked_ = true;
    return depth;
}

void CritSecLock::Unlock() {
    lock_->Leave();
    locked_ = false;
}
