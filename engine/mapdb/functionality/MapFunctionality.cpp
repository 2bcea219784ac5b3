/*
 * Opens and closes the map of the navigation core and manages the POI overmaps laid over it.
 * SelectMap finds the map in the server's list, closes the open one, has the server open the new
 * one and then updates the paths, the core and the listeners; CloseMap runs the way back. The
 * address database exists between OnCoreOpened and OnCoreClosed and decides whether a map counts
 * as open. Overmaps are found on disk by GetPoiOvermaps, and activating one enters it in both the
 * address database and the category table, which are tied together by the data key.
 */
#include "engine/mapdb/functionality/MapFunctionality.h"

#include <cwctype>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/functionality/FileDataKey.h"
#include "engine/mapdb/functionality/IOnboardServer.h"
#include "engine/mapdb/functionality/MapAddressDatabase.h"
#include "engine/mapdb/functionality/MapVersion.h"
#include "engine/mapdb/functionality/PoiCategoryTable.h"
#include "engine/mapdb/functionality/MapCoreLink.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/files/SfsFile.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/files/File.h"

namespace {

constexpr uint32_t kDataKeyLimit = 2048;
constexpr int32_t kMaxOvermapType = 3;
// Maps imported after this version are "new" maps in the trace.
constexpr const wchar_t* kNewMapVersion = L"6.2.12";

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return true;
}

bool FileExists(const std::wstring& path) {
    platform::FindData found;
    return platform::FindHandle::First(path, &found) != nullptr;
}

}  // namespace

MapFunctionality::MapFunctionality(std::shared_ptr<MapCoreLink> core, uint32_t cacheKilobytes, const wchar_t* iniFile,
                                   const wchar_t* secondConfigFile)
    : core_(std::move(core)) {
    // The archive layer receives a raw pointer to this object, so the destructor has to replace it
    // before the members go.
    SFS_SetReadErrorCallback(&MapFunctionality::OnArchiveReadError, this);
    paths_ = std::make_unique<MapDataPaths>(iniFile, secondConfigFile);
    fileCache_ = FileCache::Create(cacheKilobytes);
    paths_->SetMode(0);
}

MapFunctionality::~MapFunctionality() {
    OnCoreClosed();
    // Read errors that arrive from now on find no listener to go to.
    SFS_SetReadErrorCallback(&MapFunctionality::OnArchiveReadError, nullptr);
    mapVersion_.clear();
    categories_.reset();
    paths_.reset();
    addressDb_.reset();
    // Released after the address database, which reads through this cache.
    fileCache_ = FileCachePtr();
}

int MapFunctionality::OnArchiveReadError(void* context, uint32_t code) {
    if (context != nullptr) static_cast<MapFunctionality*>(context)->readErrors_.Notify(code);
    return 0;
}

bool MapFunctionality::CoreOpen() const { return core_ && core_->IsCoreOpen(); }

void MapFunctionality::OnCoreOpened() {
    if (core_) addressDb_ = core_->CreateAddressDatabase(fileCache_);
}

// The address database is closed here as well because CloseMap returns at once when the core no
// longer reports itself open.
void MapFunctionality::OnCoreClosed() {
    if (addressDb_) addressDb_->CloseMap();
    CloseMap();
    addressDb_.reset();
}

// Appends to the list and returns its total size, including entries the caller had already put in;
// -1 without an open core or a server. Configured maps whose file is absent are left out.
int MapFunctionality::GetMapList(std::vector<std::wstring>& out) {
    if (!CoreOpen() || !core_->GetOnboardServer()) return -1;
    std::vector<std::wstring> configured;
    core_->GetOnboardServer()->GetMapList(configured, true);
    for (const std::wstring& path : configured) {
        if (FileExists(path)) out.push_back(path);
    }
    return static_cast<int>(out.size());
}

void MapFunctionality::GetCurrentMap(std::wstring& out) {
    // The paths object keeps the last map path after a close, so the open state is asked first.
    out = IsMapOpen(nullptr) ? std::wstring(paths_->GetMapPath()) : std::wstring();
}

bool MapFunctionality::IsMapVersionAbove(const std::wstring& version) { return IsVersionAbove(mapVersion_, version); }

// A null path asks whether any map is open; otherwise the path must also match the current one,
// ignoring case.
bool MapFunctionality::IsMapOpen(const wchar_t* mapPath) {
    if (!CoreOpen() || !addressDb_ || !addressDb_->IsMapOpen()) return false;
    if (!mapPath) return true;
    return SameIgnoringCase(mapPath, paths_->GetMapPath());
}

// Returns 0 when the map is open afterwards or was already, 1 when it cannot be found or opened,
// and 2 when the handler refuses; a null handler counts as a refusal.
int MapFunctionality::SelectMap(const wchar_t* mapPath, SelectHandler* handler) {
    if (mapPath && IsMapOpen(mapPath)) return 0;
    if (!CoreOpen() || !mapPath) return 1;
    IOnboardServer* server = core_->GetOnboardServer();
    if (!server) return 1;
    std::vector<std::wstring> configured;
    server->GetMapList(configured, false);
    const std::wstring* found = nullptr;
    for (const std::wstring& path : configured) {
        if (SameIgnoringCase(path, mapPath)) {
            found = &path;
            break;
        }
    }
    if (!found || !FileExists(*found)) return 1;
    const std::wstring path = *found;
    // Closing precedes the handler's question, so a refusal or a failed open leaves the former map
    // closed.
    if (IsMapOpen(nullptr)) CloseMap();
    if (!handler || !handler->Allow(mapPath, 0)) return 2;
    if (!server->OpenMap(path.c_str())) return 1;
    (void)paths_->SetMapPath(path.c_str());
    core_->MapChanged();
    ReadMapVersion(path);
    return 0;
}

void MapFunctionality::ReadMapVersion(const std::wstring& mapPath) {
    {
        // The version text lies inside the map archive and is readable while this mount lives. The
        // block ends the mount before the listeners hear of the new map.
        SfsArchiveMount mount;
        if (mount.Mount(mapPath.c_str())) {
            ProfileGetStringEx(mapVersion_, L"MapImport", L"Version", MakeSiblingPath(mapPath, L"MapInfo.txt"), L"",
                               true);
        }
    }
    DebugTrace(L"Map Version: %ls", mapVersion_.c_str());
    DebugTrace(IsMapVersionAbove(kNewMapVersion) ? L" (new map)\n" : L" (old map)\n");
    mapChanged_.Notify(mapPath.c_str());
}

// The core is told first so that its components pause, then the listeners; only after that do the
// address database and the server let go of the map.
void MapFunctionality::CloseMap() {
    if (!CoreOpen()) return;
    core_->MapAboutToChange();
    mapClosed_.Notify(nullptr);
    mapVersion_.clear();
    if (addressDb_) addressDb_->CloseMap();
    if (IOnboardServer* server = core_->GetOnboardServer()) (void)server->CloseMap();
}

// Looks for archives named like their folder, such as "poi\fuel\fuel.ovm", and appends an entry
// for each one that yields a data key. The result is the size of the whole list, or -1 without a
// core.
int MapFunctionality::GetPoiOvermaps(std::vector<PoiOvermapEntryPtr>& out, const wchar_t* folder) {
    if (!core_) return -1;
    std::wstring poiFolder;
    if (folder) {
        poiFolder = folder;
        if (!poiFolder.empty() && (poiFolder.back() == L'/' || poiFolder.back() == L'\\')) poiFolder.pop_back();
    } else {
        poiFolder = core_->GetDataPath() + L"poi";
    }
    platform::FindData found;
    auto walk = platform::FindHandle::First(poiFolder + L"\\*", &found);
    if (walk) {
        do {
            if (!found.isDirectory) continue;
            const std::wstring archive = poiFolder + L"\\" + found.name + L"\\" + found.name + L".ovm";
            SfsArchiveMount mount;
            if (!mount.Mount(archive.c_str())) continue;
            int32_t type = ProfileGetIntEx(L"General", L"POIOvermapType", MakeSiblingPath(archive, L"MapInfo.txt"),
                                           0, true);
            // Types outside 0 to 3 are treated as 0, the value also used when the entry is absent.
            if (type < 0 || type > kMaxOvermapType) type = 0;
            std::vector<std::wstring> names;
            (void)ListArchiveFileNames(archive.c_str(), names);
            uint32_t dataKey = 0;
            for (const std::wstring& name : names) {
                // The first ".dat" name with at least one character before the extension decides
                // the key. If that file cannot be opened, the key stays 0 and the overmap is not
                // listed.
                if (name.size() > 4 && HasSuffix(name, L".dat")) {
                    SfsFile file;
                    if (file.Open(MakeSiblingPath(archive, name), kSelRead, kSelShareRead, kSelOpenExisting,
                                  kSelRandomAccess)) {
                        dataKey = FileDataKey(file, kDataKeyLimit);
                        (void)file.Close();
                    }
                    break;
                }
            }
            (void)mount.UnmountAll();
            if (dataKey != 0) out.push_back(std::make_shared<PoiOvermapEntry>(archive, dataKey, type));
        } while (walk->Next(&found));
    }
    return static_cast<int>(out.size());
}

// Creates the table on first use; null while there is no core to create it.
PoiCategoryTable* MapFunctionality::GetPoiCategories() {
    if (!categories_ && core_) categories_ = core_->CreatePoiCategoryTable();
    return categories_.get();
}

bool MapFunctionality::ActivatePoiOvermap(PoiOvermapEntryPtr entry, OvermapHandler* handler) {
    PoiCategoryTable* table = GetPoiCategories();
    if (!addressDb_ || !entry || !table || !handler || !handler->Allow(entry)) return false;
    // The key comes from file contents, so a copy of an active overmap under another path is
    // refused too.
    if (table->FindOvermap(entry->GetDataKey())) return false;
    // Opening the overmap's element store publishes its own coordinate mode.
    const int32_t mode = MapDatabase::GetCoordinateMode();
    entry->SetOvermapId(addressDb_->AddOvermap(entry->GetPath().c_str()));
    // The entry stores the returned id even on failure, but enters the table only with a valid
    // one, so the table and the address database agree.
    if (entry->OvermapId() != MapAddressDatabase::kNoOvermap) table->AddOvermap(entry);
    if (MapDatabase::GetCoordinateMode() != mode) MapDatabase::SetCoordinateMode(mode);
    return entry->OvermapId() != MapAddressDatabase::kNoOvermap;
}

int MapFunctionality::ActivatePoiOvermaps(const std::vector<PoiOvermapEntryPtr>& entries, OvermapHandler* handler) {
    int count = 0;
    for (const PoiOvermapEntryPtr& entry : entries) count += ActivatePoiOvermap(entry, handler) ? 1 : 0;
    return count;
}

// True means the entry was processed, not that it had been active. Resetting the id last leaves it
// intact while the table removes the entry.
bool MapFunctionality::DeactivatePoiOvermap(PoiOvermapEntryPtr entry) {
    if (!addressDb_ || !entry) return false;
    addressDb_->RemoveOvermap(entry->GetPath().c_str());
    if (PoiCategoryTable* table = GetPoiCategories()) table->RemoveOvermap(entry);
    entry->SetOvermapId(MapAddressDatabase::kNoOvermap);
    return true;
}

int MapFunctionality::DeactivatePoiOvermaps(const std::vector<PoiOvermapEntryPtr>& entries) {
    int count = 0;
    for (const PoiOvermapEntryPtr& entry : entries) count += DeactivatePoiOvermap(entry) ? 1 : 0;
    return count;
}

// Replaces the list's contents, unlike GetPoiOvermaps. The list holds its own shared pointers, so
// it can be handed to DeactivatePoiOvermaps while the table shrinks.
int MapFunctionality::GetActivePoiOvermaps(std::vector<PoiOvermapEntryPtr>& out) {
    out.clear();
    if (PoiCategoryTable* table = GetPoiCategories()) {
        for (const auto& [key, entry] : table->Overmaps()) {
            if (key != 0 && entry) out.push_back(entry);
        }
    }
    return static_cast<int>(out.size());
}

void MapFunctionality::GetPoiOvermapOfResult(PoiOvermapEntryPtr& out, PoiResultInfoPtr result) {
    out = nullptr;
    PoiCategoryTable* table = GetPoiCategories();
    if (table == nullptr || result == nullptr) return;
    uint32_t key = 0;
    // Categories and single POIs carry the data key in different fields. Other kinds, and a key of
    // 0, leave the result null.
    switch (result->GetKind()) {
        case PoiResultInfo::kPoiCategory:
        case PoiResultInfo::kPoiSubcategory:
            key = result->GetCategoryOvermapKey();
            break;
        case PoiResultInfo::kPoi:
            key = result->GetOvermapDataKey();
            break;
        default:
            return;
    }
    if (key != 0) out = table->FindOvermap(key);
}

int MapFunctionality::GetCoordinateMode() { return MapDatabase::GetCoordinateMode(); }

// Each step from core to server, engine and database may yield nothing; a default rectangle is
// returned then.
GeoRect MapFunctionality::GetMapBounds() {
    if (!CoreOpen()) return GeoRect{};
    IOnboardServer* server = core_->GetOnboardServer();
    const RetrievalEnginePtr engine = server != nullptr ? server->GetRetrievalEngine() : RetrievalEnginePtr();
    const MapDatabasePtr database = engine ? engine->GetMapDatabase() : MapDatabasePtr();
    return database ? database->GetBounds() : GeoRect{};
}
