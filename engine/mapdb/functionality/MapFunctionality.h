#pragma once
// Maps as a whole for the application: the configured maps that exist, selecting and
// closing one, its version, and the POI overmaps that add points of interest to it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/mapdb/functionality/MapDataPaths.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"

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
    using MapClosedListener = std::function<void()>;
    using MapChangedListener = std::function<void(const std::wstring& mapPath)>;

    MapFunctionality(std::shared_ptr<MapCoreLink> core, const wchar_t* iniFile, const wchar_t* secondConfigFile);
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

    void OnCoreOpened();
    void OnCoreClosed();

    void AddMapClosedListener(MapClosedListener listener);
    void AddMapChangedListener(MapChangedListener listener);
    MapDataPaths& DataPaths() { return *paths_; }

private:
    bool CoreOpen() const;
    void ReadMapVersion(const std::wstring& mapPath);
    PoiCategoryTable* GetPoiCategories();

    std::mutex listenerLock_;
    std::vector<MapClosedListener> mapClosed_;
    std::vector<MapChangedListener> mapChanged_;
    std::shared_ptr<MapCoreLink> core_;
    std::shared_ptr<MapAddressDatabase> addressDb_;
    std::unique_ptr<MapDataPaths> paths_;
    std::shared_ptr<PoiCategoryTable> categories_;
    std::wstring mapVersion_;
};
