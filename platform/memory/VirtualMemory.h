#pragma once
// Reserve/commit/decommit/release over the host's virtual memory, with the device's
// page size and allocation granularity, and fault injection for tests.
#include <cstddef>
#include <cstdint>

namespace platform {

constexpr size_t kPageSize = 4096;
constexpr size_t kAllocationGranularity = 65536;

// Null on failure. Reserved ranges are granularity-aligned.
void* VirtualReserve(size_t size);
bool VirtualCommit(void* address, size_t size);
bool VirtualDecommit(void* address, size_t size);
bool VirtualRelease(void* address);  // the whole reservation made at this address
uint32_t VirtualLastError();          // device code of the last failure (8 = not enough memory)

// Tests: the n-th next commit (1 = the very next) or reserve fails, once.
void InjectCommitFailure(int nth);
void InjectReserveFailure(int nth);
void ClearInjectedFailures();

struct MemoryStatus {
    uint64_t totalPhys = 0;
    uint64_t availPhys = 0;
    uint64_t totalVirtual = 0;
    uint64_t availVirtual = 0;
};
MemoryStatus GlobalMemoryStatus();

}  // namespace platform
