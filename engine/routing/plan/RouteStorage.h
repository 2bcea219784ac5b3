#pragma once
// The catalogue of saved routes: the route files of one folder, or the route entries of
// one archive (read-only). Lists them by file name, loads one into a new plan, saves a
// plan under a name, deletes and renames them. The list is scanned on the first listing
// after a change.
#include <string>
#include <vector>

#include "engine/routing/plan/IRouteStorage.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/threads/RecursiveLock.h"

class RouteStorage final : public IRouteStorage, public RariDidComponent {
public:
    // A folder is created when missing; an archive path makes the catalogue read-only.
    RouteStorage(const wchar_t* path, const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    // A new catalogue behind a counted handle; empty when memory runs out.
    static IRouteStoragePtr Create(const wchar_t* path, const quor::IntfPtr<IRariDidCoreLink>& coreLink);

    int GetCount() override;
    IRouteFileIteratorPtr CreateIterator(const std::wstring* filter, int level) override;
    IRouteManagerPtr LoadRoute(unsigned index, ITargetPtr* invalidTarget) override;
    [[nodiscard]] bool SaveRoute(IRouteManagerPtr plan, const wchar_t* name, bool overwrite) override;
    [[nodiscard]] bool DeleteRoute(unsigned index) override;
    [[nodiscard]] bool RenameRoute(unsigned index, const wchar_t* newName, bool overwrite) override;
    const wchar_t* GetName(unsigned index) override;

private:
    void ScanIfNeeded();
    void ScanArchive();
    void ScanFolder();
    void MarkForRescan();
    // The stored file name at the index; false when there is none.
    bool NameAt(unsigned index, std::wstring* name);
    // Files are changed only in a folder that exists.
    bool IsWritable() const { return !inArchive_ && !folder_.empty(); }

    std::vector<std::wstring> names_;
    bool inArchive_ = false;
    bool scanned_ = false;
    RecursiveLock lock_;
    std::wstring folder_;
    std::wstring scratchName_;
};
