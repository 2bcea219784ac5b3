/*
 * Opens files on behalf of the map readers and shares each one by name. Both open calls end in one
 * template, which searches the list first and runs the caller's factory only on a miss, so a file
 * already listed wins over new arguments. The files share one block cache, so closing a file means
 * dropping its pages there before the file itself is closed.
 */
#include "engine/mapdb/cache/FileCache.h"

#include <new>

#include "engine/mapdb/cache/BlockCachedFile.h"
#include "engine/mapdb/cache/MappedCachedFile.h"
#include "platform/text/TextConvert.h"

FileCachePtr FileCache::Create(uint32_t kilobytes) { return FileCachePtr(new (std::nothrow) FileCache(kilobytes)); }

FileCache::FileCache(uint32_t kilobytes) : cache_(kilobytes * 1024u) {}

FileCache::~FileCache() {
    RecursiveLockGuard guard(registryLock_);
    cache_.Trim();
    // Pages still held by readers must not reach their files once these are gone.
    cache_.DropAll();
    for (CachedFilePtr& file : files_) file->Close();
    files_.clear();
}

template <class Make>
CachedFilePtr FileCache::Open(const std::wstring& name, Make make) {
    // The lock covers both the search and make(), so two threads asking for the same name cannot
    // each create a file.
    RecursiveLockGuard guard(registryLock_);
    for (const CachedFilePtr& file : files_) {
        if (platform::EqualsNoCase(file->GetName(), name)) return file;
    }
    CachedFilePtr file(make());
    // A file that was made but did not open is let go here and not listed, so a later call with
    // this name tries afresh.
    if (!file || !file->IsOpen()) return nullptr;
    files_.push_back(file);
    return file;
}

CachedFilePtr FileCache::OpenMapped(const std::wstring& name, uint32_t, uint32_t, uint32_t share,
                                    uint32_t blockSize) {
    return Open(name, [&]() -> CachedFile* {
        return new (std::nothrow) MappedCachedFile(cache_, name, share, blockSize);
    });
}

CachedFilePtr FileCache::OpenBlockFile(const std::wstring& name, uint32_t creation, uint32_t access, uint32_t share,
                                       uint32_t blockSize) {
    return Open(name, [&]() -> CachedFile* {
        return new (std::nothrow) BlockCachedFile(cache_, name, creation, access, share, blockSize);
    });
}

bool FileCache::CloseFile(const CachedFilePtr& file) {
    if (!file) return false;
    RecursiveLockGuard guard(registryLock_);
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        // The match is by name, not by pointer. False means either that no such name is listed or
        // that a reader still held a page.
        if (!platform::EqualsNoCase((*it)->GetName(), file->GetName())) continue;
        const bool dropped = cache_.DropFile(file->GetName());
        if (dropped) (*it)->Close();
        files_.erase(it);
        return dropped;
    }
    return false;
}

void FileCache::SetBudgetKB(uint32_t kilobytes) {
    RecursiveLockGuard guard(registryLock_);
    cache_.SetBudget(kilobytes * 1024u);
}

size_t FileCache::GetFileCount() {
    RecursiveLockGuard guard(registryLock_);
    return files_.size();
}
