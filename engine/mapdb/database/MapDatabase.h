#pragma once
// One opened map: its element store, names file, information record and optional files,
// answering element, area and attribute queries under a reader/writer lock. Queries take
// the lock shared, Open and Close exclusively; the direct operations (used by element
// objects, iterators and the address database while the map stays open) take none.
// Listeners hear of every successful Open and of every Close, after the lock is released.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/adas/Forward.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/database/Forward.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "engine/mapdb/elements/ElementType.h"
#include "engine/mapdb/fileset/Forward.h"
#include "engine/mapdb/mapinfo/MapInfoRecord.h"
#include "engine/mapdb/overlay/Forward.h"
#include "foundation/components/ListenerList.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/threads/ReadWriteLock.h"
#include "foundation/threads/RecursiveLock.h"

class IErrorInfo;
struct AlongRouteHit;
class LaneConnectivityRecordPtr;
class NameFile;
class SfsArchiveMount;
struct HouseNumberRecord;

class MapDatabase {
public:
    using Listeners = EventListenerList<MapDatabase*>;
    using Listener = Listeners::Delegate;

    static constexpr const wchar_t* kVersion = L"6.3.8";
    // Error codes of component 11.
    static constexpr int kMountFailed = 2;
    static constexpr int kNoLevel = 3;
    static constexpr int kNoSignposts = 20;
    static constexpr int kNoLaneConnectivity = 29;
    static constexpr int kNoTimeZones = 31;
    static constexpr int kNoJunctionViews = 41;

    explicit MapDatabase(const FileCachePtr& cache);
    ~MapDatabase();
    MapDatabase(const MapDatabase&) = delete;
    MapDatabase& operator=(const MapDatabase&) = delete;

    // Opening and map-wide queries.
    // levelFilePath: a level file, or a ".map"/".ovm" archive that holds one; profileKind
    // selects the level file's section.
    [[nodiscard]] bool Open(const wchar_t* levelFilePath, int profileKind);
    bool IsOpen();
    void Close();
    // Degrees; all zeros while closed.
    GeoRect GetBounds();
    FileCachePtr GetFileCache();
    uint32_t GetFileMask() const { return fileMask_; }
    // The stored record while open (or for a null path); else read from the "MapInfo.txt"
    // beside mapPath.
    MapInfoRecord GetMapInfo(const wchar_t* mapPath);
    std::wstring GetTypeName(int typeCode);

    // Areas.
    std::vector<AreaId> GetAreasOfType(AreaId id, int type);
    std::wstring GetAreaName(AreaId id);
    GeoRect GetAreaRect(AreaId id);
    int GetRelatedAreas(AreaId id, std::vector<AreaId>& out);
    int GetAreaType(AreaId id);
    uint16_t GetStateNumber(AreaId id);

    // Elements. Codes compare as unsigned 16-bit values against the signed limits:
    // codeFrom >= codeTo takes every code, a codeFrom with bit 0x800 (not -1) names only
    // the overlay's maps, else codeFrom <= code < codeTo.
    IShapeIteratorPtr GetShapes(const GeoRect& rect, int32_t codeFrom, int32_t codeTo);
    IElementIteratorPtr GetElements(const GeoRect& rect, int32_t codeFrom, int32_t codeTo);
    [[nodiscard]] bool GetJunctionViews(int32_t elementId, std::vector<JunctionViewEntry>& out);
    // Asks the overlay for its own ids; null for 0 and -1.
    IMapElementPtr GetElement(int32_t elementId);

    // Searches (no lock; the map must be open).
    void CollectAreaTypeCodes(IntKeyMap& out, AreaId area);
    // False for the all-zero rectangle.
    [[nodiscard]] bool CollectTypeCodesInRect(IntKeyMap& out, const GeoRect& r);
    [[nodiscard]] bool CollectTypeCodesByPostalCode(IntKeyMap& out, const GeoRect& r, const wchar_t* postalCode);
    // The named element nearest p among those whose boxes hold p; 0 for none.
    int FindElementAt(const GeoPoint& p);
    // Elements of wantedCodes within widthMetres of the polylines; sideFilter 0 left, 1
    // right, 2 both.
    [[nodiscard]] bool FindAlongRoute(const std::vector<std::vector<GeoPoint>>& polylines, int widthMetres,
                                      int sideFilter, const IntKeyMap& wantedCodes, std::vector<AlongRouteHit>& out);

    // Version and the calling thread's error record.
    static const wchar_t* GetVersion() { return kVersion; }
    static const IErrorInfo* GetErrorInfo();

    // Direct operations (no lock).
    [[nodiscard]] bool OpenMapFile(const wchar_t* mapPath, int ridCache, int datCache, bool skipChecks,
                                   const wchar_t* originalPath);
    AreaId GetElementAreaId(int32_t elementId);
    AreaId GetElementAreaId(int32_t elementId, const ElementType& type);
    [[nodiscard]] bool GetElementPostalCode(int32_t elementId, const ElementType& type, std::wstring& out);
    int GetMaxCookieIndex();
    [[nodiscard]] bool GetEntryPoints(int32_t elementId, std::vector<std::pair<int32_t, int32_t>>& out);
    [[nodiscard]] bool GetHouseNumbers(int32_t elementId, HouseNumberRecord& out, uint32_t maxSpan);
    [[nodiscard]] bool GetSignposts(int32_t elementId, std::list<SignpostEntry>& out);
    [[nodiscard]] bool GetLaneConnectivity(int32_t elementId, std::vector<LaneConnectivityRecordPtr>& out);
    [[nodiscard]] bool GetTimeZoneInfo(int32_t id, TimeZoneInfoPtr& out);
    uint16_t GetCountryCode(int32_t elementId);
    uint16_t GetElementStateNumber(int32_t elementId);
    // A counted view over an owning duplicate of the element's shape.
    IMapShapePtr GetShape(int32_t elementId);
    // The element's attribute record; flags -1 and every other field 0 when the store has none.
    ElementType ReadElementType(int32_t elementId);
    GeoRect GetBoundsUnlocked() const;
    IMapElementPtr GetElementUnlocked(int32_t elementId);

    // The element's driver-assistance record with its traffic signs; null without a record.
    AdasInfoPtr GetAdasInfo(int32_t elementId);
    // Null without a record; without the descriptions file also error 21.
    PoiDescriptionPtr GetPoiDescription(int32_t poiId);
    static constexpr int kNoPoiDescriptions = 21;

    // The address database's overlay of additional maps (null removes it).
    void SetOverlay(IMapOverlay* overlay);
    IMapOverlay* GetOverlay() const { return overlay_; }

    // The listeners; the database owns the delegates.
    bool AddOpenedListener(std::unique_ptr<Listener> listener);
    bool AddClosedListener(std::unique_ptr<Listener> listener);
    void RemoveOpenedListener(const Listener& listener);
    void RemoveClosedListener(const Listener& listener);

    NameFile& GetNames() { return *names_; }
    // The area trees of the open map, for readers of their raw records.
    const AreaDatabase& GetAreaDatabase() const;
    // Taken shared by element objects around their locked lookups.
    ReadWriteLock& GetLock() { return lock_; }
    ElementStore& GetElementStore() { return elementStore_; }
    bool HasAreaDatabase() const { return hasAreaDatabase_; }
    const std::wstring& GetBasePath() const { return basePath_; }
    int32_t GetStoreWord() const { return storeWord_; }

    // The coordinate mode of the element store opened last by any database.
    static int32_t GetCoordinateMode();
    // Puts back a mode that opening another map's element store replaced.
    static void SetCoordinateMode(int32_t mode);

private:
    void CloseMap();
    // Closes every reader, unmounts and resets the information record.
    void ReleaseMap();
    void ResetMapInfo();
    bool OverlayActive() const;
    void Notify(Listeners& list);

    ReadWriteLock lock_;
    quor::RefCntPtr<SfsArchiveMount> archiveMount_;
    FileCachePtr fileCache_;
    std::unique_ptr<NameFile> names_;
    std::unique_ptr<MapFileSet> fileSet_;
    uint32_t fileMask_ = 0;
    MapInfoRecord mapInfo_;
    IMapOverlay* overlay_ = nullptr;
    std::wstring basePath_;
    bool hasAreaDatabase_ = false;
    GeoRectMicro bounds_;
    int32_t storeWord_ = 0;
    ElementStore elementStore_;
    RecursiveLock listenersLock_;
    Listeners opened_;
    Listeners closed_;
};
