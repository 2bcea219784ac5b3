/*
 * Gives the GUI the contents of POI overmap archives: page lists, built pages, localised texts,
 * route files and a route storage. Public requests for one archive go through SelectEntry first,
 * since the texts and pages are then read from the current entry of info_. All entry files are
 * read through the single handle file_, so one must be closed before the next is opened. The
 * interface language and the active overmaps come from the core link.
 */
#include "search/overmap/ExtPoiManager.h"

#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "foundation/files/SfsHandle.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "search/address/AddressRecordLink.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "search/address/CoreAddressRecords.h"
#include "search/overmap/ExtPoiCoreLink.h"
#include "search/overmap/LocalisedTextFile.h"
#include "search/overmap/PoiInfoList.h"
#include "search/overmap/PoiInfoPage.h"
#include "search/overmap/PoiInfoPageBuilder.h"
#include "search/overmap/PoiOvermapDocuments.h"
#include "search/overmap/PoiOvermapInfo.h"
#include "search/overmap/PoiOvermapKeys.h"

namespace {

SfsModuleInit s_extPoiManagerSfs;

ExtPoiManager* s_instance = nullptr;

// Overmaps of these types bring stored routes.
constexpr int32_t kRouteOvermapTypes[] = {2, 3};

}  // namespace

// Made on first use; after DestroyInstance the next call makes a new manager, so callers must not
// keep the old pointer.
ExtPoiManager* ExtPoiManager::GetInstance() {
    if (!s_instance) s_instance = new ExtPoiManager;
    return s_instance;
}

void ExtPoiManager::DestroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

ExtPoiManager::ExtPoiManager()
    : mount_(std::make_unique<SfsArchiveMount>()),
      file_(SfsHandle::Create()),
      info_(std::make_unique<PoiOvermapInfo>(*this)),
      pageBuilder_(std::make_unique<PoiInfoPageBuilder>(*info_, *this)) {}

ExtPoiManager::~ExtPoiManager() {
    if (DynamicImageRegistry* images = DynamicImageRegistry::GetInstance()) {
        for (const std::wstring& path : registeredImages_) images->ReleaseDynamicImage(path);
    }
    // An open file would keep its archive mounted.
    file_->Close();
    // Taken down in reverse order of dependence: the page builder was given info_, and info_ was
    // given this manager, so the mounts go last.
    info_->UnloadAll();
    pageBuilder_.reset();
    info_.reset();
    registeredImages_.clear();
    mount_->UnmountAll();
}

bool ExtPoiManager::MountEntryArchive(const std::wstring& archivePath, PoiOvermapDocuments& entry) {
    // OpenEntryFile puts this folder before each file name; it is set even when mounting fails.
    entry.directory = GetDirectoryPart(archivePath);
    return entry.mount->Mount(archivePath.c_str());
}

void ExtPoiManager::UnmountEntryArchive(PoiOvermapDocuments& entry) { entry.mount->UnmountAll(); }

// Returns the size, or -1 on failure, with 0 for an empty file. The wide type keeps a size of
// 3000000000 positive. The file stays open for ReadAt, so the caller ends with CloseFile.
int64_t ExtPoiManager::OpenEntryFile(const std::wstring& fileName, const PoiOvermapDocuments& entry) {
    if (!file_->Open(entry.directory + L"\\" + fileName)) return -1;
    const uint32_t size = file_->GetSize();
    return size == kSfsSeekFailed ? -1 : static_cast<int64_t>(size);
}

bool ExtPoiManager::ReadAt(void* buffer, uint32_t length, uint32_t offset) {
    // Seek takes a signed offset, so 2147483648 would turn negative.
    if (!file_->IsOpen() || offset > static_cast<uint32_t>(INT32_MAX)) return false;
    if (file_->Seek(static_cast<int32_t>(offset)) != offset) return false;
    // A short read is a failure: asking for 100 bytes with 60 left gives false.
    return file_->Read(buffer, length) == length;
}

bool ExtPoiManager::CloseFile() {
    if (file_->IsOpen()) file_->Close();
    return true;
}

std::wstring ExtPoiManager::GetLocalisedText(int32_t language, int32_t n) {
    const PoiOvermapDocuments* entry = info_->GetCurrent();
    if (!entry) return std::wstring();
    const int64_t size = OpenEntryFile(localisedtexts::FileName(language), *entry);
    std::wstring text;
    // A missing or an empty file leaves the text empty, and the file is closed on either path.
    if (size > 0) {
        text = localisedtexts::ReadText(
            [this](void* buffer, uint32_t length, uint32_t offset) { return ReadAt(buffer, length, offset); },
            static_cast<uint64_t>(size), n);
    }
    CloseFile();
    return text;
}

// An entry that info_ already knows is made current and its general data read again; otherwise the
// archive is loaded. Callers use the current entry after true without testing it.
bool ExtPoiManager::SelectEntry(const std::wstring& archivePath) {
    if (PoiOvermapDocuments* documents = info_->Select(archivePath)) {
        return info_->MakeCurrent(documents) && info_->ReadGeneral();
    }
    return info_->Load(archivePath);
}

// Returns the image id, or 0 for no picture. Paths with an id are remembered because the
// destructor has to release them.
int32_t ExtPoiManager::RegisterHeadImage(XmlDocument* info, const std::wstring& directory) {
    std::wstring bitmap;
    // Only pictures of the overmap's own folder.
    if (!PoiOvermapInfo::GetValue(info, overmapkeys::kHeadBitmap, bitmap) || !IsSafeRelativePath(bitmap)) return 0;
    DynamicImageRegistry* images = DynamicImageRegistry::GetInstance();
    if (!images) return 0;
    const std::wstring path = directory + L"\\" + bitmap;
    const int32_t id = images->GetDynamicImageID(path);
    if (id != 0) registeredImages_.insert(path);
    return id;
}

bool ExtPoiManager::FillPoiInfoList(const std::wstring& archivePath, int32_t poi, PoiInfoList& list) {
    // Cleared before anything can fail, so a false return leaves no entries of an earlier POI.
    list.Clear();
    if (!SelectEntry(archivePath)) return false;
    XmlDocument* info = info_->GetDocument(PoiOvermapInfo::kInfoDocument);
    if (!info) return false;
    const int32_t headText = PoiOvermapInfo::GetHeadText(info);
    const int32_t language = CurrentLanguage();
    // A head text of -1 means that the overmap names none, which gives an empty title.
    headTitle_ = headText == -1 ? CGUIString() : WStringToGUIString(GetLocalisedText(language, headText));
    headImageId_ = RegisterHeadImage(info, info_->GetCurrent()->directory);
    for (int32_t page = 1;; ++page) {
        const std::wstring title = pageBuilder_->GetPageTitle(poi, page, language);
        // Pages count from 1 without gaps: with titles for 1, 2 and 4, the list ends after two
        // entries.
        if (title.empty()) break;
        pageText_ = WStringToGUIString(title);
        list.Append(PoiInfoListEntry{headImageId_, pageText_, headTitle_});
    }
    return true;
}

void ExtPoiManager::BuildPages(int32_t poi, int32_t language, PoiInfoPageList& pages) {
    // A language the overmap lacks is replaced by its default one. This reads the current entry,
    // so one must have been selected.
    if (!info_->HasLanguage(language)) language = info_->DataGeneral().defaultLanguage;
    pageBuilder_->BuildPages(poi, language, pages);
}

bool ExtPoiManager::SelectAndBuildPages(const std::wstring& archivePath, int32_t poi, PoiInfoPageList& pages) {
    const int32_t language = CurrentLanguage();
    // On failure pages is left as the caller passed it.
    if (!SelectEntry(archivePath)) return false;
    BuildPages(poi, language, pages);
    return true;
}

bool ExtPoiManager::GetPoiRouteFiles(const std::wstring& archivePath, int32_t poi, std::vector<std::wstring>& out) {
    if (!SelectEntry(archivePath)) return false;
    (void)pageBuilder_->GetRouteFiles(poi, out);
    // True says only that the overmap was selected; whether the POI has route files shows in out.
    return true;
}

IRouteStoragePtr ExtPoiManager::GetTargetListSource() {
    auto* core = dynamic_cast<ExtPoiCoreLink*>(link_.Get());
    MapFunctionality* maps = core ? core->GetOvermapFunctionality() : nullptr;
    if (!maps) return nullptr;
    std::vector<PoiOvermapEntryPtr> entries;
    maps->GetActivePoiOvermaps(entries);
    for (const PoiOvermapEntryPtr& entry : entries) {
        if (!entry) continue;
        for (const int32_t type : kRouteOvermapTypes) {
            // The order of the active overmaps decides, not that of the types: with types 1, 3, 2
            // the second entry is used. If no storage can be made for it, later entries are not
            // tried.
            if (entry->GetOvermapType() == type) return core->CreateRouteStorage(entry->GetPath().c_str());
        }
    }
    return nullptr;
}

int32_t ExtPoiManager::CurrentLanguage() const {
    auto* link = AddressRecordsOf(link_.Get());
    // Without a link the language is -1, which BuildPages replaces if the overmap does not list
    // it.
    return link ? link->GetCurrentLanguage() : -1;
}
