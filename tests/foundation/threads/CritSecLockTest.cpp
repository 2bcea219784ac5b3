#include "foundation/threads/CritSecLock.h"

#include <gtest/gtest.h>

#include "foundation/threads/RecursiveLock.h"
#include "tests/platform/threads/LambdaThread.h"

TEST(RecursiveLockTest, GuardsNestAndRestoreTheDepth) {
    RecursiveLock lock;
    {
        RecursiveLockGuard outer(lock);
        EXPECT_EQ(lock.GetDepth(), 1);
        {
            RecursiveLockGuard inner(lock);
            EXPECT_EQ(lock.GetDepth(), 2);
        }
        EXPECT_EQ(lock.GetDepth(), 1);
    }
    EXPECT_EQ(lock.GetDepth(), 0);
}

TEST(CritSecLockTest, LocksOnTheOwnersRecordAndReleasesOnDestruction) {
    RecursiveLock record;
    CritSecLock first(&record);
    CritSecLock second(&record);
    EXPECT_EQ(first.Lock(), 1);
    EXPECT_EQ(second.Lock(), 2);
    second.Unlock();
    EXPECT_EQ(record.GetDepth(), 1);
    {
        CritSecLock forgotten(&record);
        EXPECT_EQ(forgotten.Lock(), 2);
    }
    EXPECT_EQ(record.GetDepth(), 1);
    first.Unlock();
    EXPECT_EQ(record.GetDepth(), 0);

    // Fully released: another thread gets the lock.
    platform::test::LambdaThread other([&] {
        CritSecLock theirs(&record);
        const int32_t depth = theirs.Lock();
        theirs.Unlock();
        return static_cast<uint32_t>(depth);
    });
    EXPECT_EQ(other.Join(), 1u);
}
