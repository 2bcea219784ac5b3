#include "engine/routing/plan/RouteStorage.h"

#include <algorithm>
#include <new>

#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/RouteFileIterator.h"
#include "engine/routing/plan/RouteFileNames.h"
#include "engine/routing/plan/RoutePlanCoreLink.h"
#include "foundation/paths/CreateDirectoryPath.h"
#include "foundation/paths/DirectoryWalker.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/files/File.h"

RouteStorage::RouteStorage(const wchar_t* path, const quor::IntfPtr<IRariDidCoreLink>& coreLink)
    : RariDidComponent(coreLink) {
    const std::wstring given = ToWideString(path);
    inArchive_ = !given.empty() && SFS_IsArchive(given.c_str());
    folder_ = inArchive_ ? given : CreateDirectoryPath(given);
}

IRouteStoragePtr RouteStorage::Create(const wchar_t* path, const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return quor::MakeIntfPtr<IRouteStorage>(quor::RefCntPtr<RouteStorage>(new (std::nothrow) RouteStorage(path, coreLink)));
}

// The flag is tested and set under the lock, so two first listings never scan twice into
// one list.
void RouteStorage::ScanIfNeeded() {
    RecursiveLockGuard guard(lock_);
    if (scanned_) return;
    scanned_ = true;
    names_.clear();
    if (folder_.empty()) return;
    if (inArchive_) {
        ScanArchive();
    } else {
        ScanFolder();
    }
    std::sort(names_.begin(), names_.end());
}

void RouteStorage::ScanArchive() {
    // The archive is mounted under the folder that holds it.
    if (folder_.find_last_of(L"\\/") == std::wstring::npos) return;
    SfsArchiveMount mount;
    if (!mount.Mount(folder_.c_str())) return;
    std::vector<std::wstring> entries;
    if (!ListArchiveFileNames(folder_.c_str(), entries)) return;
    for (std::wstring& entry : entries) {
        if (HasRouteFileExtension(entry)) names_.push_back(std::move(entry));
    }
}

void RouteStorage::ScanFolder() {
    const std::wstring root = folder_.size() > 1 ? folder_.substr(0, folder_.size() - 1) : folder_;
    for (DirectoryWalker walk(root, std::wstring(L"*") + kRouteFileExtension, false); walk.IsValid();) {
        if (!walk.Current().isDirectory) names_.push_back(walk.Current().name);
        if (!walk.Next()) break;
    }
}

void RouteStorage::MarkForRescan() {
    RecursiveLockGuard guard(lock_);
    scanned_ = false;
    names_.clear();
}

bool RouteStorage::NameAt(unsigned index, std::wstring* name) {
    RecursiveLockGuard guard(lock_);
    if (index >= names_.size()) return false;
    *name = names_[index];
    return true;
}

int RouteStorage::GetCount() {
    RecursiveLockGuard guard(lock_);
    ScanIfNeeded();
    return static_cast<int>(names_.size());
}

IRouteFileIteratorPtr RouteStorage::CreateIterator(const std::wstring* filter, int level) {
    quor::RefCntPtr<RouteFileIterator> iterator;
    {
        RecursiveLockGuard guard(lock_);
        ScanIfNeeded();
        if (names_.empty()) return IRouteFileIteratorPtr();
        iterator = quor::RefCntPtr<RouteFileIterator>(
            new (std::nothrow) RouteFileIterator(filter != nullptr ? filter->c_str() : L"", level, names_));
    }
    if (!iterator) return IRouteFileIteratorPtr();
    iterator->Rewind();
    return quor::MakeIntfPtr<IRouteFileIterator>(iterator);
}

IRouteManagerPtr RouteStorage::LoadRoute(unsigned index, ITargetPtr* invalidTarget) {
    std::wstring name;
    if (!IsCoreOpen() || !NameAt(index, &name)) return IRouteManagerPtr();
    RoutePlanCoreLink* link = dynamic_cast<RoutePlanCoreLink*>(CoreLink().Get());
    IRouteManagerPtr plan = link != nullptr ? link->CreateRouteManager() : IRouteManagerPtr();
    if (!plan || plan->LoadFromFile(folder_.c_str(), name.c_str(), invalidTarget) == 0) return IRouteManagerPtr();
    return plan;
}

bool RouteStorage::SaveRoute(IRouteManagerPtr plan, const wchar_t* name, bool overwrite) {
    // The name comes from the user: it must not reach outside the folder.
    if (!IsWritable() || !plan || !IsPlainRouteName(name)) return false;
    if (!overwrite && platform::FileExists(folder_ + RouteFileName(name))) return false;
    MarkForRescan();
    return plan->SaveToFile(folder_.c_str(), name);
}

bool RouteStorage::DeleteRoute(unsigned index) {
    std::wstring name;
    if (!IsWritable() || !NameAt(index, &name)) return false;
    const std::wstring path = folder_ + name;
    if (!platform::FileExists(path)) return false;
    MarkForRescan();
    return platform::DeleteFile(path);
}

bool RouteStorage::RenameRoute(unsigned index, const wchar_t* newName, bool overwrite) {
    std::wstring name;
    if (!IsWritable() || !IsPlainRouteName(newName) || !NameAt(index, &name)) return false;
    const std::wstring from = folder_ + name;
    const std::wstring to = folder_ + RouteFileName(newName);
    if (from == to || !platform::FileExists(from)) return false;
    // The platform's move replaces an existing file in one step.
    if (!overwrite && platform::FileExists(to)) return false;
    const bool moved = platform::MoveFile(from, to);
    if (moved) MarkForRescan();
    return moved;
}

const wchar_t* RouteStorage::GetName(unsigned index) {
    RecursiveLockGuard guard(lock_);
    if (index >= names_.size()) return nullptr;
    scratchName_ = StripExtension(names_[index]);
    return scratchName_.c_str();
}
