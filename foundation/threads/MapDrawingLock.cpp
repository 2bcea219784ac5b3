#include "foundation/threads/MapDrawingLock.h"

#include "foundation/threads/RecursiveLock.h"

RecursiveLock& MapDrawingLock() {
    // Function-local: ready before the first drawer of any static initialiser uses it.
    static RecursiveLock lock;
    return lock;
}
