#include "engine/addressdb/database/AddressDatabaseImpl.h"

#include <new>

#include "engine/addressdb/database/StreetSearchCache.h"
#include "engine/addressdb/index/AddressIndexImpl.h"
#include "engine/addressdb/overmap/OvermapDrawer.h"
#include "engine/addressdb/places/AddressErrors.h"
#include "engine/addressdb/places/PlaceIndex.h"
#include "engine/addressdb/streets/MapDatabaseAreaSource.h"
#include "engine/addressdb/streetsearch/AddressQueries.h"
#include "engine/addressdb/streetsearch/NextCharQueries.h"
#include "engine/addressdb/view/AddressViewImpl.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/namematch/NamePrefix.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "engine/mapdb/poisearch/MapDatabasePoiSource.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchiveMount.h"

namespace {

// exists: the file could be opened through the archive file layer (plain files or files
// of a mounted archive). False only when the file object fails.
bool ProbeFile(const std::wstring& path, bool& exists) {
    exists = false;
    std::unique_ptr<SfsFile> file(new (std::nothrow) SfsFile());
    if (!file) {
        addresserrors::Report(addresserrors::kNoRoom, 2);
        return false;
    }
    if (file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) {
        exists = true;
        if (!file->Close()) {
            addresserrors::Report(addresserrors::kCloseFailed, 2);
            return false;
        }
    }
    return true;
}

bool Exists(const std::wstring& path) {
    bool exists = false;
    return ProbeFile(path, exists) && exists;
}

// The map directory with a trailing backslash; the path's last separator may be either.
std::wstring MapDirectory(const std::wstring& mapPath) {
    const size_t last = mapPath.find_last_of(L"\\/");
    return (last == std::wstring::npos ? std::wstring() : mapPath.substr(0, last)) + L"\\";
}

// Adds the character after prefix of every postal code the cursor walks to the set.
void CollectNextLetters(PlaceResultEnumerator cursor, const std::wstring& prefix, NextLetterSet& set) {
    for (; cursor.IsValid(); cursor.Next()) {
        const PlaceResultPtr item = cursor.MakeResult();
        if (!item) continue;
        std::wstring name(item->name.begin(), item->name.end());
        for (wchar_t& c : name) c = static_cast<wchar_t>(static_cast<uint8_t>(c));
        NamePrefix::CollectNext(name, prefix, set);
    }
}

void CollectNextLetters(PlaceCodeEnumerator cursor, const std::wstring& prefix, NextLetterSet& set) {
    for (; cursor.IsValid(); cursor.Next()) {
        const PlaceCodeResultPtr item = cursor.MakeResult();
        if (!item) continue;
        std::wstring name;
        for (char c : item->name) name.push_back(static_cast<wchar_t>(static_cast<uint8_t>(c)));
        NamePrefix::CollectNext(name, prefix, set);
    }
}

}  // namespace

AddressDatabaseImpl::AddressDatabaseImpl(MapDatabase* engine) : engine_(engine) {
    addresserrors::Report(addresserrors::kNone, 0);
    placeIndex_ = std::make_unique<PlaceIndex>(engine_ ? engine_->GetFileCache() : FileCachePtr());
    searchCache_ = std::make_unique<StreetSearchCache>();
    queries_ = std::make_unique<AddressQueries>(*this);
    nextChars_ = std::make_unique<NextCharQueries>(*this, *queries_);
    if (engine_) {
        poiMap_ = std::make_unique<MapDatabasePoiSource>(*engine_);
        areaSource_ = std::make_unique<MapDatabaseAreaSource>(*engine_);
    }
}

AddressDatabaseImpl::~AddressDatabaseImpl() { Close(); }

bool AddressDatabaseImpl::IsOpenUnlocked() { return engine_ && engine_->IsOpen() && engine_->HasAreaDatabase() && opened_; }

bool AddressDatabaseImpl::IsOpen() {
    SharedLockScope lock(lock_);
    return IsOpenUnlocked();
}

bool AddressDatabaseImpl::HasGeoStreets() {
    SharedLockScope lock(lock_);
    return IsOpenUnlocked() && placeIndex_->HasGeoStreets();
}

bool AddressDatabaseImpl::Open(const std::wstring& mapPath) {
    if (!engine_) {
        addresserrors::Report(addresserrors::kNoAddressData, 2);
        return false;
    }
    if (!engine_->IsOpen()) {
        addresserrors::Report(addresserrors::kEngineNotOpen, 2);
        return false;
    }
    if (!engine_->HasAreaDatabase()) {
        addresserrors::Report(addresserrors::kNoAddressData, 2);
        return false;
    }
    lock_.LockExclusive(platform::kInfinite);
    CloseUnlocked();
    directory_ = MapDirectory(mapPath);
    opened_ = true;
    bool streetsComplete = true;
    for (const wchar_t* suffix : {L".stb", L".stc_0"}) {
        opened_ = Exists(directory_ + L"Cities" + suffix) && opened_;
        streetsComplete = Exists(directory_ + L"CStreets" + suffix) && streetsComplete;
    }
    streetsComplete = Exists(directory_ + L"CStreets.itbl") && streetsComplete;
    const bool areaRecords = Exists(directory_ + L"AreaRecsFull.bin");
    const bool areaLists = Exists(directory_ + L"CStreetAreas.lst");
    const bool crossLists = Exists(directory_ + L"CStreetCross.lst");
    const bool houseNumbers = Exists(directory_ + L"CStreetHN.bin");
    const bool areaReps = Exists(directory_ + L"CStreetAreaReps.bin");
    const bool crossReps = Exists(directory_ + L"CStreetCrossReps.bin");
    auto& bytes = availability_.bytes;
    bytes[AddressAvailability::kStreets] = 0;
    bytes[AddressAvailability::kCrossingsAndHouseNumbers] = 0;
    if (opened_ && streetsComplete && areaRecords && areaLists && areaReps) {
        bytes[AddressAvailability::kStreets] = 1;
        if (crossLists && crossReps && houseNumbers) bytes[AddressAvailability::kCrossingsAndHouseNumbers] = 1;
    }
    placeIndex_->Open(mapPath, bytes.data());

    const std::wstring mapInfo = directory_ + L"MapInfo.txt";
    const quor::RefCntPtr<SfsArchiveMount>& shared = GetSharedArchiveMount();
    if (archiveMount_.Get() != shared.Get()) archiveMount_ = shared;
    const bool archive = archiveMount_ && archiveMount_->IsMounted(L"");
    exStreets_.SetVersion(ProfileGetIntEx(L"FileVersions", L"ExStreetsVersion", mapInfo, 0, archive));
    if (exStreets_.GetVersion() > 1) {
        addresserrors::Report(addresserrors::kExStreetVersion, 1);
    } else {
        LoadExStreetIndex(directory_ + L"ExStreet.stre", archive);
    }
    if (StreetElementFile::CheckVersion(mapInfo, archive)) {
        static_cast<void>(streetFile_.Open(directory_ + L"LStreet.stre"));
    }
    streetFile_.SetNameMode(placeIndex_->HasGeoStreets());
    const bool result = opened_;
    lock_.UnlockExclusive();
    return result;
}

void AddressDatabaseImpl::LoadExStreetIndex(const std::wstring& path, bool archive) {
    Win32File plain;
    if (exStreets_.Load(plain, path) || !archive) return;
    SfsFile packed;
    static_cast<void>(exStreets_.Load(packed, path));
}

void AddressDatabaseImpl::Close() {
    lock_.LockExclusive(platform::kInfinite);
    CloseUnlocked();
    lock_.UnlockExclusive();
}

void AddressDatabaseImpl::CloseUnlocked() {
    if (!IsOpenUnlocked()) return;
    searchCache_->Reset();
    placeIndex_->Close();
    streetFile_.Close();
    availability_.Clear();
    opened_ = false;
    poiResults_.Clear();
    queries_->ClearNameCaches();
}

IStreetSearch& AddressDatabaseImpl::GetStreetSearch() { return *queries_; }

IStreetSearchEx& AddressDatabaseImpl::GetStreetSearchEx() { return queries_->GetExtended(); }

INextCharSearch& AddressDatabaseImpl::GetNextCharSearch() { return *nextChars_; }

int32_t AddressDatabaseImpl::GetLastQueryKind() const { return queries_->GetLastQueryKind(); }

OvermapDrawer* AddressDatabaseImpl::GetOvermapDrawer() {
    return engine_ != nullptr ? dynamic_cast<OvermapDrawer*>(engine_->GetOverlay()) : nullptr;
}

void AddressDatabaseImpl::PrepareAreaIndex() {
    // The area trees are loaded with the map; nothing else is to be made ready.
    if (engine_ != nullptr && engine_->IsOpen() && engine_->HasAreaDatabase()) {
        static_cast<void>(engine_->GetAreaDatabase());
    }
}

void AddressDatabaseImpl::ResetSearchCache() {
    lock_.LockExclusive(platform::kInfinite);
    searchCache_->Reset();
    lock_.UnlockExclusive();
}

PostalCodeCursorPtr AddressDatabaseImpl::FindPostalCodes(const std::wstring& prefix, uint16_t number,
                                                         NextLetterSet* nextLetters) {
    SharedLockScope lock(lock_);
    PostalCodeCursorPtr cursor = placeIndex_->FindPostalCodes(prefix, number);
    if (nextLetters) {
        nextLetters->Clear();
        queries_->RecordLastQueryKind(0);
        if (cursor) CollectNextLetters(*cursor, prefix, *nextLetters);
    }
    return cursor;
}

FullPostalCodeCursorPtr AddressDatabaseImpl::FindFullPostalCodes(const std::wstring& prefix, uint16_t code,
                                                                 NextLetterSet* nextLetters) {
    SharedLockScope lock(lock_);
    FullPostalCodeCursorPtr cursor = placeIndex_->FindFullPostalCodes(prefix, code);
    if (nextLetters) {
        nextLetters->Clear();
        queries_->RecordLastQueryKind(0);
        if (cursor) CollectNextLetters(*cursor, prefix, *nextLetters);
    }
    return cursor;
}

std::vector<RegionEntryPtr> AddressDatabaseImpl::ListRegionsOfCountry(int32_t country) {
    SharedLockScope lock(lock_);
    return engine_ ? placeIndex_->ListRegionsOfCountry(country, *engine_) : std::vector<RegionEntryPtr>();
}

std::vector<RegionEntryPtr> AddressDatabaseImpl::ListPostalRegionsOfCountry(int32_t country, int32_t code) {
    SharedLockScope lock(lock_);
    return engine_ ? placeIndex_->ListPostalRegionsOfCountry(country, code, *engine_) : std::vector<RegionEntryPtr>();
}

RegionEntryPtr AddressDatabaseImpl::GetRegion(uint16_t number, int32_t code) {
    SharedLockScope lock(lock_);
    return engine_ ? placeIndex_->GetRegion(number, code, *engine_) : nullptr;
}

RegionEntryPtr AddressDatabaseImpl::GetPostalRegion(int32_t postalRegion, int32_t code) {
    SharedLockScope lock(lock_);
    return engine_ ? placeIndex_->GetPostalRegion(postalRegion, code, *engine_) : nullptr;
}

GeoRect AddressDatabaseImpl::GetCityArea(uint16_t number, const std::wstring& postalCode, int32_t subArea) {
    return placeIndex_->GetCityArea(number, postalCode, subArea);
}

PlaceObjectPtr AddressDatabaseImpl::GetPlace(int32_t code) {
    SharedLockScope lock(lock_);
    if (!engine_) return nullptr;
    return placeIndex_->GetPlace(code, *engine_);
}

std::unique_ptr<IAddressIndex> AddressDatabaseImpl::CreateAddressIndex() {
    std::unique_ptr<IAddressIndex> index(areaSource_ ? new (std::nothrow) AddressIndexImpl(directory_, *areaSource_)
                                                     : nullptr);
    if (!index) addresserrors::Report(addresserrors::kNoRoom, 2);
    return index;
}

std::unique_ptr<IAddressView> AddressDatabaseImpl::CreateAddressView() {
    std::unique_ptr<IAddressView> view(engine_ ? new (std::nothrow) AddressViewImpl(*this, directory_) : nullptr);
    if (!view) addresserrors::Report(addresserrors::kNoRoom, 2);
    return view;
}

const IErrorInfo* AddressDatabaseImpl::GetErrorInfo() const { return GetThreadErrorInfo(); }

const FsrFile* AddressDatabaseImpl::GetPrimaryNameIndex() { return &placeIndex_->GetPostalCodes(); }

const FsrFile* AddressDatabaseImpl::GetSecondNameIndex() { return &placeIndex_->GetFullPostalCodes(); }

PoiMapSource* AddressDatabaseImpl::GetPoiMap() { return engine_ && engine_->IsOpen() ? poiMap_.get() : nullptr; }

const PoiTypeIndex* AddressDatabaseImpl::GetPoiTypeIndex() {
    return placeIndex_->GetGlobalPois().IsOpen() ? &placeIndex_->GetGlobalPois() : nullptr;
}
