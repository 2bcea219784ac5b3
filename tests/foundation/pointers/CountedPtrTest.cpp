/*
 * Exercises a shared pointer whose reference counts live in cells from a pool kept per pointee
 * type. Creating a pointer takes a cell, copying it only raises the count there, and the last
 * release deletes the object and hands the cell back. The tests therefore watch two things
 * together: how many objects were deleted and how many cells and blocks the pool still has.
 * Injected allocation failures and a run on many threads check that these figures stay exact.
 */
#include "foundation/pointers/CountedPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Each test uses its own pointee type, so it starts with an empty pool of its own.
template <int N>
struct Counted {
    // Atomic because the threaded test runs destructors on several threads at once.
    static inline std::atomic<int> deleted{0};
    ~Counted() { ++deleted; }
};

struct Base {
    virtual ~Base() = default;
};
// The virtual destructor in Base lets a deletion through a Base pointer reach this counter too.
struct Derived : Base {
    static inline int deleted = 0;
    ~Derived() override { ++deleted; }
};

TEST(CountedPtr, BlocksGrowByLiveCountAndEmptyPoolStartsAtOwnCell) {
    using T = Counted<1>;
    T::deleted = 0;
    auto& pool = CounterPool<T>::Instance();
    struct Step {
        int live;
        int blocks;
        int lastBlockCells;
    };
    // Taking the last free cell makes the next block, of as many cells as were in use
    // before plus 9: the 1st pointer (own cell) makes 9, the 10th makes 18 (the 11th is the
    // first one served from it), the 28th makes 36.
    const Step steps[] = {{1, 1, 9}, {9, 1, 9}, {10, 2, 18}, {11, 2, 18}, {27, 2, 18}, {28, 3, 36}};
    std::vector<CountedPtr<T>> live;
    // The loop only adds pointers, so the steps must ascend. The pool's own cell, 9 and 18 make 28
    // cells, so the 28th pointer takes the last one and the third block gets 27 + 9 = 36.
    for (const Step& step : steps) {
        while (static_cast<int>(live.size()) < step.live) live.emplace_back(new T);
        EXPECT_EQ(pool.InUse(), step.live);
        EXPECT_EQ(pool.BlockCount(), step.blocks) << step.live;
        EXPECT_EQ(pool.BlockCells(step.blocks - 1), step.lastBlockCells) << step.live;
    }
    EXPECT_EQ(live.front().CountCell(), pool.OwnCell());
    // Growth adds blocks and leaves earlier ones at their size.
    EXPECT_EQ(pool.BlockCells(0), 9);

    live.clear();
    EXPECT_EQ(T::deleted, 28);
    EXPECT_EQ(pool.InUse(), 0);
    EXPECT_EQ(pool.BlockCount(), 0);

    // With the last cell returned the pool dropped its blocks, so the next pointer starts over
    // with the own cell and a first block.
    CountedPtr<T> again(new T);
    EXPECT_EQ(again.CountCell(), pool.OwnCell());
    EXPECT_EQ(pool.BlockCount(), 1);
}

TEST(CountedPtr, SharingAndAssignmentCountOnce) {
    using T = Counted<2>;
    T::deleted = 0;
    auto& pool = CounterPool<T>::Instance();
    // A null object takes no cell.
    CountedPtr<T> null(static_cast<T*>(nullptr));
    EXPECT_FALSE(null);
    EXPECT_EQ(pool.InUse(), 0);

    CountedPtr<T> a(new T);
    CountedPtr<T> b = a;
    EXPECT_EQ(a.UseCount(), 2);
    b = a;  // same object: nothing changes
    EXPECT_EQ(a.UseCount(), 2);
    b = b;
    EXPECT_EQ(a.UseCount(), 2);

    CountedPtr<T> c(new T);
    b = c;
    EXPECT_EQ(a.UseCount(), 1);
    EXPECT_EQ(c.UseCount(), 2);
    EXPECT_EQ(pool.InUse(), 2);

    a = c;  // the first object's last reference
    EXPECT_EQ(T::deleted, 1);
    EXPECT_EQ(pool.InUse(), 1);
    a.Release();
    a.Release();  // a second release of the same pointer does nothing
    // Three pointers shared the second object after a = c. The two releases of a took away one
    // reference, not two, leaving b and c.
    EXPECT_EQ(c.UseCount(), 2);
    b = nullptr;
    c = nullptr;
    EXPECT_EQ(T::deleted, 2);
    EXPECT_EQ(pool.InUse(), 0);
}

TEST(CountedPtr, BaseCopyReturnsTheCellToTheDerivedPool) {
    Derived::deleted = 0;
    auto& derivedPool = CounterPool<Derived>::Instance();
    auto& basePool = CounterPool<Base>::Instance();
    // Keeps one Base cell in use, so a Derived cell handed back to the wrong pool would show in
    // the counts at the end.
    CountedPtr<Base> anotherBase(new Base);
    {
        CountedPtr<Base> base;
        {
            CountedPtr<Derived> derived(new Derived);
            // The copy shares the cell taken from Derived's pool, and that pool must get it back
            // even though a CountedPtr<Base> is the last holder.
            base = derived;
            EXPECT_EQ(base.UseCount(), 2);
        }
        EXPECT_EQ(Derived::deleted, 0);
    }
    EXPECT_EQ(Derived::deleted, 1);
    EXPECT_EQ(derivedPool.InUse(), 0);
    EXPECT_EQ(derivedPool.BlockCount(), 0);
    EXPECT_EQ(basePool.InUse(), 1);
    EXPECT_EQ(anotherBase.UseCount(), 1);
}

TEST(CountedPtr, NoBlockGivesNullPointerAndDeletesTheObject) {
    using T = Counted<3>;
    T::deleted = 0;
    auto& pool = CounterPool<T>::Instance();
    // The first pointer needs a block too, although it would sit in the pool's own cell. The
    // constructor owns the object even when it fails, so it deletes it and the caller must not.
    counter_pool_testing::FailNextBlockAllocations(1);
    CountedPtr<T> failed(new T);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.UseCount(), 0);
    EXPECT_EQ(T::deleted, 1);
    EXPECT_EQ(pool.InUse(), 0);
    EXPECT_EQ(pool.BlockCount(), 0);

    // A full block is no different: the failing allocation leaves the pool as it was.
    std::vector<CountedPtr<T>> live;
    // Nine pointers use the own cell and eight of the block's nine. The tenth would take the last
    // free cell, which calls for a new block, so it fails with that cell still free.
    for (int i = 0; i < 9; ++i) live.emplace_back(new T);
    counter_pool_testing::FailNextBlockAllocations(1);
    CountedPtr<T> tenth(new T);
    EXPECT_FALSE(tenth);
    EXPECT_EQ(pool.InUse(), 9);
    EXPECT_EQ(pool.BlockCount(), 1);

    // Only one failure was injected, so the same request now succeeds.
    CountedPtr<T> retried(new T);
    EXPECT_TRUE(retried);
    EXPECT_EQ(pool.InUse(), 10);
    live.clear();
    retried = nullptr;
    EXPECT_EQ(pool.InUse(), 0);
    EXPECT_EQ(pool.BlockCount(), 0);
}

TEST(CountedPtr, ReleasesOnManyThreadsKeepThePoolWhole) {
    using T = Counted<4>;
    T::deleted = 0;
    auto& pool = CounterPool<T>::Instance();
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    CountedPtr<T> shared(new T);
    // Holds the threads back until all have been started, so that their rounds overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (int round = 0; round < kRounds; ++round) {
                std::vector<CountedPtr<T>> mine;
                // 1 to 13 new objects per round, so up to 8 * 13 + 1 = 105 cells are in use at
                // once and the pool has to grow while other threads return cells.
                for (int i = 0; i < 1 + round % 13; ++i) mine.emplace_back(new T);
                // Adds to the count in the shared object's cell and takes no new one, so threads
                // contend for a single count as well.
                CountedPtr<T> copy = shared;
                mine.push_back(copy);
            }
        });
    }
    go.store(true);
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(shared.UseCount(), 1);
    EXPECT_EQ(pool.InUse(), 1);
    shared = nullptr;
    EXPECT_EQ(pool.InUse(), 0);
    EXPECT_EQ(pool.BlockCount(), 0);
    // Starts at 1 for the shared object. Each thread makes 13989 over its 2000 rounds, so the
    // total is 8 * 13989 + 1 = 111913.
    int created = 1;
    for (int round = 0; round < kRounds; ++round) created += kThreads * (1 + round % 13);
    EXPECT_EQ(T::deleted, created);
}

}  // namespace
