#pragma once
// A data file read through the file cache, unit by unit. Two variants: the whole file
// mapped as one unit (MappedCachedFile) and blocks read through the archive file layer
// (BlockCachedFile).
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/mapdb/Forward.h"
#include "foundation/threads/RecursiveLock.h"

class CachedFile {
public:
    CachedFile(BlockCache& cache, const std::wstring& name, uint32_t blockSize);
    virtual ~CachedFile();
    CachedFile(const CachedFile&) = delete;
    CachedFile& operator=(const CachedFile&) = delete;

    // Bytes per loaded unit: the whole file for a mapped file, the block length otherwise.
    uint32_t GetUnitLength() const { return unitLength_.load(std::memory_order_acquire); }
    uint32_t GetBlockSize() const { return blockSize_; }
    const std::wstring& GetName() const { return name_; }
    void SetObserver(const CachedFileObserverPtr& observer);

    virtual bool Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual uint32_t GetBlockCount() const = 0;
    virtual void SetBlockCount(uint32_t count) = 0;
    // The counted page of the block; null when it could not be loaded.
    virtual FsrPagePtr GetBlock(uint32_t blockIndex) = 0;

    // For the block cache and the pages only.
    virtual uint8_t* LoadBlock(uint32_t blockIndex) = 0;
    virtual void ReleaseBlock(uint8_t* data, uint32_t blockIndex) = 0;
    virtual uint32_t GetCacheCost() const = 0;

protected:
    void NotifyLoad(uint8_t* data, uint32_t blockIndex);
    void NotifyRelease(uint8_t* data, uint32_t blockIndex);
    BlockCache& Cache() const { return cache_; }

    std::atomic<uint32_t> unitLength_{0};

private:
    CachedFileObserverPtr CurrentObserver();

    BlockCache& cache_;  // not counted: the owning FileCache outlives its files
    std::wstring name_;
    uint32_t blockSize_;
    RecursiveLock observerLock_;  // loads and releases may run on different threads
    CachedFileObserverPtr observer_;
};
