#pragma once
// The address database of one opened map (behind the engine's map database): decides which
// address files of the map directory are usable, owns the place index, the street element
// file and the extended street index, and hands out the address view. Operations take the
// reader/writer lock as the interfaces state; the map database must outlive the object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/database/AddressAvailability.h"
#include "engine/addressdb/database/ExStreetIndex.h"
#include "engine/addressdb/database/IAddressDatabase.h"
#include "engine/addressdb/database/IVersionInfo.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/addressdb/streetresults/IStreetResultOwner.h"
#include "engine/mapdb/namematch/AddressDatabase.h"
#include "engine/mapdb/poisearch/PoiResultList.h"
#include "foundation/threads/ReadWriteLock.h"

class AddressQueries;
class IStreetSearch;
class IStreetSearchEx;
class INextCharSearch;
class MapDatabase;
class MapDatabaseAreaSource;
class NextCharQueries;
class OvermapDrawer;
class PlaceIndex;
class SfsArchiveMount;
class StreetSearchCache;

class AddressDatabaseImpl final : public IAddressDatabase,
                                  public IVersionInfo,
                                  public AddressDatabase,
                                  public IStreetResultOwner {
public:
    static constexpr const wchar_t* kVersion = L"7.1.3";

    // engine may be null; Open then fails.
    explicit AddressDatabaseImpl(MapDatabase* engine);
    ~AddressDatabaseImpl() override;
    AddressDatabaseImpl(const AddressDatabaseImpl&) = delete;
    AddressDatabaseImpl& operator=(const AddressDatabaseImpl&) = delete;

    // IAddressDatabase
    std::vector<RegionEntryPtr> ListRegionsOfCountry(int32_t country) override;
    std::vector<RegionEntryPtr> ListPostalRegionsOfCountry(int32_t country, int32_t code) override;
    RegionEntryPtr GetRegion(uint16_t number, int32_t code) override;
    RegionEntryPtr GetPostalRegion(int32_t postalRegion, int32_t code) override;
    PostalCodeCursorPtr FindPostalCodes(const std::wstring& prefix, uint16_t number,
                                        NextLetterSet* nextLetters) override;
    FullPostalCodeCursorPtr FindFullPostalCodes(const std::wstring& prefix, uint16_t code,
                                                NextLetterSet* nextLetters) override;
    GeoRect GetCityArea(uint16_t number, const std::wstring& postalCode, int32_t subArea) override;
    PlaceObjectPtr GetPlace(int32_t code) override;
    [[nodiscard]] bool Open(const std::wstring& mapPath) override;
    bool IsOpen() override;
    void Close() override;
    void ResetSearchCache() override;
    AddressAvailability GetAvailability() override { return availability_; }
    std::unique_ptr<IAddressIndex> CreateAddressIndex() override;
    std::unique_ptr<IAddressView> CreateAddressView() override;
    bool IsReady() { return IsOpen(); }
    bool HasGeoStreets();

    // IVersionInfo
    const wchar_t* GetVersion() const override { return kVersion; }
    const IErrorInfo* GetErrorInfo() const override;

    // What the name-index scans and the POI search read.
    ReadWriteLock& GetLock() override { return lock_; }
    const FsrFile* GetPrimaryNameIndex() override;
    const FsrFile* GetSecondNameIndex() override;
    PoiMapSource* GetPoiMap() override;
    const std::vector<PoiOvermap*>& GetPoiOvermaps() override { return overmaps_; }
    const PoiTypeIndex* GetPoiTypeIndex() override;
    const AreaPoiIndexTable* GetAreaPoiIndex() override { return nullptr; }
    PoiResultList& GetPoiResults() override { return poiResults_; }

    // What street results and the address view read.
    MapDatabase& GetMapDatabase() override { return *engine_; }
    StreetElementFile& GetStreetElementFile() override { return streetFile_; }

    const std::wstring& GetDirectory() const { return directory_; }
    const ExStreetIndex& GetExStreetIndex() const { return exStreets_; }
    StreetSearchCache& GetSearchCache() { return *searchCache_; }
    PlaceIndex& GetPlaceIndex() { return *placeIndex_; }

    // The address queries, each interface a part of this object.
    IStreetSearch& GetStreetSearch();
    IStreetSearchEx& GetStreetSearchEx();
    INextCharSearch& GetNextCharSearch();
    AddressQueries& GetQueries() { return *queries_; }
    // What the street cursors read while they run.
    int32_t GetLastQueryKind() const;
    // The drawer whose main map this database's map is; null without one.
    OvermapDrawer* GetOvermapDrawer();
    // Readies the map's area index before element-based cursors ask it.
    void PrepareAreaIndex();

private:
    bool IsOpenUnlocked();
    void CloseUnlocked();
    void LoadExStreetIndex(const std::wstring& path, bool archive);

    MapDatabase* engine_;
    ReadWriteLock lock_;
    quor::RefCntPtr<SfsArchiveMount> archiveMount_;
    std::unique_ptr<PlaceIndex> placeIndex_;
    std::unique_ptr<StreetSearchCache> searchCache_;
    std::unique_ptr<AddressQueries> queries_;
    std::unique_ptr<NextCharQueries> nextChars_;
    AddressAvailability availability_;
    std::wstring directory_;
    bool opened_ = false;
    ExStreetIndex exStreets_;
    StreetElementFile streetFile_;
    std::unique_ptr<PoiMapSource> poiMap_;
    std::unique_ptr<MapDatabaseAreaSource> areaSource_;
    std::vector<PoiOvermap*> overmaps_;
    PoiResultList poiResults_;
};
