#pragma once
// Helpers for the memory manager tests: a manager of its own (a heap whose whole history
// the test knows), the failure boxes decoded, and clean fault injection.
#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "foundation/memory/MemAlloc.h"
#include "foundation/memory/MemoryManager.h"
#include "platform/debug/DebugOutput.h"
#include "platform/memory/VirtualMemory.h"

namespace memtest {

using CA = ChunkAllocator;

constexpr size_t kKB = 1024;
constexpr uint32_t kBoxTopmost = 0x40000;

// Deleter that gives the heap's regions back before the manager goes.
struct HeapReleaser {
    void operator()(MemoryManager* manager) const {
        manager->ReleaseHeap();
        delete manager;
    }
};
using PrivateHeap = std::unique_ptr<MemoryManager, HeapReleaser>;
inline PrivateHeap MakeHeap() { return PrivateHeap(new MemoryManager); }

// The step numbers of the recorded failure boxes, in order. Every box must be the
// memory manager's: title, topmost flag and text byte for byte.
inline std::vector<int> FailureLines() {
    std::vector<int> lines;
    for (const platform::MessageBoxRecord& box : platform::MessageBoxes()) {
        EXPECT_EQ(box.title, L"EXCEPTION");
        EXPECT_EQ(box.flags, kBoxTopmost);
        int line = 0;
        int error = 0;
        if (std::swscanf(box.text.c_str(), L"Memory allocation failed!\nLine: %d\nError: %d", &line, &error) != 2) {
            ADD_FAILURE() << "unexpected box text";
            continue;
        }
        EXPECT_EQ(box.text, L"Memory allocation failed!\nLine: " + std::to_wstring(line) + L"\nError: " +
                                std::to_wstring(error));
        EXPECT_EQ(error, static_cast<int>(platform::kErrorNotEnoughMemory));
        lines.push_back(line);
    }
    return lines;
}

// Takes, through MemAlloc, every free stretch of the process heap that could serve
// `request`, so that the next such request is mapped on its own as on a fresh heap. Earlier
// tests may have left large free chunks behind. Returns the blocks taken, to be freed.
inline std::vector<void*> SoakUpFreeChunks(size_t request) {
    std::vector<void*> held;
    held.reserve(64);
    for (size_t i = 0; i < 64; ++i) {
        void* p = MemAlloc(request);
        if (p == nullptr) break;
        if (ChunkAllocator::IsMapped(ChunkAllocator::MemToChunk(p))) {
            MemFree(p);
            break;
        }
        held.push_back(p);
    }
    return held;
}

inline void FreeAll(const std::vector<void*>& blocks) {
    for (void* p : blocks) MemFree(p);
}

inline void ExpectHeapClean(MemoryManager& manager) {
    HeapCheckResult check = manager.CheckHeap();
    EXPECT_TRUE(check.ok) << check.message;
}

// Clears boxes and injected failures around each test.
class MemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ClearInjectedFailures();
        platform::ClearMessageBoxes();
    }
    void TearDown() override {
        platform::ClearInjectedFailures();
        platform::ClearMessageBoxes();
    }
};

}  // namespace memtest
