#include <gtest/gtest.h>

#include "foundation/threads/MapDrawingLock.h"
#include "foundation/threads/RecursiveLock.h"

TEST(MapDrawingLockTest, OneReentrantLockForTheProcess) {
    RecursiveLock& lock = MapDrawingLock();
    EXPECT_EQ(&lock, &MapDrawingLock());
    EXPECT_EQ(lock.Enter(), 1);
    EXPECT_EQ(MapDrawingLock().Enter(), 2);
    MapDrawingLock().Leave();
    lock.Leave();
    EXPECT_EQ(lock.GetDepth(), 0);
}
