/*
 * The lock is created on first use, which C++ makes thread-safe.
 */
#include "app/shell/routing/CalculationLock.h"

RecursiveLock& CalculationLock() {
    static RecursiveLock lock;
    return lock;
}
