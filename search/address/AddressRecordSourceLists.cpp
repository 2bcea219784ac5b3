// The name lists, street queries and area lookups that the destination dialogs' list and
// street searches make through the record link.
#include <utility>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/index/SearchRequestInfo.h"
#include "engine/addressdb/places/PlaceIndex.h"
#include "engine/addressdb/places/RegionEntry.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "search/address/AddressRecordSource.h"

namespace {

// The postal regions of a region are listed under its number, which is never 0 there.
NameListRecordPtr ListRecordOf(const RegionEntryPtr& region, bool withSubList) {
    if (!region) return nullptr;
    auto record = std::make_shared<NameListRecord>();
    record->number = region->number;
    record->named = !region->name.empty();
    record->name = region->name;
    record->code = region->code;
    record->subListId = withSubList ? region->number : 0;
    return record;
}

std::vector<NameListRecordPtr> ListRecordsOf(const std::vector<RegionEntryPtr>& regions, bool withSubList) {
    std::vector<NameListRecordPtr> out;
    out.reserve(regions.size());
    for (const RegionEntryPtr& region : regions) {
        if (NameListRecordPtr record = ListRecordOf(region, withSubList)) out.push_back(std::move(record));
    }
    return out;
}

}  // namespace

bool AddressRecordSource::HasAddressDatabase() { return Open() != nullptr; }

bool AddressRecordSource::HasAreaDatabase() {
    AddressDatabaseImpl* db = Open();
    return db != nullptr && db->GetMapDatabase().HasAreaDatabase();
}

int32_t AddressRecordSource::GetMapCountryCode() { return Open() != nullptr ? GetCurrentLanguage() : -1; }

int32_t AddressRecordSource::GetMapVariant() {
    AddressDatabaseImpl* db = Open();
    return db != nullptr ? db->GetPlaceIndex().GetPostalCodeVariant() : 0;
}

std::vector<NameListRecordPtr> AddressRecordSource::GetNameList(int32_t code) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return {};
    return ListRecordsOf(db->ListRegionsOfCountry(code), true);
}

std::vector<NameListRecordPtr> AddressRecordSource::GetSubNameList(int32_t subListId, int32_t code) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr || subListId == 0) return {};
    return ListRecordsOf(db->ListPostalRegionsOfCountry(subListId, code), false);
}

AddressResultListPtr AddressRecordSource::QueryStreets(const std::wstring& text, int32_t rootId,
                                                       uint32_t regionCode, ByteBitSet* next) {
    IAddressIndex* index = GetAddressIndex();
    if (index == nullptr) return nullptr;
    SearchRequestInfo request;
    request.countryCode = static_cast<uint32_t>(rootId);
    request.regionCode = regionCode;
    request.kindMode = 2;
    request.maskB = static_cast<uint32_t>(SearchLevelMask(0));
    index->SetSearchRequest(request);
    return index->FindStreets(text, next);
}

AddressResultListPtr AddressRecordSource::QueryStreetDetail(int /*query*/, int32_t rootId,
                                                            const IAddressEntry& street) {
    // Both detail queries ask for the street's places within the root area: the map has one
    // such index.
    IAddressIndex* index = GetAddressIndex();
    if (index == nullptr || street.Id() == nullptr) return nullptr;
    SearchRequestInfo request;
    request.countryCode = static_cast<uint32_t>(rootId);
    request.kindMode = 2;
    index->SetSearchRequest(request);
    uint32_t count = 0;
    return index->FindCitiesOfStreet(street.Id(), L"", &count, nullptr);
}

std::vector<int32_t> AddressRecordSource::GetAreaAncestors(int32_t areaId, int level) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr || !IsValidAreaId(areaId) || !db->GetMapDatabase().HasAreaDatabase()) return {};
    return db->GetMapDatabase().GetAreasOfType(areaId, level);
}

AreaObjectRecordPtr AddressRecordSource::GetAreaObject(int32_t areaId) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr || !IsValidAreaId(areaId) || !db->GetMapDatabase().HasAreaDatabase()) return nullptr;
    MapDatabase& map = db->GetMapDatabase();
    auto record = std::make_shared<AreaObjectRecord>();
    record->placeId = map.GetStateNumber(areaId);
    record->type = map.GetAreaType(areaId);
    record->rect = map.GetAreaRect(areaId);
    return record;
}
