// Route files of a plan: one target per line in a target storage file, with the plan's
// description in the storage's side text file.
#include "engine/routing/plan/RouteFileNames.h"
#include "engine/routing/plan/RouteManagerImpl.h"
#include "engine/routing/plan/RoutePlanCoreLink.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetIterator.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/paths/CreateDirectoryPath.h"
#include "foundation/sfs/SfsArchive.h"

namespace {

constexpr int kUnfilteredLevel = 1;

// The route file in a folder, which is created when missing; empty when it cannot be.
std::wstring FolderFilePath(const wchar_t* folder, const wchar_t* name) {
    const std::wstring created = CreateDirectoryPath(folder);
    return created.empty() ? created : created + RouteFileName(name);
}

// The entry of a route file in an archive lies beside the archive's own path.
std::wstring ArchiveEntryPath(const std::wstring& archive, const wchar_t* name) {
    const size_t slash = archive.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : archive.substr(0, slash)) + L"\\" + name;
}

}  // namespace

bool RouteManagerImpl::SaveToFile(const wchar_t* folder, const wchar_t* name) {
    if (!IsCoreOpen() || folder == nullptr || name == nullptr) return false;
    // The name comes from the user: it must not reach outside the folder.
    if (!IsPlainRouteName(name)) return false;
    RoutePlanCoreLink* link = Link();
    if (link == nullptr) return false;
    const std::wstring path = FolderFilePath(folder, name);
    if (path.empty()) return false;
    RecursiveLockGuard guard(lock_);
    const ITargetStoragePtr storage = link->CreateTargetStorage(path.c_str(), nullptr);
    if (!storage) return false;
    for (const ITargetPtr& stop : stops_) {
        if (!storage->Insert(stop, ITargetStorage::kAppend, ITargetStorage::kAllowDuplicate)) return false;
    }
    // An empty plan leaves the storage saved, so nothing is written.
    if (!storage->Save(false)) return false;
    modified_ = false;
    return true;
}

int RouteManagerImpl::LoadFromFile(const wchar_t* folderOrArchive, const wchar_t* name, ITargetPtr* invalidTarget) {
    if (!IsCoreOpen() || folderOrArchive == nullptr || name == nullptr) return 0;
    RecursiveLockGuard guard(lock_);
    Clear();
    RoutePlanCoreLink* link = Link();
    if (link == nullptr) return 0;
    const bool inArchive = SFS_IsArchive(folderOrArchive);
    const std::wstring path =
        inArchive ? ArchiveEntryPath(folderOrArchive, name) : FolderFilePath(folderOrArchive, name);
    const ITargetStoragePtr storage =
        link->CreateTargetStorage(path.c_str(), inArchive ? folderOrArchive : nullptr);
    if (storage && storage->Load(&description_)) {
        const ITargetIteratorPtr entries = storage->CreateIterator(nullptr, false, kUnfilteredLevel, nullptr);
        for (bool more = entries && entries->IsValid(); more; more = entries->Next()) {
            const ITargetPtr& target = *entries->GetCurrent();
            if (!target || !target->IsValid()) {
                if (invalidTarget != nullptr) *invalidTarget = target;
                Clear();
                break;
            }
            stops_.push_back(target);
        }
    }
    modified_ = false;
    return static_cast<int>(stops_.size());
}
