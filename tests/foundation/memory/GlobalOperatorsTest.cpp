// The global operators new/delete when the program's memory manager provides them. Builds
// that keep the C library's allocator (the sanitizer builds) skip these tests.
#include <cstring>
#include <new>
#include <vector>

#include "foundation/memory/MemAlloc.h"
#include "tests/foundation/memory/MemoryHeapFixture.h"

namespace memtest {
namespace {

bool OperatorsUseTheMemoryManager() {
    MemoryManager& manager = MemoryManager::Process();
    const std::vector<void*> soaked = SoakUpFreeChunks(300 * kKB);
    const size_t before = manager.Statistics().mappedBlocks;
    void* probe = ::operator new(300 * kKB);
    const bool ours = manager.Statistics().mappedBlocks == before + 1;
    ::operator delete(probe);
    FreeAll(soaked);
    return ours;
}

struct Big {
    Big() { constructed = true; }
    static inline bool constructed = false;
    char bytes[300 * kKB];
};

using GlobalOperatorsTest = MemoryTest;

// The compiler may leave out a new-expression whose block nobody looks at; this looks.
template <class T>
T* Escape(T* p) {
    asm volatile("" : : "g"(p) : "memory");
    return p;
}

TEST_F(GlobalOperatorsTest, NewAndDeleteGoThroughTheMemoryManager) {
    if (!OperatorsUseTheMemoryManager()) GTEST_SKIP() << "this build keeps the C library's allocator";
    MemoryManager& manager = MemoryManager::Process();
    const std::vector<void*> soaked = SoakUpFreeChunks(300 * kKB);
    const size_t before = manager.Statistics().mappedBlocks;
    char* block = Escape(new char[300 * kKB]);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(manager.Statistics().mappedBlocks, before + 1);
    delete[] block;
    EXPECT_EQ(manager.Statistics().mappedBlocks, before);
    FreeAll(soaked);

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

TEST_F(GlobalOperatorsTest, FailedNewThrowsAndConstructsNothing) {
    if (!OperatorsUseTheMemoryManager()) GTEST_SKIP() << "this build keeps the C library's allocator";
    // A free stretch inside the heap, so that showing the box needs no new memory.
    void* room = MemAlloc(200 * kKB);
    void* guard = MemAlloc(16);
    MemFree(room);
    // More Bigs than the whole heap could hold, even with every thread's stock back in it.
    const size_t count = MemoryManager::Process().Statistics().heapBytes / sizeof(Big) + 2;

    Big::constructed = false;
    platform::InjectCommitFailure(1, 1 << 30);
    EXPECT_THROW(delete[] Escape(new Big[count]), std::bad_alloc);
    Big* quiet = new (std::nothrow) Big[count];
    platform::ClearInjectedFailures();
    EXPECT_EQ(quiet, nullptr);
    EXPECT_FALSE(Big::constructed);
    EXPECT_FALSE(FailureLines().empty());  // the box came before the exception
    MemFree(guard);
    ExpectHeapClean(MemoryManager::Process());
}

TEST_F(GlobalOperatorsTest, VectorGrowingIntoAShortageThrows) {
    if (!OperatorsUseTheMemoryManager()) GTEST_SKIP() << "this build keeps the C library's allocator";
    void* room = MemAlloc(200 * kKB);
    void* guard = MemAlloc(16);
    MemFree(room);

    // Past the heap's whole size growth needs the system, however much of the heap earlier
    // tests left free.
    const size_t limit = MemoryManager::Process().Statistics().heapBytes + 8 * 1024 * kKB;
    std::vector<char> grown;
    size_t reached = 0;
    platform::InjectCommitFailure(1, 1 << 30);
    try {
        for (size_t i = 0; i < limit; ++i) {
            grown.push_back(static_cast<char>(i));
            reached = i + 1;
        }
        ADD_FAILURE() << "the vector grew past the heap's size without memory from the system";
    } catch (const std::bad_alloc&) {
    }
    platform::ClearInjectedFailures();
    // What the vector held before the failed growth is still there.
    ASSERT_EQ(grown.size(), reached);
    EXPECT_GT(reached, 0u);
    for (size_t i = 0; i < reached; i += 4099) ASSERT_EQ(grown[i], static_cast<char>(i));
    EXPECT_FALSE(FailureLines().empty());
    grown = {};
    MemFree(guard);
    ExpectHeapClean(MemoryManager::Process());
}

}  // namespace
}  // namespace memtest
