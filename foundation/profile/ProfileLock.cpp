#include "foundation/profile/ProfileLock.h"

#include "foundation/threads/RecursiveLock.h"

RecursiveLock& ProfileLock() {
    static RecursiveLock lock;
    return lock;
}

RecursiveLock& ProfileDirectLock() {
    static RecursiveLock lock;
    return lock;
}
