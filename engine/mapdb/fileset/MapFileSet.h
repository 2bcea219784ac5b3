#pragma once
// The optional data files of one map beside its element and name files: postal codes,
// entry points, house numbers, signposts, ADAS data and sign tables, POI descriptions,
// countries and federal states, lane connectivity, junction views, time zones, the
// element-type index and the area database. Open checks the map's information file,
// reports through the file mask which files are available, and the lookups answer from
// them.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/areas/IAreaNameFiles.h"
#include "engine/mapdb/elementtypes/ElementTypeIndex.h"
#include "engine/mapdb/fileset/JunctionViewEntry.h"
#include "engine/mapdb/housenumbers/DcrHouseNumbers.h"
#include "engine/mapdb/records/FsrFile.h"
#include "engine/mapdb/records/FsxFile.h"
#include "engine/mapdb/signs/AdasSignTables.h"
#include "foundation/pointers/RefCntPtr.h"

class SfsArchiveMount;
class LaneConnectivityRecordPtr;
struct HouseNumberRecord;
struct MapInfoRecord;

class MapFileSet : public IAreaNameFiles {
public:
    // Error codes of component 11.
    static constexpr int kNoPostalCodes = 12;
    static constexpr int kNoCookieCountries = 13;
    static constexpr int kNoEntryPoints = 18;
    static constexpr int kInvalidLaneRecord = 30;
    static constexpr int kOutOfMemory = 9000;

    explicit MapFileSet(const FileCachePtr& cache);
    ~MapFileSet() override;
    MapFileSet(const MapFileSet&) = delete;
    MapFileSet& operator=(const MapFileSet&) = delete;

    // basePath: the map path without extension. identityOnly (maps of kind 3) opens only
    // the POI descriptions. tolerateMissing accepts missing postal-code and cookie-country
    // files and opens the area database and element types in their tolerant mode.
    // originalPath (may be null) locates a junction-view archive beside the map.
    [[nodiscard]] bool Open(const std::wstring& basePath, uint32_t& fileMask, MapInfoRecord& info, bool identityOnly,
                            bool tolerateMissing, const wchar_t* originalPath);
    void Close();

    [[nodiscard]] static bool CheckImportVersions(const wchar_t* mapPath, const wchar_t* databaseVersion,
                                                  const wchar_t* secondMajor, const wchar_t* expectedProject);
    static void ReadMapInfo(MapInfoRecord& out, const std::wstring& mapInfoPath);

    // The postal code of slot ((flags >> 8) & 0x3F) of the record of the greatest key not
    // above key; false when there is none or the slot lies outside the record.
    [[nodiscard]] bool GetPostalCode(int32_t key, uint32_t flags, std::wstring& out) const;
    // Appends (value at 4, value at 8) of every record of the key; whether the list is
    // non-empty.
    bool GetEntryPoints(int32_t key, std::vector<std::pair<int32_t, int32_t>>& out) const;
    // The used view slots of the key's first record; false when the key has none.
    bool GetJunctionViews(int32_t key, std::vector<JunctionViewEntry>& out) const;
    [[nodiscard]] bool GetLaneConnectivity(int32_t key, std::vector<LaneConnectivityRecordPtr>& out) const;
    [[nodiscard]] bool GetTimeZone(int32_t areaId, TimeZoneInfoPtr& out) const;
    [[nodiscard]] bool GetHouseNumbers(int32_t elementId, HouseNumberRecord& out, uint32_t maxSpan);

    const FsrFile* GetCountriesFile() const override { return &countries_; }
    const FsrFile* GetFederalStatesFile() const override { return &federalStates_; }

    const FsxFile& FirstLayoutSignposts() const { return signpostsFirst_; }
    const FsxFile& SecondLayoutSignposts() const { return signpostsSecond_; }
    bool UsesFirstSignpostLayout() const { return firstLayout_; }
    const FsxFile& Adas() const { return adas_; }
    AdasSignTables& SignTables() { return signTables_; }
    bool AdasSignsAvailable() const { return adasSignsAvailable_; }
    const FsxFile& PoiDescriptions() const { return poiDescriptions_; }
    AreaDatabase& Areas() { return areas_; }
    const ElementTypeIndex& ElementTypes() const { return elementTypes_; }
    const FsrFile& CookieCountries() const { return cookieCountries_; }
    // Whether the junction views of the last open came from a junction-view folder.
    bool JunctionViewsFromFolder() const { return junctionViewsFromFolder_; }
    const std::wstring& JunctionViewPath() const { return junctionViewPath_; }

private:
    // The junction-view file for the map (see Open), mounting a ".jct" archive when one
    // lies beside the map.
    std::wstring LocateJunctionViews(const std::wstring& mapFolder, const wchar_t* originalPath);
    void OpenOptionalFiles(const std::wstring& mapFolder, bool archive, uint32_t& fileMask);
    void CheckFileVersions(const std::wstring& mapInfoPath, uint32_t& fileMask);

    FileCachePtr cache_;
    quor::RefCntPtr<SfsArchiveMount> archiveMount_;
    FsrFile countries_;
    FsrFile federalStates_;
    FsrFile postalCodes_;
    FsrFile entryPoints_;
    FsrFile houseNumbers_;
    FsxFile signpostsFirst_;
    FsxFile signpostsSecond_;
    bool firstLayout_ = true;
    FsxFile adas_;
    AdasSignTables signTables_;
    bool adasSignsAvailable_ = false;
    FsrFile cookieCountries_;
    DcrHouseNumbers dcr_;
    FsxFile poiDescriptions_;
    AreaDatabase areas_;
    ElementTypeIndex elementTypes_;
    FsxFile laneConnectivity_;
    std::unique_ptr<SfsArchiveMount> junctionViewMount_;
    FsrFile junctionViews_;
    FsxFile timeZones_;
    std::wstring junctionViewPath_;
    bool junctionViewsFromFolder_ = false;
};
