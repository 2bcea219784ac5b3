#include "engine/addressdb/places/PlaceIndex.h"

#include <algorithm>
#include <new>

#include "engine/addressdb/places/AddressErrors.h"
#include "engine/addressdb/places/TitleCaseName.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/fileset/FileMask.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/places/FindPlace.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr uint16_t kGlobalPoiTypes[] = {3, 3, 11, 4, 3};
constexpr uint16_t kFullPostalCodeTypes[] = {2, 9, 6, 6};
constexpr uint32_t kFullPostalCodeNameType = 9;
// Region files: 16-bit key, 16-bit language code, 64-byte name.
constexpr uint16_t kRegionTypes[] = {3, 3, 11};
constexpr size_t kRegionCodeOffset = 2;
constexpr int32_t kDefaultCodeBase = 100;
constexpr int32_t kLastRegion = 84;
constexpr int32_t kLastPostalRegion = 54;

// Raw area-tree records of places: type word at 2, then element id, rectangle and name.
constexpr size_t kPlaceTypeOffset = 2;
constexpr size_t kNPlaceElementOffset = 14;
constexpr size_t kEPlaceElementOffset = 10;
constexpr int32_t kNPlaceType = 20;

bool IsArchiveMode(const quor::RefCntPtr<SfsArchiveMount>& mount) { return mount && mount->IsMounted(L""); }

int32_t ReadVersionKey(const std::wstring& file, const wchar_t* key, bool archive) {
    return ProfileGetIntEx(L"FileVersions", key, file, 0, archive);
}

GeoRect UniteRects(const GeoRectMicro& a, const int32_t* b) {
    GeoRectMicro out;
    out.x0 = std::min(a.x0, b[0]);
    out.y0 = std::min(a.y0, b[1]);
    out.x1 = std::max(a.x1, b[2]);
    out.y1 = std::max(a.y1, b[3]);
    return out.ToGeoRect();
}

}  // namespace

class PlaceIndex::UseScope {
public:
    explicit UseScope(const PlaceIndex& index) : index_(index) {
        index_.lock_.Enter();
        ++index_.useCount_;
    }
    ~UseScope() {
        --index_.useCount_;
        index_.lock_.Leave();
    }
    UseScope(const UseScope&) = delete;
    UseScope& operator=(const UseScope&) = delete;

private:
    const PlaceIndex& index_;
};

PlaceIndex::PlaceIndex(const FileCachePtr& cache)
    : globalPois_(cache), postalCodes_(cache), fullPostalCodes_(cache) {}

PlaceIndex::~PlaceIndex() { Close(); }

bool PlaceIndex::Open(const std::wstring& mapPath, uint8_t availability[kAvailabilityBytes]) {
    const quor::RefCntPtr<SfsArchiveMount>& shared = GetSharedArchiveMount();
    if (archiveMount_.Get() != shared.Get()) archiveMount_ = shared;
    const bool archive = IsArchiveMode(archiveMount_);

    const size_t slash = mapPath.find_last_of(L'\\');
    const std::wstring directory = (slash == std::wstring::npos ? std::wstring() : mapPath.substr(0, slash)) + L"\\";

    postalVariant_ = postalCodes_.OpenNameRectFile((directory + L"PLZes.fsr").c_str(), archive);
    availability[kPostalCodesByte] = postalVariant_ != kNotUsable ? 1 : 0;
    availability[kGlobalPoisByte] =
        globalPois_.OpenWithFieldTypes((directory + L"GlobalPois.fsr").c_str(), archive, kGlobalPoiTypes,
                                       std::size(kGlobalPoiTypes))
            ? 1
            : 0;
    const int32_t geoStreets = ProfileGetIntEx(L"MAPINFO", L"GEOSTREETS", directory + L"Info.rte", 1, archive);
    availability[kFullPostalCodesByte] =
        fullPostalCodes_.OpenWithFieldTypes((directory + L"FullPostalCode.fsr").c_str(), archive,
                                            kFullPostalCodeTypes, std::size(kFullPostalCodeTypes))
            ? 1
            : 0;

    static_cast<void>(regions_.OpenWithFieldTypes((directory + L"Countries.fsr").c_str(), archive, kRegionTypes,
                                                  std::size(kRegionTypes)));
    static_cast<void>(postalRegions_.OpenWithFieldTypes((directory + L"FederalStates.fsr").c_str(), archive,
                                                        kRegionTypes, std::size(kRegionTypes)));

    const std::wstring mapInfo = directory + L"MapInfo.txt";
    if (globalPois_.IsOpen() && ReadVersionKey(mapInfo, L"GlobalPOIsVersion", archive) != 0) {
        globalPois_.Close();
        availability[kGlobalPoisByte] = 0;
        addresserrors::Report(addresserrors::kGlobalPoisVersion, 1);
    }
    if (postalCodes_.IsOpen() && ReadVersionKey(mapInfo, L"PostalCodesVersion", archive) != 0) {
        static_cast<void>(postalCodes_.Close());
        postalVariant_ = kNotUsable;
        availability[kPostalCodesByte] = 0;
        addresserrors::Report(addresserrors::kPostalCodesVersion, 1);
    }
    if (fullPostalCodes_.IsOpen() && ReadVersionKey(mapInfo, L"ExtendedPostalCodesVersion", archive) != 0) {
        static_cast<void>(fullPostalCodes_.Close());
        availability[kFullPostalCodesByte] = 0;
        addresserrors::Report(addresserrors::kFullPostalCodesVersion, 1);
    }

    // The map database's own geo-street value has no source in the map files: it counts as 1.
    geoStreets_ = geoStreets == 1;
    availability[kGeoStreetsByte] = geoStreets_ ? 1 : 0;
    return true;
}

void PlaceIndex::Close() {
    globalPois_.Close();
    static_cast<void>(postalCodes_.Close());
    static_cast<void>(fullPostalCodes_.Close());
    static_cast<void>(regions_.Close());
    static_cast<void>(postalRegions_.Close());
    postalVariant_ = kNotUsable;
}

std::vector<RegionEntryPtr> PlaceIndex::ListRegionsOfCountry(int32_t country, MapDatabase& database) {
    UseScope use(*this);
    std::vector<RegionEntryPtr> list;
    if ((database.GetFileMask() & filemask::kCountries) == 0) {
        addresserrors::Report(addresserrors::kNoRegions, 1);
        return list;
    }
    for (int32_t number = 0; number <= kLastRegion; ++number) {
        if (RegionEntryPtr region = GetRegion(number, country, database)) list.push_back(region);
    }
    return list;
}

std::vector<RegionEntryPtr> PlaceIndex::ListPostalRegionsOfCountry(int32_t country, int32_t code,
                                                                   MapDatabase& database) {
    UseScope use(*this);
    std::vector<RegionEntryPtr> list;
    if ((database.GetFileMask() & filemask::kFederalStates) == 0) {
        addresserrors::Report(addresserrors::kNoPostalRegions, 1);
        return list;
    }
    for (int32_t number = 1; number <= kLastPostalRegion; ++number) {
        if (RegionEntryPtr region = GetPostalRegion(country * 256 + number, code, database)) list.push_back(region);
    }
    return list;
}

RegionEntryPtr PlaceIndex::GetRegion(int32_t number, int32_t code, MapDatabase& database) const {
    return ReadRegion(regions_, filemask::kCountries, addresserrors::kNoRegions, number, code, database);
}

RegionEntryPtr PlaceIndex::GetPostalRegion(int32_t postalRegion, int32_t code, MapDatabase& database) const {
    return ReadRegion(postalRegions_, filemask::kFederalStates, addresserrors::kNoPostalRegions, postalRegion, code,
                      database);
}

RegionEntryPtr PlaceIndex::ReadRegion(const FsrFile& file, uint32_t featureBit, int error, int32_t key, int32_t code,
                                      MapDatabase& database) const {
    if ((database.GetFileMask() & featureBit) == 0 || !file.IsOpen()) {
        addresserrors::Report(error, 1);
        return nullptr;
    }
    FsrCursor cursor = file.FindByCode(static_cast<uint16_t>(key), false);
    if (!cursor.IsValid()) return nullptr;
    std::wstring name;
    std::wstring defaultName;
    int32_t defaultCode = code;
    bool named = false;
    for (; cursor.IsValid(); cursor.Next()) {
        ByteReader reader(cursor.Record(), cursor.RecordSize());
        uint16_t recordCode = 0;
        if (!reader.Seek(kRegionCodeOffset) || !reader.ReadU16LE(recordCode)) continue;
        // The name field ends at its terminator or at the end of the record.
        std::wstring text;
        uint8_t c = 0;
        while (reader.ReadU8(c) && c != 0) text.push_back(static_cast<wchar_t>(c));
        TitleCaseName(text.data(), text.data() + text.size());
        if (!named && recordCode == code) {
            name = text;
            named = true;
        }
        if (recordCode > kDefaultCodeBase - 1) {
            defaultName = text;
            defaultCode = recordCode - kDefaultCodeBase;
        }
    }
    RegionEntryPtr region(new (std::nothrow) RegionEntry{&database, named ? name : defaultName, defaultName, key,
                                                         named ? code : defaultCode});
    if (!region) addresserrors::Report(addresserrors::kNoRoom, 2);
    return region;
}

GeoRect PlaceIndex::GetCityArea(uint16_t number, const std::wstring& postalCode, int32_t subArea) {
    UseScope use(*this);
    if (!postalCodes_.IsOpen()) {
        addresserrors::Report(addresserrors::kNoPostalCodes, 1);
        return {};
    }
    FsrPlaceView view = FindPlace(postalCodes_, postalVariant_, number, postalCode.substr(0, kMaxPostalCode), false);
    if (subArea == -1 || subArea == -2) {
        if (!view.IsValid()) return {};
        const int32_t* first = view.GetRect();
        GeoRectMicro united{first[0], first[1], first[2], first[3]};
        for (view.Next(); view.IsValid(); view.Next()) united = UniteRects(united, view.GetRect()).ToMicroDegrees();
        return united.ToGeoRect();
    }
    for (; view.IsValid(); view.Next()) {
        const PlaceImage& image = view.GetImage();
        if (image.id == subArea) {
            const GeoRectMicro rect{image.rect[0], image.rect[1], image.rect[2], image.rect[3]};
            return rect.ToGeoRect();
        }
    }
    return {};
}

PostalCodeCursorPtr PlaceIndex::FindPostalCodes(const std::wstring& prefix, uint16_t number) {
    UseScope use(*this);
    if (!postalCodes_.IsOpen()) {
        addresserrors::Report(addresserrors::kNoPostalCodes, 2);
        return nullptr;
    }
    PostalCodeCursorPtr cursor(new (std::nothrow) PlaceResultEnumerator(
        FindPlace(postalCodes_, postalVariant_, number, prefix.substr(0, kMaxPostalCode), false)));
    if (!cursor) addresserrors::Report(addresserrors::kNoRoom, 2);
    return cursor;
}

FullPostalCodeCursorPtr PlaceIndex::FindFullPostalCodes(const std::wstring& prefix, uint16_t code) {
    UseScope use(*this);
    if (!fullPostalCodes_.IsOpen()) {
        addresserrors::Report(addresserrors::kNoFullPostalCodes, 1);
        return nullptr;
    }
    FsrKeyValue codeValue;
    const uint8_t bytes[2] = {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
    codeValue.SetFrom(bytes, sizeof bytes, kFullPostalCodeTypes[0]);
    FsrKeyValue nameValue;
    nameValue.SetString(prefix.substr(0, kMaxPostalCode), kFullPostalCodeNameType);
    FullPostalCodeCursorPtr cursor(new (std::nothrow) PlaceCodeEnumerator(
        FsrCursor(fullPostalCodes_.FindByValues({codeValue, nameValue}, false))));
    if (!cursor) addresserrors::Report(addresserrors::kNoRoom, 2);
    return cursor;
}

bool PlaceIndex::FindGlobalPois(uint16_t key, FsrIterator& out) const {
    return globalPois_.IsOpen() && globalPois_.Find(key, out);
}

PlaceObjectPtr PlaceIndex::GetElementPlace(int32_t element, int32_t /*language*/, MapDatabase& database) const {
    if (element == 0 || element == -1 || database.ReadElementType(element).GetShapeClass() != 0) return nullptr;
    const IMapElementPtr mapElement = database.GetElementUnlocked(element);
    if (!mapElement) return nullptr;
    const std::wstring name = mapElement->GetName() ? mapElement->GetName() : L"";
    PlaceObjectPtr place(new (std::nothrow) PlaceObject(name, name, -1, element, database.GetElementAreaId(element), L"",
                                                        mapElement->GetBounds().ToMicroDegrees(), true, false,
                                                        database));
    if (!place) addresserrors::Report(addresserrors::kNoRoom, 2);
    return place;
}

PlaceObjectPtr PlaceIndex::GetPlace(int32_t code, MapDatabase& database) const {
    if (!IsValidAreaId(code)) return nullptr;
    const bool nTree = IsNTreeId(code);
    const AreaDatabase& areas = database.GetAreaDatabase();
    const AreaTree& tree = nTree ? areas.GetNTree() : areas.GetETree();
    if (!nTree && !tree.IsOpen()) {
        addresserrors::Report(addresserrors::kNoSecondPlaceFile, 2);
        return nullptr;
    }
    AreaRawRecord raw;
    if (!tree.ReadRawRecord(AreaPosition(code), raw)) return nullptr;
    ByteReader reader(raw.data, raw.size);
    int32_t type = 0;
    int32_t element = 0;
    GeoRectMicro rect;
    if (!reader.Skip(kPlaceTypeOffset) || !reader.ReadI32LE(type)) return nullptr;
    if (nTree ? type != kNPlaceType : (type != 1 && type != 2)) return nullptr;
    if (!reader.Seek(nTree ? kNPlaceElementOffset : kEPlaceElementOffset) || !reader.ReadI32LE(element) ||
        !reader.ReadI32LE(rect.x0) || !reader.ReadI32LE(rect.y0) || !reader.ReadI32LE(rect.x1) ||
        !reader.ReadI32LE(rect.y1)) {
        return nullptr;
    }
    if (element == 0 || element == -1) return nullptr;
    // The name ends at its terminator, the record's end or 255 characters, whichever comes first.
    std::wstring name;
    uint8_t c = 0;
    while (name.size() < kMaxPlaceName && reader.ReadU8(c) && c != 0) name.push_back(static_cast<wchar_t>(c));
    const IMapElementPtr mapElement = database.GetElementUnlocked(element);
    std::wstring displayName = mapElement ? mapElement->GetName() : std::wstring();
    PlaceObjectPtr place(new (std::nothrow) PlaceObject(name, std::move(displayName), -1, element, code, L"", rect,
                                                        true, !nTree, database));
    if (!place) addresserrors::Report(addresserrors::kNoRoom, 2);
    return place;
}
