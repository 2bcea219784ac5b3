// The global operators new/delete when the program's memory manager provides them. Builds
// that keep the C library's allocator (the sanitizer builds) skip these tests.
#include <cstring>
#include <new>

#include "foundation/memory/MemAlloc.h"
#include "tests/foundation/memory/MemoryHeapFixture.h"

namespace memtest {
namespace {

bool OperatorsUseTheMemoryManager() {
    MemoryManager& manager = MemoryManager::Process();
    const size_t before = manager.Statistics().mappedBlocks;
    void* probe = ::operator new(300 * kKB);
    const bool ours = manager.Statistics().mappedBlocks == before + 1;
    ::operator delete(probe);
    return ours;
}

struct Big {
    Big() { constructed = true; }
    static inline bool constructed = false;
    char bytes[300 * kKB];
};

using GlobalOperatorsTest = MemoryTest;

TEST_F(GlobalOperatorsTest, NewAndDeleteGoThroughTheMemoryManager) {
    if (!OperatorsUseTheMemoryManager()) GTEST_SKIP() << "this build keeps the C library's allocator";
    MemoryManager& manager = MemoryManager::Process();
    const size_t before = manager.Statistics().mappedBlocks;
    char* block = new char[300 * kKB];
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(manager.Statistics().mappedBlocks, before + 1);
    delete[] block;
    EXPECT_EQ(manager.Statistics().mappedBlocks, before);

    // Small objects come from the heap's fast bins: the block just deleted is the next
    // one handed out for its size.
    int* small = new int(1);
    int* guard = new int(2);  // keeps `small` off the top
    const size_t usable = CA::UsableSize(small);
    delete small;
    void* again = MemAlloc(usable);
    EXPECT_EQ(again, small);
    MemFree(again);
    delete guard;
    ExpectHeapClean(manager);
}

TEST_F(GlobalOperatorsTest, FailedNewAnswersNullAndConstructsNothing) {
    if (!OperatorsUseTheMemoryManager()) GTEST_SKIP() << "this build keeps the C library's allocator";
    // A free stretch inside the heap, so that showing the box needs no new memory.
    void* room = MemAlloc(200 * kKB);
    void* guard = MemAlloc(16);
    MemFree(room);

    Big::constructed = false;
    platform::InjectCommitFailure(1, 1 << 30);
    Big* big = new Big;
    platform::ClearInjectedFailures();
    EXPECT_EQ(big, nullptr);
    EXPECT_FALSE(Big::constructed);
    EXPECT_FALSE(FailureLines().empty());
    delete big;  // null: nothing happens
    MemFree(guard);
    ExpectHeapClean(MemoryManager::Process());
}

}  // namespace
}  // namespace memtest
