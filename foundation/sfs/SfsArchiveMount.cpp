#include "foundation/sfs/SfsArchiveMount.h"

#include <vector>

#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveRegistry.h"
#include "foundation/sfs/SfsPath.h"
#include "platform/files/File.h"

SfsArchiveMount::SfsArchiveMount(const wchar_t* archivePath) { Mount(archivePath); }

SfsArchiveMount::~SfsArchiveMount() { UnmountAll(); }

bool SfsArchiveMount::Mount(const wchar_t* archivePath) {
    SfsArchiveRegistry* registry = SfsArchiveRegistry::Instance();
    if (!registry || !archivePath) return false;
    const std::wstring path(archivePath);
    const std::wstring folder = SfsFolderOf(path);
    // A path the set holds already is counted once.
    if (archives_.count(path) == 0) registry->Add(path);
    // Other readers of the archive file are welcome; buffered reads, as every mount of
    // the program.
    if (!SFS_Mount(archivePath, folder.c_str(), platform::kGenericRead, platform::kShareRead, kSfsReadBuffered)) {
        // Nothing of the path is mounted now, not even what an earlier mount left (the
        // file system drops that when the path names another file): not counted.
        registry->Remove(path);
        return false;
    }
    archives_.insert(path);
    directory_ = folder;
    return true;
}

bool SfsArchiveMount::UnmountAll() {
    SfsArchiveRegistry* registry = SfsArchiveRegistry::Instance();
    std::vector<std::wstring> done;
    for (const std::wstring& archive : archives_) {
        // Without a registry the file system is shut down and nothing is mounted.
        if (!registry || registry->UnmountArchive(archive)) done.push_back(archive);
    }
    const bool all = done.size() == archives_.size();
    for (const std::wstring& archive : done) archives_.erase(archive);
    return all;
}

std::set<std::wstring> SfsArchiveMount::Folders() const {
    std::set<std::wstring> folders;
    for (const std::wstring& archive : archives_) folders.insert(SfsFolderOf(archive));
    return folders;
}

bool SfsArchiveMount::IsMounted(const std::wstring& name) const {
    const SfsArchiveRegistry* registry = SfsArchiveRegistry::Instance();
    if (!registry) return false;
    if (name.empty()) return !archives_.empty();
    return !registry->IsEmpty() && registry->Contains(name);
}
