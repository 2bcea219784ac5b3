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
#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/addressdb/view/PlaceObject.h"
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
    // A region without a name is still listed, with named false, so readers should test this flag
    // before they show the name.
    record->named = !region->name.empty();
    record->name = region->name;
    record->code = region->code;
    // 0 marks an entry without a sub-list, and GetSubNameList answers empty for it. Region 7 gets
    // 7 in the main list, while a postal region gets 0.
    record->subListId = withSubList ? region->number : 0;
    return record;
}

std::vector<NameListRecordPtr> ListRecordsOf(const std::vector<RegionEntryPtr>& regions, bool withSubList) {
    std::vector<NameListRecordPtr> out;
    out.reserve(regions.size());
    for (const RegionEntryPtr& region : regions) {
        // Null regions are left out and the order of the rest is kept, so the result may be
        // shorter than the input.
        if (NameListRecordPtr record = ListRecordOf(region, withSubList)) out.push_back(std::move(record));
    }
    return out;
}

// Used as the max of NamesOf when the list is to be read to its end.
constexpr uint32_t kAllNames = 0xFFFFFFFFu;

// The names of a result list, at most max of them.
std::vector<std::wstring> NamesOf(const AddressResultListPtr& list, uint32_t max) {
    std::vector<std::wstring> out;
    // A null list gives no names, and so does max 0. With max 2 and five entries, the loop takes
    // two names, steps to the third entry and stops. A null entry is passed over and does not
    // count towards max.
    for (bool more = list && list->HasCurrent(); more && out.size() < max; more = list->Next()) {
        if (AddressEntryPtr entry = list->Current()) out.push_back(entry->Name());
    }
    return out;
}

}  // namespace

bool AddressRecordSource::HasAddressDatabase() { return Open() != nullptr; }

bool AddressRecordSource::HasAreaDatabase() {
    AddressDatabaseImpl* db = Open();
    // An open map may still lack an area database, so this needs a test of its own, unlike
    // HasAddressDatabase().
    return db != nullptr && db->GetMapDatabase().HasAreaDatabase();
}

// -1 is returned while closed, but also when no language is set, so it does not prove that the map
// is closed.
int32_t AddressRecordSource::GetMapCountryCode() { return Open() != nullptr ? GetCurrentLanguage() : -1; }

int32_t AddressRecordSource::GetMapVariant() {
    AddressDatabaseImpl* db = Open();
    return db != nullptr ? db->GetPlaceIndex().GetPostalCodeVariant() : 0;
}

std::vector<NameListRecordPtr> AddressRecordSource::GetNameList(int32_t code) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return {};
    // Each entry carries its region number as the sub-list id, which the caller passes to
    // GetSubNameList to go one level down.
    return ListRecordsOf(db->ListRegionsOfCountry(code), true);
}

std::vector<NameListRecordPtr> AddressRecordSource::GetSubNameList(int32_t subListId, int32_t code) {
    AddressDatabaseImpl* db = Open();
    // 0 is the id that entries without a sub-list carry, so it is answered here without asking the
    // database.
    if (db == nullptr || subListId == 0) return {};
    return ListRecordsOf(db->ListPostalRegionsOfCountry(subListId, code), false);
}

AddressResultListPtr AddressRecordSource::QueryStreets(const std::wstring& text, int32_t rootId,
                                                       uint32_t regionCode, ByteBitSet* next) {
    IAddressIndex* index = GetAddressIndex();
    if (index == nullptr) return nullptr;
    SearchRequestInfo request;
    // The cast keeps the bits: a rootId of -1 becomes 0xFFFFFFFF.
    request.countryCode = static_cast<uint32_t>(rootId);
    request.regionCode = regionCode;
    request.kindMode = 2;
    // The street filter's own stages, so that the query holds what the filter takes.
    request.maskB = static_cast<uint32_t>(kStreetNameMask);
    request.matcherFlag = 1;
    // The request is stored on the index shared by all queries, so it must be set directly before
    // the search; otherwise the limits of an earlier query would apply.
    index->SetSearchRequest(request);
    return index->FindStreets(text, next);
}

AddressResultListPtr AddressRecordSource::QueryStreetDetail(int /*query*/, int32_t rootId,
                                                            const IAddressEntry& street) {
    // Both detail queries ask for the street's places within the root area: the map has one
    // such index.
    IAddressIndex* index = GetAddressIndex();
    // The index finds the places by the street's id, so an entry without one is answered with
    // null.
    if (index == nullptr || street.Id() == nullptr) return nullptr;
    SearchRequestInfo request;
    request.countryCode = static_cast<uint32_t>(rootId);
    request.kindMode = 2;
    index->SetSearchRequest(request);
    // The call wants somewhere to write a count; the value is not used here.
    uint32_t count = 0;
    return index->FindCitiesOfStreet(street.Id(), L"", &count, nullptr);
}

// Goes from the street to its places, takes the first, and lets GetEntryPlace resolve it to an
// area. If any step finds nothing, the answer is -1.
int32_t AddressRecordSource::GetStreetAreaId(const IAddressEntry& street) {
    // The street's first place within the map: its municipality or a district of it.
    IAddressIndex* index = GetAddressIndex();
    if (index == nullptr || street.Id() == nullptr) return -1;
    // No root area is set, unlike in QueryStreetDetail, so the request keeps its default country
    // code.
    SearchRequestInfo request;
    request.kindMode = 2;
    index->SetSearchRequest(request);
    uint32_t count = 0;
    const AddressResultListPtr places = index->FindCitiesOfStreet(street.Id(), L"", &count, nullptr);
    const AddressEntryPtr first = places && places->HasCurrent() ? places->Current() : nullptr;
    const PlaceRecordPtr place = first ? GetEntryPlace(first) : nullptr;
    return place ? place->placeId : -1;
}

std::vector<int32_t> AddressRecordSource::GetAreaAncestors(int32_t areaId, int level) {
    AddressDatabaseImpl* db = Open();
    // The database is tested first because the area check after it reads through the pointer.
    if (db == nullptr || !IsValidAreaId(areaId) || !db->GetMapDatabase().HasAreaDatabase()) return {};
    return db->GetMapDatabase().GetAreasOfType(areaId, level);
}

AreaObjectRecordPtr AddressRecordSource::GetAreaObject(int32_t areaId) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr || !IsValidAreaId(areaId) || !db->GetMapDatabase().HasAreaDatabase()) return nullptr;
    MapDatabase& map = db->GetMapDatabase();
    auto record = std::make_shared<AreaObjectRecord>();
    // The record's placeId holds the area's state number, not the areaId that was passed in.
    record->placeId = map.GetStateNumber(areaId);
    record->type = map.GetAreaType(areaId);
    record->rect = map.GetAreaRect(areaId);
    return record;
}

bool AddressRecordSource::HasPlaceDatabase() { return Open() != nullptr; }

bool AddressRecordSource::HasObjectDatabase() { return Open() != nullptr; }

AddressResultListPtr AddressRecordSource::QueryPlaces(const SearchRequestInfo& request, const std::wstring& text,
                                                      ByteBitSet* next) {
    IAddressIndex* index = GetAddressIndex();
    if (index == nullptr) return nullptr;
    // The caller's request is used unchanged, where the street queries build their own. It
    // replaces the one on the shared index and stays there after the search.
    index->SetSearchRequest(request);
    return index->FindCities(text, next);
}

PlaceRecordPtr AddressRecordSource::GetEntryPlace(const AddressEntryPtr& place) {
    IAddressView* view = GetAddressView();
    // Entries are resolved by the view, not the index, so a missing view and a null entry both end
    // in null.
    const PlaceObjectPtr object = view != nullptr && place ? view->ResolvePlace(place) : nullptr;
    if (!object) return nullptr;
    // The place id recorded is the object's area number, which GetStreetAreaId returns. The fields
    // are filled as in PlaceRecordOf, which is local to another source file, so a change to
    // PlaceRecord must be made in both places.
    return std::make_shared<const PlaceRecord>(PlaceRecord{object->GetName(), object->GetAreaNumber(),
                                                           object->GetElementNumber(), object->GetPostalCode(),
                                                           static_cast<uint8_t>(object->GetAttribute() & 0xFF)});
}

std::vector<CrossingObjectPtr> AddressRecordSource::GetCrossingsInPlace(const AddressEntryPtr& street,
                                                                        const AddressEntryPtr& crossing,
                                                                        const AddressEntryPtr& place) {
    IAddressView* view = GetAddressView();
    std::vector<CrossingObject> found;
    bool any = false;
    // Only the return value decides whether there is a result; the flag any is filled because the
    // call asks for it.
    if (view == nullptr || !view->GetCrossingsInPlace(street, crossing, place, found, any)) return {};
    std::vector<CrossingObjectPtr> out;
    // Each crossing is moved into an object of its own, so the pointers returned do not depend on
    // the local vector.
    for (CrossingObject& object : found) out.emplace_back(new CrossingObject(std::move(object)));
    return out;
}

int32_t AddressRecordSource::GetElementAreaId(int32_t elementId) {
    AddressDatabaseImpl* db = Open();
    return db == nullptr ? -1 : db->GetMapDatabase().GetElementAreaId(elementId);
}

std::vector<std::wstring> AddressRecordSource::FindHouseNumbers(const IAddressEntry& street, const std::wstring& text,
                                                                ByteBitSet* next) {
    IAddressIndex* index = GetAddressIndex();
    if (index == nullptr || street.Id() == nullptr) return {};
    // The index matches text and is handed next to fill; the number of names is not limited.
    return NamesOf(index->FindHouseNumbers(street.Id(), text, next), kAllNames);
}

std::vector<std::wstring> AddressRecordSource::GetHouseNumbers(const IAddressEntry& street, uint32_t max) {
    IAddressIndex* index = GetAddressIndex();
    if (index == nullptr || street.Id() == nullptr) return {};
    // The index is not told of max; the list is cut while its names are read, so max 10 keeps the
    // first ten in the index's order.
    return NamesOf(index->FindHouseNumbers(street.Id(), L"", nullptr), max);
}
