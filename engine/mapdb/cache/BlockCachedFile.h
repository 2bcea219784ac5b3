#pragma once
// A file read block by block through the archive file layer (archive entries and plain
// files alike). Each loaded block is a heap buffer of the block length plus one flag
// byte; a block released with the flag set is written back.
#include "engine/mapdb/cache/CachedFile.h"
#include "foundation/files/SfsFile.h"
#include "platform/threads/Sync.h"

class BlockCachedFile : public CachedFile {
public:
    // Selectors as for FileCache::OpenBlockFile (IDataFile's tables).
    BlockCachedFile(BlockCache& cache, const std::wstring& name, uint32_t creationSelector, uint32_t accessSelector,
                    uint32_t shareSelector, uint32_t blockLength);
    ~BlockCachedFile() override;

    bool Close() override;
    bool IsOpen() const override;
    uint32_t GetBlockCount() const override { return blockCount_.load(std::memory_order_acquire); }
    void SetBlockCount(uint32_t count) override { blockCount_.store(count, std::memory_order_release); }
    // A block past the end raises the logical size and the block count.
    FsrPagePtr GetBlock(uint32_t blockIndex) override;
    uint8_t* LoadBlock(uint32_t blockIndex) override;
    void ReleaseBlock(uint8_t* data, uint32_t blockIndex) override;
    uint32_t GetCacheCost() const override { return GetBlockSize(); }

    uint64_t GetSize() const { return size_.load(std::memory_order_acquire); }

private:
    // Seek and transfer form one step on the shared handle.
    platform::CriticalSection ioLock_;
    SfsFile file_;
    std::atomic<uint64_t> size_{0};
    std::atomic<uint32_t> blockCount_{0};
};
