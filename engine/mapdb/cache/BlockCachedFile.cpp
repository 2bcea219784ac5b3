#include "engine/mapdb/cache/BlockCachedFile.h"

#include <cstring>
#include <new>

#include "engine/mapdb/cache/BlockCache.h"
#include "engine/mapdb/cache/CachedFileObserver.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "foundation/memory/MemAlloc.h"

namespace {
constexpr uint32_t kRandomAccess = 2;
constexpr uint64_t kBlockFileMaxSeek = 0x7FFFFFFF;  // the file layer seeks by a signed 32-bit distance
}  // namespace

BlockCachedFile::BlockCachedFile(BlockCache& cache, const std::wstring& name, uint32_t creationSelector,
                                 uint32_t accessSelector, uint32_t shareSelector, uint32_t blockLength)
    : CachedFile(cache, name, blockLength) {
    unitLength_ = blockLength;
    // A block length of 0 would divide by zero below and load empty blocks forever.
    if (blockLength == 0) return;
    if (!file_.Open(name, accessSelector, shareSelector, creationSelector, kRandomAccess)) return;
    if (accessSelector != 0) SetObserver(CachedFileObserverPtr(new (std::nothrow) DirtyBlockMarker(blockLength)));
    const uint32_t reported = file_.GetSize();
    uint64_t size = reported == kDataFileSizeFailed ? 0 : reported;
    if (size < blockLength) size = blockLength;
    size_ = size;
    blockCount_ = static_cast<uint32_t>(size / blockLength);
}

BlockCachedFile::~BlockCachedFile() { Close(); }

bool BlockCachedFile::Close() {
    ioLock_.Enter();
    const bool closed = file_.Close();
    ioLock_.Leave();
    return closed;
}

bool BlockCachedFile::IsOpen() const { return file_.IsOpen(); }

FsrPagePtr BlockCachedFile::GetBlock(uint32_t blockIndex) {
    const uint64_t length = GetBlockSize();
    if (length == 0) return nullptr;
    const uint64_t end = (static_cast<uint64_t>(blockIndex) + 1) * length;
    uint64_t size = size_.load(std::memory_order_acquire);
    while (static_cast<uint64_t>(blockIndex) * length >= size && !size_.compare_exchange_weak(size, end)) {
    }
    uint32_t count = blockCount_.load(std::memory_order_acquire);
    while (count < blockIndex + 1ull && !blockCount_.compare_exchange_weak(count, blockIndex + 1)) {
    }
    return Cache().Get(*this, blockIndex);
}

uint8_t* BlockCachedFile::LoadBlock(uint32_t blockIndex) {
    // A file closed under a reader (another reader of the shared file closed it) has no
    // bytes to give: a failed load, not a block of zeros.
    if (!IsOpen()) {
        NotifyLoad(nullptr, blockIndex);
        return nullptr;
    }
    const uint32_t length = GetBlockSize();
    auto* data = static_cast<uint8_t*>(MemAlloc(static_cast<size_t>(length) + 1));
    if (data == nullptr) return nullptr;
    // Bytes past the end of the file read as zeros rather than as old heap contents.
    std::memset(data, 0, static_cast<size_t>(length) + 1);
    const uint64_t offset = static_cast<uint64_t>(blockIndex) * length;
    if (offset <= kBlockFileMaxSeek) {
        ioLock_.Enter();
        if (file_.Seek(static_cast<int32_t>(offset), 0) == offset) (void)file_.Read(data, length);
        ioLock_.Leave();
    }
    data[length] = 0;
    NotifyLoad(data, blockIndex);
    return data;
}

void BlockCachedFile::ReleaseBlock(uint8_t* data, uint32_t blockIndex) {
    NotifyRelease(data, blockIndex);
    if (data == nullptr) return;
    const uint32_t length = GetBlockSize();
    const uint64_t offset = static_cast<uint64_t>(blockIndex) * length;
    if (data[length] != 0 && offset <= kBlockFileMaxSeek) {
        ioLock_.Enter();
        if (file_.Seek(static_cast<int32_t>(offset), 0) == offset) (void)file_.Write(data, length);
        ioLock_.Leave();
    }
    MemFree(data);
}
