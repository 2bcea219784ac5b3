/*
 * Answers the search services' lookups from the attached address database and the map database
 * beneath it. A lookup first asks Open() for the database and gives its null, empty or false
 * answer when there is none open. What the engine finds is copied into small records, or handed
 * out as the engine's own object where a caller needs to go on with it. One mutex guards the
 * database pointer and the two query objects, index and view, which are made on first use and
 * dropped by Attach when the database changes. Engine streets become records through
 * MakeStreetRecord.
 */
#include "search/address/AddressRecordSource.h"

#include <utility>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/places/RegionEntry.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/addressdb/streetresults/IStreetGroup.h"
#include "engine/addressdb/streetsearch/IStreetCursor.h"
#include "engine/addressdb/streetsearch/IStreetSearch.h"
#include "engine/addressdb/streetsearch/IStreetSearchEx.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/adas/PoiDescription.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/threads/ReadWriteLock.h"

namespace {

// Runs a map search with the database's lock held for reading: the map's searches take no
// lock of their own and the database may be closing meanwhile. False without an open database.
template <class Fn>
bool ReadLocked(AddressDatabaseImpl* db, Fn&& fn) {
    // The lock belongs to the database, so null is tested first; callers can therefore pass the
    // result of Open() straight in.
    if (db == nullptr) return false;
    SharedLockScope shared(db->GetLock());
    // The database may have closed between the caller's Open() and the lock, so it is asked again
    // here. False means either closed or that fn itself answered false; callers cannot tell the
    // two apart.
    return db->IsOpen() && fn(db->GetMapDatabase());
}

// Takes the result of a place lookup unchecked: a null place gives a null record. The caller
// supplies the id to be recorded, since one caller has the id it asked with and the other the
// place's area number.
PlaceRecordPtr PlaceRecordOf(const PlaceObjectPtr& place, int32_t placeId) {
    if (!place) return nullptr;
    // Only the low byte of the attribute is kept: 0x1234 is stored as 0x34.
    return std::make_shared<const PlaceRecord>(PlaceRecord{place->GetName(), placeId, place->GetElementNumber(),
                                                           place->GetPostalCode(),
                                                           static_cast<uint8_t>(place->GetAttribute() & 0xFF)});
}

}  // namespace

// Both street cursor queries below install these settings just before they search, so a change
// here alters both.
QuerySettings AddressRecordSource::StreetQuerySettings() {
    QuerySettings settings;
    settings.firstId = 1001;
    settings.secondId = 1091;
    settings.codes.clear();
    settings.matchMode = 1;
    settings.flagB = 1;
    settings.matcherOption = 0;
    settings.poiValue = -1;
    return settings;
}

// Both arguments may be empty, as they are tested at each use. The language function is kept and
// not its value, so a later change of language is seen.
AddressRecordSource::AddressRecordSource(AddressDatabaseImpl* database, std::function<int32_t()> language)
    : database_(database), language_(std::move(language)) {}

// Defined here because the header only declares the index and view types, and deleting them
// through unique_ptr needs the complete types.
AddressRecordSource::~AddressRecordSource() = default;

void AddressRecordSource::Attach(AddressDatabaseImpl* database) {
    std::lock_guard guard(lock_);
    // Attaching the same database again keeps the index and view, so pointers already handed out
    // stay good.
    if (database == database_) return;
    // Both objects were made by the old database and must go before the pointer changes. Pointers
    // got earlier from GetAddressIndex() or GetAddressView() must not be used after this.
    index_.reset();
    view_.reset();
    database_ = database;
}

int32_t AddressRecordSource::GetCurrentLanguage() { return language_ ? language_() : -1; }

// Gives a pointer the source does not own. The mutex is taken here and is not recursive, so a
// method that needs it as well must call Open() before locking.
AddressDatabaseImpl* AddressRecordSource::Open() const {
    std::lock_guard guard(lock_);
    return database_ != nullptr && database_->IsOpen() ? database_ : nullptr;
}

bool AddressRecordSource::IsCoreOpen() const { return Open() != nullptr; }

CountryRecordPtr AddressRecordSource::GetCountryRecord(int32_t code, int32_t language) {
    AddressDatabaseImpl* db = Open();
    // The range is tested before the cast to 16 bits; otherwise code 65537 would turn into 1 and
    // find another country.
    if (db == nullptr || code < 0 || code > 0xFFFF) return nullptr;
    const RegionEntryPtr region = db->GetRegion(static_cast<uint16_t>(code), language);
    if (!region) return nullptr;
    return std::make_shared<const CountryRecord>(
        CountryRecord{region->name, code, db->GetMapDatabase().GetBounds()});
}

namespace {
constexpr uint16_t kLargestCountryNumber = 0xFF;
}  // namespace

// 255 is the last number looked up as a country. 258 (0x0102) is looked up among the postal
// regions, as state 2 of country 1.
StateRecordPtr AddressRecordSource::GetStateRecord(uint16_t code, int32_t language) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    // Country numbers fit in a byte; a federal state's number carries its country in the high
    // byte and lives in the postal regions, where a place's state id points.
    const RegionEntryPtr region =
        code > kLargestCountryNumber ? db->GetPostalRegion(code, language) : db->GetRegion(code, language);
    if (!region) return nullptr;
    // The language recorded is the region's own code, which may differ from the language asked
    // for; the number is the one passed in.
    return std::make_shared<const StateRecord>(StateRecord{region->name, region->code, code});
}

CityRecordPtr AddressRecordSource::GetCityRecord(int32_t cityId) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    const PlaceObjectPtr place = db->GetPlace(cityId);
    if (!place) return nullptr;
    // The postal code becomes the record's text, which GetCityTypeCodes later hands to the map as
    // the postal code to collect by.
    return std::make_shared<const CityRecord>(CityRecord{place->GetPostalCode(), cityId, place->GetElementNumber()});
}

std::wstring AddressRecordSource::GetAreaName(int32_t areaId) {
    AddressDatabaseImpl* db = Open();
    return db == nullptr ? std::wstring() : db->GetMapDatabase().GetAreaName(areaId);
}

IMapElementPtr AddressRecordSource::GetMapObject(int32_t elementId) {
    AddressDatabaseImpl* db = Open();
    return db == nullptr ? nullptr : db->GetMapDatabase().GetElement(elementId);
}

bool AddressRecordSource::GetCountryTypeCodes(int32_t, std::set<int32_t>& out) {
    // A country's rectangle is the whole map.
    return ReadLocked(Open(), [&](MapDatabase& map) { return map.CollectTypeCodesInRect(out, map.GetBounds()); });
}

bool AddressRecordSource::GetPlaceTypeCodes(int32_t placeId, std::set<int32_t>& out) {
    return ReadLocked(Open(), [&](MapDatabase& map) {
        // The answer is true even when the place adds no codes, so false tells only that the map
        // could not be asked.
        map.CollectAreaTypeCodes(out, placeId);
        return true;
    });
}

bool AddressRecordSource::GetCityTypeCodes(const CityRecord& city, std::set<int32_t>& out) {
    AddressDatabaseImpl* db = Open();
    const PlaceObjectPtr place = db != nullptr ? db->GetPlace(city.cityId) : nullptr;
    // A closed database also ends here, because it leaves place null; past this line db is not
    // null.
    if (!place) return false;
    const GeoRect rect = place->GetBoundingRect().ToGeoRect();
    return ReadLocked(db,
                      [&](MapDatabase& map) { return map.CollectTypeCodesByPostalCode(out, rect, city.text.c_str()); });
}

IAddressIndex* AddressRecordSource::GetAddressIndex() {
    // Open() locks and releases the mutex before the guard below takes it. With the order
    // reversed, the thread would lock the same mutex twice and hang.
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    std::lock_guard guard(lock_);
    // One index serves all queries until another database is attached. A search request set on it
    // stays in force until the next one, so each query sets its own first.
    if (!index_) index_ = db->CreateAddressIndex();
    return index_.get();
}

// Follows the same order as GetAddressIndex(): Open() first, then the mutex. The source keeps
// ownership of the view.
IAddressView* AddressRecordSource::GetAddressView() {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    std::lock_guard guard(lock_);
    if (!view_) view_ = db->CreateAddressView();
    return view_.get();
}

PlaceObjectPtr AddressRecordSource::GetPlaceOfElement(int32_t elementId) {
    AddressDatabaseImpl* db = Open();
    return db == nullptr ? nullptr : db->GetStreetSearch().GetElementPlace(elementId, 0);
}

StreetPtr AddressRecordSource::GetElementRecord(int32_t elementId) {
    AddressDatabaseImpl* db = Open();
    return db == nullptr ? nullptr : db->GetStreetSearch().GetStreet(elementId, nullptr, 0, -1);
}

// The city is given by its text here, so no area is loaded and the group is returned without being
// resolved, unlike in FindStreetInPlace.
StreetGroupPtr AddressRecordSource::FindStreet(const std::vector<int32_t>& ids, const std::wstring& name,
                                               const std::wstring& cityText) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    return db->GetStreetSearchEx().GetStreetGroupByName(ids, name.c_str(), cityText.c_str(), -1);
}

StreetGroupPtr AddressRecordSource::FindStreetInPlace(const std::vector<int32_t>& ids, const std::wstring& name,
                                                      int32_t placeId) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    // The group finds its elements in the street element file only while the place's area is
    // the loaded one, as the address view loads it for house-number positions; any query may
    // load another area later, so the group is resolved here and now.
    if (placeId != -1) db->GetStreetElementFile().LoadArea(placeId);
    StreetGroupPtr group = db->GetStreetSearchEx().GetStreetGroup(ids, name.c_str(), placeId);
    // The outcome of resolving is dropped: the group is returned whether or not it succeeded.
    if (group) static_cast<void>(group->Resolve());
    return group;
}

AddressAvailability AddressRecordSource::GetFeatureRecord() {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return {};
    return SearchFeatureRecord(db->GetAvailability());
}

std::shared_ptr<const PoiRecord> AddressRecordSource::GetPoiRecord(int32_t elementId, int32_t secondId) {
    if (elementId == 0 || elementId == -1) return nullptr;
    IMapElementPtr element;
    // The lambda stores the element and answers whether there is one, so this single test covers
    // both a closed database and an unknown id.
    if (!ReadLocked(Open(), [&](MapDatabase& map) { return (element = map.GetElement(elementId)) != nullptr; })) {
        return nullptr;
    }
    return std::make_shared<const PoiRecord>(
        PoiRecord{element->GetId(), secondId, element->GetTypeCode(), element->GetCountryCode(),
                  ToWideString(element->GetName()), ToWideString(element->GetPostalCode())});
}

std::shared_ptr<const MapAreaRecord> AddressRecordSource::GetAreaRecord(int32_t areaId) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    MapDatabase& map = db->GetMapDatabase();
    auto record = std::make_shared<MapAreaRecord>();
    record->name = map.GetAreaName(areaId);
    static_cast<void>(map.GetRelatedAreas(areaId, record->relatedAreas));
    // Either part is enough for a record: an area without a name but with related areas still gets
    // one.
    if (record->name.empty() && record->relatedAreas.empty()) return nullptr;
    return record;
}

std::wstring AddressRecordSource::GetContactText(int32_t poiId) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return {};
    const PoiDescriptionPtr description = db->GetMapDatabase().GetPoiDescription(poiId);
    return description ? description->GetText() : std::wstring();
}

IElementIteratorPtr AddressRecordSource::QueryPois(const GeoRect& rect, int32_t firstType, int32_t endType) {
    // The map reads an empty range as every type.
    AddressDatabaseImpl* db = Open();
    // The range is half open: 100 to 101 asks for type 100 alone, while 100 to 100 is empty and
    // gives null.
    if (db == nullptr || firstType >= endType) return nullptr;
    return db->GetMapDatabase().GetElements(rect, firstType, endType);
}

StreetCursorPtr AddressRecordSource::FindStreetsOfPlace(int32_t placeId, const std::wstring& name) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    IStreetSearch& search = db->GetStreetSearch();
    // The settings are held by the database's search object, so they are set before every query;
    // otherwise it would run with whatever was set last.
    search.SetQuerySettings(StreetQuerySettings());
    return search.FindStreetsInArea(placeId, name.c_str(), nullptr);
}

StreetCursorPtr AddressRecordSource::FindStreetsOfPostalArea(uint16_t country, const std::wstring& cityText,
                                                             const std::wstring& name) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    IStreetSearch& search = db->GetStreetSearch();
    search.SetQuerySettings(StreetQuerySettings());
    return search.FindStreetsInPostalArea(country, cityText.c_str(), -1, name.c_str(), nullptr);
}

PlaceRecordPtr AddressRecordSource::GetPlaceRecord(int32_t placeId) {
    AddressDatabaseImpl* db = Open();
    return db == nullptr ? nullptr : PlaceRecordOf(db->GetPlace(placeId), placeId);
}

PlaceRecordPtr AddressRecordSource::GetPlaceRecordOfElement(int32_t elementId) {
    const PlaceObjectPtr place = GetPlaceOfElement(elementId);
    // The area number is read only from a place that exists. The -1 never reaches a record, since
    // a null place gives null.
    return PlaceRecordOf(place, place ? place->GetAreaNumber() : -1);
}

StreetRecordPtr AddressRecordSource::GetStreetElementRecord(int32_t elementId) {
    return MakeStreetRecord(GetElementRecord(elementId));
}

StreetRecordPtr AddressRecordSource::FindStreetRecord(const std::vector<int32_t>& ids, const std::wstring& name,
                                                      const std::wstring& cityText) {
    return MakeStreetRecord(FindStreet(ids, name, cityText));
}

StreetRecordPtr AddressRecordSource::FindStreetRecordInPlace(const std::vector<int32_t>& ids, const std::wstring& name,
                                                             int32_t placeId) {
    return MakeStreetRecord(FindStreetInPlace(ids, name, placeId));
}

bool AddressRecordSource::WalkStreets(int32_t placeId, uint16_t country, const std::wstring& cityText,
                                      const std::wstring& name,
                                      const std::function<bool(const StreetRecordPtr&)>& visit) {
    // A place id other than -1 decides alone; country and cityText are then ignored.
    const StreetCursorPtr cursor =
        placeId != -1 ? FindStreetsOfPlace(placeId, name) : FindStreetsOfPostalArea(country, cityText, name);
    // No cursor means the query could not be made. A cursor without streets still leads to true,
    // with no visit.
    if (!cursor) return false;
    // IsValid() tests the first street and Next() moves on and tells whether there is another:
    // three streets give three passes.
    for (bool more = cursor->IsValid(); more; more = cursor->Next()) {
        const StreetRecordPtr record = MakeStreetRecord(cursor->Current());
        // A street that yields no record is skipped and does not end the walk. When visit answers
        // false the walk stops, and the method still answers true.
        if (record && !visit(record)) break;
    }
    return true;
}

GeoRect AddressRecordSource::GetMapBounds() {
    AddressDatabaseImpl* db = Open();
    return db == nullptr ? GeoRect{} : db->GetMapDatabase().GetBounds();
}

PoiCategoryTableImpl* AddressRecordSource::GetPoiCategories() {
    // The function is tested before it is called, as calling an empty std::function throws. The
    // table is asked for anew each time and not kept.
    return categories_ && IsCoreOpen() ? categories_() : nullptr;
}
