#pragma once
// The keyed record files of one map directory that name places which are neither cities
// nor streets: global points of interest, postal codes and full postal codes, plus the
// map's geo-street switch and the places of the area trees. Open never fails: a file that
// is missing, of another layout or of a version we cannot read is simply not usable.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/places/Forward.h"
#include "engine/addressdb/places/RegionEntry.h"
#include "engine/mapdb/Forward.h"
#include "engine/mapdb/poisearch/PoiTypeIndex.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/threads/RecursiveLock.h"

class MapDatabase;
class SfsArchiveMount;

class PlaceIndex {
public:
    // Availability bytes that Open fills.
    static constexpr size_t kGlobalPoisByte = 0;
    static constexpr size_t kPostalCodesByte = 1;
    static constexpr size_t kGeoStreetsByte = 2;
    static constexpr size_t kFullPostalCodesByte = 3;
    static constexpr size_t kAvailabilityBytes = 4;
    // The postal-code file's layout when it is not usable.
    static constexpr int kNotUsable = 4;
    static constexpr size_t kMaxPlaceName = 255;
    static constexpr size_t kMaxPostalCode = 16;

    explicit PlaceIndex(const FileCachePtr& cache);
    ~PlaceIndex();
    PlaceIndex(const PlaceIndex&) = delete;
    PlaceIndex& operator=(const PlaceIndex&) = delete;

    // mapPath: a file of the map directory (up to its last backslash). Always true.
    bool Open(const std::wstring& mapPath, uint8_t availability[kAvailabilityBytes]);
    void Close();

    // All zero when nothing matches; sub-area -1 or -2 unites every match.
    GeoRect GetCityArea(uint16_t number, const std::wstring& postalCode, int32_t subArea);
    // Null when the postal-code file is not open.
    PostalCodeCursorPtr FindPostalCodes(const std::wstring& prefix, uint16_t number);
    FullPostalCodeCursorPtr FindFullPostalCodes(const std::wstring& prefix, uint16_t code);
    // Positions out on the first global POI record with the key; false when there is none.
    [[nodiscard]] bool FindGlobalPois(uint16_t key, FsrIterator& out) const;
    // Regions need the map's country file, postal regions its federal-state file (error 6 or
    // 7 without). Regions are asked for the numbers 0 to 84, postal regions for
    // country * 256 + 1 to 54.
    std::vector<RegionEntryPtr> ListRegionsOfCountry(int32_t country, MapDatabase& database);
    std::vector<RegionEntryPtr> ListPostalRegionsOfCountry(int32_t country, int32_t code, MapDatabase& database);
    RegionEntryPtr GetRegion(int32_t number, int32_t code, MapDatabase& database) const;
    RegionEntryPtr GetPostalRegion(int32_t postalRegion, int32_t code, MapDatabase& database) const;
    // The place of a point element: its first name, its box and its area; null for lines
    // and areas. The map's names carry no language, so the place's language is -1.
    PlaceObjectPtr GetElementPlace(int32_t element, int32_t language, MapDatabase& database) const;
    // A place of the area trees: odd codes name N-tree records, even codes E-tree ones.
    PlaceObjectPtr GetPlace(int32_t code, MapDatabase& database) const;

    bool HasGeoStreets() const { return geoStreets_; }
    int GetPostalCodeVariant() const { return postalVariant_; }
    const FsrFile& GetPostalCodes() const { return postalCodes_; }
    const FsrFile& GetFullPostalCodes() const { return fullPostalCodes_; }
    const PoiTypeIndex& GetGlobalPois() const { return globalPois_; }

private:
    // Keeps the use counter up while a locked operation runs.
    class UseScope;
    RegionEntryPtr ReadRegion(const FsrFile& file, uint32_t featureBit, int error, int32_t key, int32_t code,
                              MapDatabase& database) const;

    quor::RefCntPtr<SfsArchiveMount> archiveMount_;
    PoiTypeIndex globalPois_;
    int postalVariant_ = kNotUsable;
    FsrFile postalCodes_;
    FsrFile fullPostalCodes_;
    FsrFile regions_;
    FsrFile postalRegions_;
    mutable int useCount_ = 0;
    mutable RecursiveLock lock_;
    bool geoStreets_ = false;
};
