#pragma once
// The process-wide manager of the POI overmaps' extra information: it mounts the overmap
// archives and reads their files, resolves numbered texts in the interface language, fills
// the POI information dialog's list and pages, and names the route storage of the first
// active overmap that brings routes.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/routing/plan/Forward.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/strings/CGUIString.h"
#include "foundation/xml/Forward.h"
#include "search/overmap/Forward.h"
#include "search/overmap/PoiOvermapFiles.h"

class SfsArchiveMount;
class SfsHandle;

class ExtPoiManager final : public IPoiOvermapFiles {
public:
    // Created on the first call.
    static ExtPoiManager* GetInstance();
    // At shut-down; the next GetInstance creates a new one.
    static void DestroyInstance();

    ExtPoiManager();
    // Releases the header pictures it registered and unloads every overmap.
    ~ExtPoiManager() override;
    ExtPoiManager(const ExtPoiManager&) = delete;
    ExtPoiManager& operator=(const ExtPoiManager&) = delete;

    // The interface language comes through the link's AddressRecordLink face, the overmaps
    // and route storages through its ExtPoiCoreLink face.
    void SetCoreLink(quor::IntfPtr<IRariDidCoreLink> link) { link_ = std::move(link); }

    // IPoiOvermapFiles; one file is open at a time.
    [[nodiscard]] bool MountEntryArchive(const std::wstring& archivePath, PoiOvermapDocuments& entry) override;
    void UnmountEntryArchive(PoiOvermapDocuments& entry) override;
    int64_t OpenEntryFile(const std::wstring& fileName, const PoiOvermapDocuments& entry) override;
    [[nodiscard]] bool ReadAt(void* buffer, uint32_t length, uint32_t offset) override;
    bool CloseFile() override;
    std::wstring GetLocalisedText(int32_t language, int32_t n) override;

    // Makes the archive's documents current, loading them on first use.
    [[nodiscard]] bool SelectEntry(const std::wstring& archivePath);
    // One entry per titled page of the POI, from page 1 to the first without title.
    [[nodiscard]] bool FillPoiInfoList(const std::wstring& archivePath, int32_t poi, PoiInfoList& list);
    // In the data document's default language when it does not offer the language.
    void BuildPages(int32_t poi, int32_t language, PoiInfoPageList& pages);
    [[nodiscard]] bool SelectAndBuildPages(const std::wstring& archivePath, int32_t poi, PoiInfoPageList& pages);
    [[nodiscard]] bool GetPoiRouteFiles(const std::wstring& archivePath, int32_t poi, std::vector<std::wstring>& out);
    // The route storage of the first active overmap of type 2 or 3; empty without one.
    IRouteStoragePtr GetTargetListSource();

    PoiOvermapInfo& Info() { return *info_; }
    PoiInfoPageBuilder& PageBuilder() { return *pageBuilder_; }
    int32_t GetHeadImageId() const { return headImageId_; }
    const CGUIString& GetHeadTitle() const { return headTitle_; }

private:
    int32_t CurrentLanguage() const;
    // The header picture of the current overmap, registered as a GUI image; 0 without one.
    int32_t RegisterHeadImage(XmlDocument* info, const std::wstring& directory);

    int32_t headImageId_ = 0;
    CGUIString pageText_;
    CGUIString headTitle_;
    std::unique_ptr<SfsArchiveMount> mount_;
    std::unique_ptr<SfsHandle> file_;
    std::unique_ptr<PoiOvermapInfo> info_;
    std::unique_ptr<PoiInfoPageBuilder> pageBuilder_;
    // The pictures whose images this manager registered, released when it goes.
    std::set<std::wstring> registeredImages_;
    quor::IntfPtr<IRariDidCoreLink> link_;
};
