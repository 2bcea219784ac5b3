#include "foundation/sfs/SfsArchiveRegistry.h"

#include <memory>

#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsPath.h"

namespace {

class RegistryLock {
public:
    explicit RegistryLock(platform::CriticalSection& cs) : cs_(cs) { cs_.Enter(); }
    ~RegistryLock() { cs_.Leave(); }
    RegistryLock(const RegistryLock&) = delete;
    RegistryLock& operator=(const RegistryLock&) = delete;

private:
    platform::CriticalSection& cs_;
};

// Made on the first call, which the first guard makes, so it outlives every guard.
std::unique_ptr<SfsArchiveRegistry>& Holder() {
    static std::unique_ptr<SfsArchiveRegistry> registry;
    return registry;
}

}  // namespace

SfsArchiveRegistry* SfsArchiveRegistry::Instance() { return Holder().get(); }

void SfsArchiveRegistry::Create() { Holder().reset(new SfsArchiveRegistry()); }

void SfsArchiveRegistry::Destroy() { Holder().reset(); }

bool SfsArchiveRegistry::Contains(const std::wstring& archivePath) const {
    RegistryLock lock(lock_);
    return paths_.count(SfsUpperCase(archivePath)) != 0;
}

bool SfsArchiveRegistry::IsEmpty() const {
    RegistryLock lock(lock_);
    return paths_.empty();
}

bool SfsArchiveRegistry::Add(const std::wstring& archivePath) {
    RegistryLock lock(lock_);
    return ++paths_[SfsUpperCase(archivePath)] == 1;
}

void SfsArchiveRegistry::Remove(const std::wstring& archivePath) {
    RegistryLock lock(lock_);
    paths_.erase(SfsUpperCase(archivePath));
}

bool SfsArchiveRegistry::UnmountArchive(const std::wstring& archivePath) {
    RegistryLock lock(lock_);
    const auto found = paths_.find(SfsUpperCase(archivePath));
    if (found == paths_.end()) return true;
    if (found->second > 1) {
        --found->second;
        return true;
    }
    if (!SFS_UnmountArchive(archivePath.c_str(), SfsFolderOf(archivePath).c_str())) return false;
    paths_.erase(found);
    return true;
}

