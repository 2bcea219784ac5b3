#pragma once
// A plain file mapped into memory as one unit: every block index gives the page of block 0.
// Each load maps its own private view, so an observer may change the bytes in place
// (unscrambling) without touching the file or a later load.
#include <map>
#include <memory>

#include "engine/mapdb/cache/CachedFile.h"
#include "platform/threads/Sync.h"

namespace platform {
class File;
class FileMapping;
}  // namespace platform

class MappedCachedFile : public CachedFile {
public:
    // Selectors as for FileCache::OpenMapped; only the share selector is used: the file is
    // always opened for reading, existing.
    MappedCachedFile(BlockCache& cache, const std::wstring& name, uint32_t shareSelector, uint32_t blockSize);
    ~MappedCachedFile() override;

    bool Close() override;
    bool IsOpen() const override;
    uint32_t GetBlockCount() const override { return blockCount_.load(std::memory_order_acquire); }
    void SetBlockCount(uint32_t count) override { blockCount_.store(count, std::memory_order_release); }
    FsrPagePtr GetBlock(uint32_t blockIndex) override;
    uint8_t* LoadBlock(uint32_t blockIndex) override;
    void ReleaseBlock(uint8_t* data, uint32_t blockIndex) override;
    uint32_t GetCacheCost() const override { return 12; }

    uint64_t GetFileSize() const { return fileSize_; }

private:
    std::unique_ptr<platform::File> file_;
    std::unique_ptr<platform::FileMapping> mapping_;
    uint64_t fileSize_ = 0;
    std::atomic<uint32_t> blockCount_{0};
    platform::CriticalSection viewsLock_;
    std::map<const uint8_t*, std::unique_ptr<platform::FileMapping>> views_;
};
