// Block pools of the archive file system: whole 32 KB blocks of the data space are
// decoded once and kept, most recently used first; raw reads from the archive file go
// through the mount's read mode.
#include <algorithm>
#include <cstring>

#include "foundation/errors/DebugTrace.h"
#include "foundation/sfs/SfsDecoders.h"
#include "foundation/sfs/SfsState.h"
#include "platform/files/File.h"
#include "platform/time/Clock.h"

namespace sfs_internal {
namespace {

constexpr uint32_t kRetryPauseMs = 1000;
constexpr uint8_t kLzssCoding = 1;

constexpr uint32_t kReasonReadFailed = 0;
constexpr uint32_t kReasonSeekFailed = 1;
constexpr uint32_t kReasonShortRead = 2;

// The walk of both pools: a hit moves to the head; otherwise the first free block, or
// else the least recently used one (freed), moves to the head. The pool is not empty.
SfsBlock& TakePoolBlock(std::list<SfsBlock>& pool, const SfsMount* mount, int64_t key, bool& hit) {
    auto freeBlock = pool.end();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if (it->key == key && it->mount == mount) {
            pool.splice(pool.begin(), pool, it);
            hit = true;
            return pool.front();
        }
        if (freeBlock == pool.end() && it->key == -1) freeBlock = it;
    }
    hit = false;
    if (freeBlock == pool.end()) {
        freeBlock = std::prev(pool.end());
        freeBlock->mount = nullptr;
        freeBlock->key = -1;
    }
    pool.splice(pool.begin(), pool, freeBlock);
    return pool.front();
}

SfsBlock& SFS_GetBlock(const SfsMount& mount, uint64_t index, bool& hit) {
    return TakePoolBlock(GetState().decodedPool, &mount, static_cast<int64_t>(index), hit);
}

SfsBlock& SFS_GetRawBlock(const SfsMount& mount, uint64_t start, bool& hit) {
    return TakePoolBlock(GetState().rawPool, &mount, static_cast<int64_t>(start), hit);
}

bool AppendBlock(std::list<SfsBlock>& pool, size_t& total, uint32_t size) {
    auto data = TryAllocBytes(size);
    if (!data) return false;
    pool.push_back(SfsBlock{nullptr, -1, std::move(data)});
    total += size;
    return true;
}

void ReportReadError(uint64_t offset, uint32_t reason) {
    NoteReadError(static_cast<uint32_t>(offset) * 4u + reason);
}

bool ReadBuffered(SfsMount& mount, uint64_t offset, uint32_t length, uint8_t* buffer) {
    bool seekFailed = false;
    bool readOk = false;
    uint32_t got = 0;
    // Bytes that the archive file does not hold (a block table pointing past its end)
    // will not arrive on a second try either.
    const bool inFile = offset <= mount.fileSize && length <= mount.fileSize - offset;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Storage cards sometimes fail a read once; a pause lets them recover.
        if (attempt > 0) {
            if (!inFile) break;
            platform::Sleep(kRetryPauseMs);
        }
        if (mount.file->Seek(static_cast<int64_t>(offset), platform::SeekOrigin::Begin) < 0) {
            SFS_SetError(kSfsErrIo);
            seekFailed = true;
            break;
        }
        got = 0;
        readOk = mount.file->Read(buffer, length, &got);
        if (readOk && got == length) return true;
    }
    SFS_SetError(kSfsErrIo);
    if (seekFailed || !readOk) {
        DebugTrace(L"SFS_ERR_IO\n");
        ReportReadError(offset, seekFailed ? kReasonSeekFailed : kReasonReadFailed);
    } else {
        DebugTrace(L"SFS_ReadFile() FAILED -> size != nread: SZ: %d, NR: %d\n", length, got);
        ReportReadError(offset, kReasonShortRead);
    }
    return false;
}

// Whole sectors into the shared sector buffer, the wanted part out of them.
bool ReadSectors(SfsMount& mount, uint64_t offset, uint32_t length, uint8_t* buffer) {
    State& s = GetState();
    const uint32_t sectorSize = mount.sectorSize;
    if (s.sectorBufferSize < sectorSize) {
        auto grown = TryAllocBytes(sectorSize);
        if (!grown) {
            SFS_SetError(kSfsErrIo);
            return false;
        }
        s.sectorBuffer = std::move(grown);
        s.sectorBufferSize = sectorSize;
    }
    uint64_t sector = offset / sectorSize;
    uint32_t within = static_cast<uint32_t>(offset % sectorSize);
    uint32_t done = 0;
    while (done < length) {
        uint32_t got = 0;
        const uint32_t take = std::min(sectorSize - within, length - done);
        if (mount.file->Seek(static_cast<int64_t>(sector * sectorSize), platform::SeekOrigin::Begin) < 0 ||
            !mount.file->Read(s.sectorBuffer.get(), sectorSize, &got) || got < within + take) {
            SFS_SetError(kSfsErrIo);
            return false;
        }
        std::memcpy(buffer + done, s.sectorBuffer.get() + within, take);
        done += take;
        within = 0;
        ++sector;
    }
    return true;
}

bool ReadThroughRawPool(SfsMount& mount, uint64_t offset, uint32_t length, uint8_t* buffer) {
    uint64_t start = offset / kRawBlockSize * kRawBlockSize;
    uint32_t within = static_cast<uint32_t>(offset - start);
    uint32_t done = 0;
    while (done < length) {
        bool hit = false;
        SfsBlock& raw = SFS_GetRawBlock(mount, start, hit);
        if (!hit) {
            // The archive's last raw block may end with the file.
            const uint32_t fill = static_cast<uint32_t>(std::min<uint64_t>(kRawBlockSize, mount.fileSize - start));
            if (!ReadSectors(mount, start, fill, raw.data.get())) return false;
            std::memset(raw.data.get() + fill, 0, kRawBlockSize - fill);
            raw.mount = &mount;
            raw.key = static_cast<int64_t>(start);
        }
        const uint32_t take = std::min(kRawBlockSize - within, length - done);
        std::memcpy(buffer + done, raw.data.get() + within, take);
        done += take;
        within = 0;
        start += kRawBlockSize;
    }
    return true;
}

SfsBlock* DecodeBlock(SfsMount& mount, uint64_t index) {
    State& s = GetState();
    bool hit = false;
    SfsBlock& block = SFS_GetBlock(mount, index, hit);
    if (hit) return &block;

    const auto& table = mount.blockTable;
    if (index >= table.size() - 1 || table[index + 1] <= table[index]) {
        SFS_SetError(kSfsErrIo);
        return nullptr;
    }
    const uint32_t stored = table[index + 1] - table[index];
    uint8_t* out = block.data.get();
    if (stored >= kSfsBlockSize) {
        // Raw; a longer stored length does not occur in valid archives and must not
        // write past the block.
        if (!SFS_ReadFile(mount, table[index], kSfsBlockSize, out)) return nullptr;
    } else {
        uint8_t* in = s.spare.get();
        if (!SFS_ReadFile(mount, table[index], stored, in)) return nullptr;
        const int32_t decoded = in[0] == kLzssCoding ? LzssDecode(in + 1, stored - 1, out)
                                                     : SfsUnzipBlock(in + 1, stored - 1, out);
        if (decoded < 0) {
            DebugTrace(L"SFS_Zip_Decode() FAILED: %d -> IN: %p, SZ: %d, OUT: %p\n", decoded, in + 1, stored - 1, out);
            SFS_SetError(kSfsErrIo);
            return nullptr;
        }
        // A short block (the end of the data space) reads as zeros beyond its bytes.
        std::memset(out + decoded, 0, kSfsBlockSize - static_cast<uint32_t>(decoded));
    }
    block.mount = &mount;
    block.key = static_cast<int64_t>(index);
    return &block;
}

bool WriteBack(SfsMount& mount, uint32_t fileOffset, const uint8_t* data) {
    switch (mount.readMode) {
    case kSfsReadBuffered: {
        // A block table pointing past the file's end must not make the archive grow.
        if (uint64_t{fileOffset} + kSfsBlockSize > mount.fileSize) return false;
        uint32_t written = 0;
        return mount.file->Seek(fileOffset, platform::SeekOrigin::Begin) >= 0 &&
               mount.file->Write(data, kSfsBlockSize, &written) && written == kSfsBlockSize;
    }
    case kSfsReadMapped:
        if (!mount.mapping || uint64_t{fileOffset} + kSfsBlockSize > mount.mapping->Size()) return false;
        std::memcpy(mount.mapping->MutableData() + fileOffset, data, kSfsBlockSize);
        return true;
    default:
        SFS_SetError(kSfsErrIo);
        return false;
    }
}

}  // namespace

bool CreatePools(State& s) {
    s.spare = TryAllocBytes(kSfsBlockSize);
    bool ok = s.spare != nullptr && AppendBlock(s.decodedPool, s.decodedBytes, kSfsBlockSize);
    while (ok && s.decodedBytes < kInitialDecodedBudget) ok = AppendBlock(s.decodedPool, s.decodedBytes, kSfsBlockSize);
    if (!ok) FreePools(s);
    return ok;
}

void FreePools(State& s) {
    s.spare.reset();
    s.decodedPool.clear();
    s.decodedBytes = 0;
    s.rawPool.clear();
    s.rawBytes = 0;
    s.sectorBuffer.reset();
    s.sectorBufferSize = 0;
}

const uint8_t* SFS_Zip_Decode(SfsMount& mount, uint64_t index) {
    SfsBlock* block = DecodeBlock(mount, index);
    return block ? block->data.get() : nullptr;
}

bool SFS_ReadFile(SfsMount& mount, uint64_t offset, uint32_t length, uint8_t* buffer) {
    if (mount.readMode == kSfsReadBuffered) return ReadBuffered(mount, offset, length, buffer);
    if (offset > mount.fileSize || length > mount.fileSize - offset) {
        SFS_SetError(kSfsErrIo);
        return false;
    }
    switch (mount.readMode) {
    case kSfsReadMapped:
        if (offset + length > mount.mapping->Size()) {
            SFS_SetError(kSfsErrIo);
            return false;
        }
        std::memcpy(buffer, mount.mapping->Data() + offset, length);
        return true;
    case kSfsReadRawPool:
        if (!GetState().rawPool.empty()) return ReadThroughRawPool(mount, offset, length, buffer);
        return ReadSectors(mount, offset, length, buffer);
    default:
        return ReadSectors(mount, offset, length, buffer);
    }
}

bool SFS_WriteBlock(SfsMount& mount, uint64_t index, uint32_t within, const uint8_t* piece, uint32_t length) {
    const auto& table = mount.blockTable;
    // Only raw blocks are rewritten in place: a coded block's new bytes would not fit
    // its stored length and would overwrite the next block.
    if (index >= table.size() - 1 || table[index + 1] <= table[index] ||
        table[index + 1] - table[index] < kSfsBlockSize) {
        return false;
    }
    SfsBlock* block = nullptr;
    if (length == kSfsBlockSize) {
        bool hit = false;
        block = &SFS_GetBlock(mount, index, hit);
    } else {
        block = DecodeBlock(mount, index);
        if (!block) return false;
    }
    std::memcpy(block->data.get() + within, piece, length);
    if (!WriteBack(mount, table[index], block->data.get())) {
        // The pool's copy no longer matches the file.
        block->mount = nullptr;
        block->key = -1;
        return false;
    }
    block->mount = &mount;
    block->key = static_cast<int64_t>(index);
    return true;
}

bool SFS_ReadNameRecord(SfsMount& mount, uint32_t index) {
    const uint64_t offset = uint64_t{index} * kSfsNameRecordSize;
    if (offset + kSfsNameRecordSize > mount.dataSize) {
        SFS_SetError(kSfsErrIo);
        return false;
    }
    const uint8_t* block = SFS_Zip_Decode(mount, offset / kSfsBlockSize);
    if (!block) return false;
    std::memcpy(GetState().nameRecord, block + offset % kSfsBlockSize, kSfsNameRecordSize);
    return true;
}

void ReleaseBlocksOf(const SfsMount& mount) {
    State& s = GetState();
    for (auto* pool : {&s.decodedPool, &s.rawPool}) {
        for (SfsBlock& b : *pool) {
            if (b.mount == &mount) {
                b.mount = nullptr;
                b.key = -1;
            }
        }
    }
}

}  // namespace sfs_internal

void SFS_SetCacheSize(int pool, uint32_t bytes) {
    using namespace sfs_internal;
    State& s = GetState();
    if (!s.initialised) return;
    StateLock lock;
    if (pool == kSfsDecodedBlockPool) {
        const size_t budget = std::max<uint32_t>(bytes, kSfsBlockSize) / kSfsBlockSize * kSfsBlockSize;
        while (s.decodedBytes < budget && AppendBlock(s.decodedPool, s.decodedBytes, kSfsBlockSize)) {
        }
        while (s.decodedBytes > budget && s.decodedPool.size() > 1) {
            s.decodedPool.pop_back();
            s.decodedBytes -= kSfsBlockSize;
        }
    } else if (pool == kSfsRawBlockPool) {
        const size_t budget = bytes / kSfsBlockSize * kSfsBlockSize;
        while (s.rawBytes < budget && AppendBlock(s.rawPool, s.rawBytes, kRawBlockSize)) {
        }
        while (s.rawBytes > budget && !s.rawPool.empty()) {
            s.rawPool.pop_back();
            s.rawBytes -= kRawBlockSize;
        }
    }
}
