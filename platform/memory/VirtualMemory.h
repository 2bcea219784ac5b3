#pragma once
// Reserve/commit/decommit/release over the host's virtual memory, with the device's
// page size and allocation granularity, and fault injection for tests.
//
// Nothing here allocates through operator new: the memory manager calls these functions
// while it holds its own lock.
#include <cstddef>
#include <cstdint>

#include "platform/ErrorCodes.h"  // the codes VirtualLastError gives

namespace platform {

constexpr size_t kPageSize = 4096;
constexpr size_t kAllocationGranularity = 65536;

// Null on failure. Reserved ranges are granularity-aligned and have no access until
// committed. With a `preferred` address (granularity-aligned) the range is placed there
// when that address space is free, elsewhere otherwise.
void* VirtualReserve(size_t size, void* preferred = nullptr);
// Both work on whole pages, which must lie inside one reservation. Committed pages read
// as zero the first time; decommitted pages lose their contents.
bool VirtualCommit(void* address, size_t size);
bool VirtualDecommit(void* address, size_t size);
bool VirtualRelease(void* address);  // the whole reservation made at this address
uint32_t VirtualLastError();          // device code of the calling thread's last failure

// The process heap of the system, apart from the program's own memory manager.
void* ProcessHeapAlloc(size_t size);
bool ProcessHeapFree(void* block);  // null is accepted and does nothing

// Tests: the n-th next call (1 = the very next) fails, and so do the `count - 1` calls
// after it. A failing call leaves kErrorNotEnoughMemory.
void InjectCommitFailure(int nth, int count = 1);
void InjectReserveFailure(int nth, int count = 1);
void InjectDecommitFailure(int nth, int count = 1);
void InjectReleaseFailure(int nth, int count = 1);
void InjectProcessHeapFailure(int nth, int count = 1);  // allocations only
void ClearInjectedFailures();

struct MemoryStatus {
    uint64_t totalPhys = 0;
    uint64_t availPhys = 0;
    uint64_t totalVirtual = 0;
    uint64_t availVirtual = 0;
    uint32_t memoryLoad = 0;  // percent of physical memory in use
};
MemoryStatus GlobalMemoryStatus();
// Tests: GlobalMemoryStatus answers this from now on; null goes back to the host's figures.
void SetMemoryStatusForTesting(const MemoryStatus* status);

}  // namespace platform
