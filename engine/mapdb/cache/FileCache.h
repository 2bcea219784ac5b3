#pragma once
// The one object through which the map readers open their data files: a registry of open
// files by name (case-insensitive; a name opened twice is shared) and the block cache that
// holds their loaded blocks.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/cache/BlockCache.h"
#include "foundation/threads/RecursiveLock.h"

class FileCache {
public:
    // Null when out of memory.
    static FileCachePtr Create(uint32_t kilobytes);
    explicit FileCache(uint32_t kilobytes);
    ~FileCache();
    FileCache(const FileCache&) = delete;
    FileCache& operator=(const FileCache&) = delete;

    // Selectors: creation 0 new, 1 always, 2 existing, 3 open always; access 0 read,
    // 1 write, 2 both; share 0 none, 1 read, 2 read and write, 3 also delete.
    // A name that is registered already (in any case) gives the registered file,
    // whatever its variant and the other arguments. Null when the file cannot be opened.
    CachedFilePtr OpenMapped(const std::wstring& name, uint32_t creation, uint32_t access, uint32_t share,
                             uint32_t blockSize);
    CachedFilePtr OpenBlockFile(const std::wstring& name, uint32_t creation, uint32_t access, uint32_t share,
                                uint32_t blockSize);
    // Drops the file's pages and its registration; closes it only when no reader held a
    // page (the result), else it stays open until its last reference goes.
    bool CloseFile(const CachedFilePtr& file);

    uint32_t GetBudget() { return cache_.GetBudget(); }  // bytes
    void SetBudgetKB(uint32_t kilobytes);
    BlockCache& GetBlockCache() { return cache_; }
    size_t GetFileCount();

private:
    template <class Make>
    CachedFilePtr Open(const std::wstring& name, Make make);

    RecursiveLock registryLock_;  // taken before the cache's lock
    std::vector<CachedFilePtr> files_;
    BlockCache cache_;
};
