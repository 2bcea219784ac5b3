#pragma once
// The process-wide registry of mounted archives, keyed by the archive path; names compare
// without regard to letter case, as the file layer resolves them. It exists from the first
// SfsModuleInit guard to the last; while it does not exist the archive file system is not
// set up and nothing can be mounted.
#include <map>
#include <string>
#include <vector>

#include "platform/threads/Sync.h"

class SfsArchiveRegistry {
public:
    // Null while no guard exists.
    static SfsArchiveRegistry* Instance();

    bool Contains(const std::wstring& archivePath) const;
    bool IsEmpty() const;
    // Counts the mount sets that hold the path. True when the path was not registered yet.
    bool Add(const std::wstring& archivePath);
    // Forgets the path with every holder, without unmounting: its mount failed, and then
    // nothing of the path is mounted any more.
    void Remove(const std::wstring& archivePath);
    // One holder lets the archive go; the last one unmounts it from its folder. False, the
    // holder kept, when the file system refuses (the thread's error record tells why).
    bool UnmountArchive(const std::wstring& archivePath);

private:
    friend class SfsModuleInit;
    SfsArchiveRegistry() = default;
    static void Create();
    static void Destroy();

    // Mount sets of several threads share the registry.
    mutable platform::CriticalSection lock_;
    std::map<std::wstring, int> paths_;  // upper-cased path -> holders
};
