#include "foundation/threads/ReadWriteLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/time/Clock.h"
#include "tests/platform/threads/LambdaThread.h"

// Named, so that its helpers do not meet a neighbour's of the same name in a unity batch.
namespace read_write_lock_test {
namespace {

using platform::test::LambdaThread;

constexpr uint32_t kLongWait = 300000;  // only ever passed virtually

// Tries the lock on another thread and gives back the result (released again at once).
uint32_t TryShared(ReadWriteLock& lock, uint32_t timeoutMs) {
    LambdaThread t([&] {
        const bool taken = lock.LockShared(timeoutMs);
        if (taken) lock.UnlockShared();
        return taken ? 1u : 0u;
    });
    return t.Join();
}

uint32_t TryExclusive(ReadWriteLock& lock, uint32_t timeoutMs) {
    LambdaThread t([&] {
        const bool taken = lock.LockExclusive(timeoutMs);
        if (taken) lock.UnlockExclusive();
        return taken ? 1u : 0u;
    });
    return t.Join();
}

}  // namespace

TEST(ReadWriteLockTest, ReaderTimesOutWhileAnotherThreadWritesAndGetsInAfterRelease) {
    platform::VirtualClock clock;
    ReadWriteLock lock;
    ASSERT_TRUE(lock.LockExclusive(0));

    LambdaThread late([&] { return lock.LockShared(50) ? 1u : 0u; });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(49);
    EXPECT_EQ(platform::WaitForSingleObject(late.get(), 0), platform::kWaitTimeout);
    clock.Advance(1);
    EXPECT_EQ(late.Join(), 0u);

    // A waiting reader gets in as soon as the writer leaves, without the clock moving.
    LambdaThread waiting([&] {
        const bool taken = lock.LockShared(kLongWait);
        if (taken) lock.UnlockShared();
        return taken ? 1u : 0u;
    });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    const uint64_t before = clock.Now();
    lock.UnlockExclusive();
    EXPECT_EQ(waiting.Join(), 1u);
    EXPECT_EQ(clock.Now(), before);

    // The reader that timed out left no count behind.
    EXPECT_EQ(TryExclusive(lock, 0), 1u);
}

TEST(ReadWriteLockTest, NestedWriterNeedsOneReleasePerLevel) {
    ReadWriteLock lock;
    ASSERT_TRUE(lock.LockExclusive(0));
    ASSERT_TRUE(lock.LockExclusive(0));
    // The owner may read too.
    ASSERT_TRUE(lock.LockShared(0));
    lock.UnlockShared();

    lock.UnlockExclusive();
    EXPECT_EQ(TryShared(lock, 0), 0u);
    EXPECT_EQ(TryExclusive(lock, 0), 0u);
    lock.UnlockExclusive();
    EXPECT_EQ(TryShared(lock, 0), 1u);
    EXPECT_EQ(TryExclusive(lock, 0), 1u);
}

TEST(ReadWriteLockTest, ReadersShareAndKeepWritersOut) {
    platform::VirtualClock clock;
    ReadWriteLock lock;
    ASSERT_TRUE(lock.LockShared(0));
    EXPECT_EQ(TryShared(lock, 0), 1u);
    EXPECT_EQ(TryExclusive(lock, 0), 0u);
    // A reader asking for the write lock waits until its time-out.
    EXPECT_FALSE(lock.LockExclusive(0));

    LambdaThread writer([&] {
        const bool taken = lock.LockExclusive(kLongWait);
        if (taken) lock.UnlockExclusive();
        return taken ? 1u : 0u;
    });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    // A waiting writer does not hold readers back.
    EXPECT_EQ(TryShared(lock, 0), 1u);
    lock.UnlockShared();
    EXPECT_EQ(writer.Join(), 1u);
    EXPECT_EQ(clock.Now(), 0u);
}

// Readers and nested writers on several threads: nobody reads while someone writes,
// and writers are alone.
TEST(ReadWriteLockTest, ExcludesUnderContention) {
    constexpr uint32_t kThreads = 4;
    constexpr uint32_t kRounds = 400;
    ReadWriteLock lock;
    std::atomic<int> readers{0};
    std::atomic<int> writers{0};
    std::atomic<uint32_t> faults{0};

    std::vector<std::unique_ptr<LambdaThread>> threads;
    for (uint32_t t = 0; t < kThreads; ++t) {
        threads.push_back(std::make_unique<LambdaThread>([&, t] {
            for (uint32_t r = 0; r < kRounds; ++r) {
                if ((r + t) % 4 == 0) {
                    if (!lock.LockExclusive(platform::kInfinite) || !lock.LockExclusive(platform::kInfinite)) ++faults;
                    if (++writers != 1 || readers != 0) ++faults;
                    if (!lock.LockShared(platform::kInfinite)) ++faults;
                    lock.UnlockShared();
                    --writers;
                    lock.UnlockExclusive();
                    lock.UnlockExclusive();
                } else {
                    if (!lock.LockShared(platform::kInfinite)) ++faults;
                    ++readers;
                    if (writers != 0) ++faults;
                    --readers;
                    lock.UnlockShared();
                }
            }
            return 0u;
        }));
    }
    for (auto& t : threads) t->Join();
    EXPECT_EQ(faults, 0u);
    EXPECT_EQ(TryExclusive(lock, 0), 1u);
}

}  // namespace read_write_lock_test
