#pragma once
// The parsed contents of the last few profile files read through ProfileFile, so that a
// caller reading many keys does not scan the file once per key. Each lookup first checks
// the file's size, last-write and change times and inode; a file that changed since it
// was parsed is parsed again. Our own rewrites forget the file. The lookup rules are those of the scan: case-
// blind names, the first section of a name, the first key of a name, pieces of 1023
// characters, comment and header lines.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/threads/RecursiveLock.h"

class ProfileCache {
public:
    enum class Result {
        Found,
        Missing,      // no such file, section or key
        Unavailable,  // not served from here: the caller scans the file itself
    };

    // The process's cache.
    static ProfileCache& Instance();

    ProfileCache();
    ~ProfileCache();
    ProfileCache(const ProfileCache&) = delete;
    ProfileCache& operator=(const ProfileCache&) = delete;

    // The value of the key in the file (a full device path).
    Result Find(const std::wstring& path, const std::wstring& section, const std::wstring& key, std::wstring& value);
    // Drops what is kept of the file, before and after it is rewritten.
    void Forget(const std::wstring& path);
    void Clear();
    size_t GetFileCount();

private:
    struct Entry;

    // The entry of the file as it is now; null when it cannot be read or kept.
    Entry* Current(const std::wstring& path, Result& failure);

    RecursiveLock lock_;
    std::vector<std::unique_ptr<Entry>> entries_;  // most recently used first
    // Lookup names folded under the lock, reusing their storage from call to call.
    std::wstring foldedSection_;
    std::wstring foldedKey_;
};
