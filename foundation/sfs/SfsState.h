#pragma once
// Internal to the archive file system: the records and the process-wide state that the
// lock guards. Nothing outside foundation/sfs includes this.
#include <cstdint>
#include <list>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsFormat.h"
#include "foundation/sfs/SfsReadErrors.h"
#include "platform/files/File.h"
#include "platform/threads/Sync.h"

namespace sfs_internal {

// Allocation that reports failure instead of throwing, for the records whose failed
// allocation has its own error code.
template <typename T, typename... Args>
std::unique_ptr<T> TryMake(Args&&... args) {
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}
inline std::unique_ptr<uint8_t[]> TryAllocBytes(size_t size) {
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size]);
}

struct SfsMount {
    SfsMount();
    ~SfsMount();
    std::wstring mountPoint;   // upper-cased, trailing backslash
    std::wstring archivePath;  // upper-cased
    std::unique_ptr<platform::File> file;
    // The file as it was opened: the path may come to name another one.
    platform::FileIdentity identity;
    std::vector<SfsEntry> entries;
    std::vector<uint32_t> blockTable;  // block count + 1 file offsets
    uint64_t dataSize = 0;
    uint64_t fileSize = 0;
    uint16_t longestName = 0;
    uint32_t access = 0;
    uint32_t readMode = kSfsReadBuffered;
    std::unique_ptr<platform::FileMapping> mapping;  // read mode 3
    uint32_t sectorSize = 0;                         // read modes 1 and 2
};

constexpr uint32_t kEntryHandleKind = 28;
constexpr uint32_t kPlainHandleKind = 12;

struct SfsEntryHandle {
    uint32_t kind = kEntryHandleKind;
    SfsMount* mount = nullptr;
    uint32_t entry = 0;
    uint32_t position = 0;
    uint32_t access = 0;
    uint32_t flags = 0;
};

struct SfsPlainHandle {
    SfsPlainHandle();
    ~SfsPlainHandle();
    uint32_t kind = kPlainHandleKind;
    std::unique_ptr<platform::File> file;
};

// A pool buffer, keyed by (mount, block index) in the decoded-block pool and by
// (mount, file offset) in the raw-block pool; key -1 is free.
struct SfsBlock {
    const SfsMount* mount = nullptr;
    int64_t key = -1;
    std::unique_ptr<uint8_t[]> data;
};

struct State {
    platform::CriticalSection lock;
    bool initialised = false;
    std::list<std::unique_ptr<SfsMount>> mounts;  // most recent first
    std::unordered_map<const void*, std::unique_ptr<SfsEntryHandle>> entryHandles;
    std::unordered_map<const void*, std::unique_ptr<SfsPlainHandle>> plainHandles;
    std::list<SfsBlock> decodedPool;  // most recently used first
    size_t decodedBytes = 0;
    std::list<SfsBlock> rawPool;
    size_t rawBytes = 0;
    std::unique_ptr<uint8_t[]> spare;  // receives a stored coded block before decoding
    uint8_t nameRecord[kSfsNameRecordSize] = {};
    std::unique_ptr<uint8_t[]> sectorBuffer;
    uint32_t sectorBufferSize = 0;
};

State& GetState();

// Read errors noted under the lock reach the callback when the outermost hold ends.
class StateLock {
public:
    StateLock() : state_(GetState()) {
        state_.lock.Enter();
        ++t_lockHolds.depth;
    }
    ~StateLock() {
        const bool outermost = --t_lockHolds.depth == 0;
        state_.lock.Leave();
        if (outermost && t_lockHolds.errorsNoted) DeliverNotedReadErrors();
    }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
    State& state_;
};

constexpr uint32_t kRawBlockSize = 8192;
constexpr uint32_t kInitialDecodedBudget = 262144;

// Back to the state right after SFS_Init (SfsModuleInit::ResetForTesting).
void ResetState();

// Block pools (SfsBlockCache.cpp).
bool CreatePools(State& state);
void FreePools(State& state);
// The decoded block, or null (error recorded, the pool block left free).
const uint8_t* SFS_Zip_Decode(SfsMount& mount, uint64_t index);
// Raw read from the archive file by the mount's read mode.
bool SFS_ReadFile(SfsMount& mount, uint64_t offset, uint32_t length, uint8_t* buffer);
// Writes a piece into block index of the data space at within-block offset.
bool SFS_WriteBlock(SfsMount& mount, uint64_t index, uint32_t within, const uint8_t* piece, uint32_t length);
// Moves the 512 bytes of a name record into the shared name-record buffer.
bool SFS_ReadNameRecord(SfsMount& mount, uint32_t index);
// Marks every pool block of the mount free.
void ReleaseBlocksOf(const SfsMount& mount);

}  // namespace sfs_internal
