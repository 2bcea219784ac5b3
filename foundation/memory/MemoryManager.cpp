#include "foundation/memory/MemoryManager.h"

#include <cstdarg>
#include <cwchar>
#include <string>

#include "foundation/memory/MemAlloc.h"
#include "platform/debug/DebugOutput.h"

namespace {

constexpr size_t kMaxFailureText = 1024;
constexpr uint32_t kBoxTopmost = 0x40000;
static constexpr wchar_t kFailureFormat[] = L"Memory allocation failed!\nLine: %d\nError: %d";
static constexpr wchar_t kFailureTitle[] = L"EXCEPTION";

// Never destroyed: blocks are freed until the very end of the process.
constinit MemoryManager g_processManager;

// Set while this thread shows a box: a box that itself cannot get memory is not shown.
thread_local bool t_showingFailure = false;

}  // namespace

MemoryManager& MemoryManager::Process() { return g_processManager; }

template <class Step>
void MemoryManager::RunAndReport(Step step) {
    SystemHeap::Failure failures[SystemHeap::kMaxPendingFailures];
    size_t failureCount = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        step();
        if (allocator_.System().HasFailures()) {
            failureCount = allocator_.System().TakeFailures(failures, SystemHeap::kMaxPendingFailures);
        }
    }
    if (failureCount > 0) ShowFailures(failures, failureCount);
}

void* MemoryManager::Allocate(size_t bytes) {
    void* mem = nullptr;
    RunAndReport([&] { mem = allocator_.AllocateChunk(bytes); });
    return mem;
}

void MemoryManager::Free(void* mem) {
    if (mem == nullptr) return;
    RunAndReport([&] { allocator_.FreeChunk(mem); });
}

AllocatorStatistics MemoryManager::Statistics() {
    std::lock_guard<std::mutex> lock(mutex_);
    return allocator_.Statistics();
}

size_t MemoryManager::CommittedBytes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return allocator_.System().CommittedBytes();
}

size_t MemoryManager::HeapReservationSize() {
    std::lock_guard<std::mutex> lock(mutex_);
    return allocator_.System().HeapReservationSize();
}

HeapCheckResult MemoryManager::CheckHeap() {
    std::lock_guard<std::mutex> lock(mutex_);
    return HeapChecker::Check(allocator_);
}

void MemoryManager::ReleaseHeap() {
    std::lock_guard<std::mutex> lock(mutex_);
    allocator_.System().ReleaseAll();
}

void MemoryManager::ShowFailures(const SystemHeap::Failure* failures, size_t count) {
    if (t_showingFailure) return;
    t_showingFailure = true;
    for (size_t i = 0; i < count; ++i) {
        ReportAllocationFailure(kFailureFormat, failures[i].line, static_cast<int>(failures[i].error));
    }
    t_showingFailure = false;
}

void* MemAlloc(size_t bytes) { return g_processManager.Allocate(bytes); }

void MemFree(void* mem) { g_processManager.Free(mem); }

void ReportAllocationFailure(const wchar_t* format, ...) {
    wchar_t text[kMaxFailureText];
    va_list args;
    va_start(args, format);
    int length = std::vswprintf(text, kMaxFailureText, format, args);
    va_end(args);
    if (length < 0) return;
    platform::MessageBox(std::wstring(text, static_cast<size_t>(length)), kFailureTitle, kBoxTopmost);
}
