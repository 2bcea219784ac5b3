#pragma once
// Maps as a whole for the application: the configured maps that exist, selecting and
// closing one, its version and bounds, and the POI overmaps that add points of interest to
// it. While it exists it also passes read errors of mounted archives on to its listeners.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "foundation/components/LockedListenerList.h"
#include "engine/mapdb/functionality/MapDataPaths.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/mapdb/functionality/PoiResultInfo.h"
#include "foundation/geo/GeoRect.h"

class MapCoreLink;
class MapAddressDatabase;
class PoiCategoryTable;

class MapFunctionality {
public:
    // Asked before a map is opened (path, 0) or an overmap activated; only true goes on.
    class SelectHandler {
    public:
        virtual ~SelectHandler() = default;
        virtual bool Allow(const wchar_t* mapPath, int reserved) = 0;
    };
    class OvermapHandler {
    public:
        virtual ~OvermapHandler() = default;
        virtual bool Allow(const PoiOvermapEntryPtr& entry) = 0;
    };
    // Map closed: no argument. Map changed: the new map's path. Archive read error: the
    // archive layer's code (file offset * 4 + reason). The second and fourth lists carry
    // what the components that register with them settle.
    using MapClosedListeners = LockedListenerList<std::nullptr_t>;
    using MapChangedListeners = LockedListenerList<const wchar_t*>;
    using ReadErrorListeners = LockedListenerList<uint32_t>;
    using OtherListeners = LockedListenerList<const void*>;

    // cacheKilobytes: the budget of the file cache that the address database reads through.
    MapFunctionality(std::shared_ptr<MapCoreLink> core, uint32_t cacheKilobytes, const wchar_t* iniFile,
                     const wchar_t* secondConfigFile);
    virtual ~MapFunctionality();
    MapFunctionality(const MapFunctionality&) = delete;
    MapFunctionality& operator=(const MapFunctionality&) = delete;

    virtual int GetMapList(std::vector<std::wstring>& out);
    virtual void GetCurrentMap(std::wstring& out);
    virtual void GetMapVersion(std::wstring& out) { out = mapVersion_; }
    virtual bool IsMapVersionAbove(const std::wstring& version);
    // 0 selected, 1 not possible, 2 refused by the handler.
    virtual int SelectMap(const wchar_t* mapPath, SelectHandler* handler);
    virtual bool IsMapOpen(const wchar_t* mapPath);
    virtual void CloseMap();
    // -1 without core link; otherwise the number of overmaps found in the folder (the
    // application's "poi" folder for null).
    virtual int GetPoiOvermaps(std::vector<PoiOvermapEntryPtr>& out, const wchar_t* folder);
    virtual bool ActivatePoiOvermap(PoiOvermapEntryPtr entry, OvermapHandler* handler);
    virtual int ActivatePoiOvermaps(const std::vector<PoiOvermapEntryPtr>& entries, OvermapHandler* handler);
    virtual bool DeactivatePoiOvermap(PoiOvermapEntryPtr entry);
    virtual int DeactivatePoiOvermaps(const std::vector<PoiOvermapEntryPtr>& entries);
    virtual int GetActivePoiOvermaps(std::vector<PoiOvermapEntryPtr>& out);
    // The active overmap that a POI, POI category or subcategory result comes from; null
    // for other results and for overmaps that are not active.
    virtual void GetPoiOvermapOfResult(PoiOvermapEntryPtr& out, PoiResultInfoPtr result);
    // The coordinate mode published by the element store opened last (1: all longitudes
    // negative).
    virtual int GetCoordinateMode();
    // The open map's bounds in degrees; zeros with a closed core or without a map database.
    virtual GeoRect GetMapBounds();

    void OnCoreOpened();
    void OnCoreClosed();
    // The POI category table, created through the core on first use; null without a core.
    PoiCategoryTable* GetPoiCategories();

    MapClosedListeners& GetMapClosedListeners() { return mapClosed_; }
    OtherListeners& GetSecondListeners() { return second_; }
    MapChangedListeners& GetMapChangedListeners() { return mapChanged_; }
    OtherListeners& GetFourthListeners() { return fourth_; }
    ReadErrorListeners& GetReadErrorListeners() { return readErrors_; }
    MapDataPaths& DataPaths() { return *paths_; }
    const FileCachePtr& GetFileCache() const { return fileCache_; }

private:
    static int OnArchiveReadError(void* context, uint32_t code);
    bool CoreOpen() const;
    void ReadMapVersion(const std::wstring& mapPath);

    MapClosedListeners mapClosed_;
    OtherListeners second_;
    MapChangedListeners mapChanged_;
    OtherListeners fourth_;
    ReadErrorListeners readErrors_;
    std::shared_ptr<MapCoreLink> core_;
    FileCachePtr fileCache_;
    std::shared_ptr<MapAddressDatabase> addressDb_;
    std::unique_ptr<MapDataPaths> paths_;
    std::shared_ptr<PoiCategoryTable> categories_;
    std::wstring mapVersion_;
};
