#pragma once
// The record link over the opened map's address database: the lookups and street queries
// the search services were written against, each answered by the address database call
// that does the same work. Everything answers null, empty or false while no open address
// database is attached.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/database/AddressAvailability.h"
#include "engine/addressdb/streetsearch/Forward.h"
#include "engine/addressdb/streetsearch/QuerySettings.h"
#include "search/address/AddressRecordLink.h"

class AddressDatabaseImpl;
struct PoiQuery;

// An area of the map with the areas it is related to (-1 entries unusable).
struct MapAreaRecord {
    std::wstring name;
    std::vector<int32_t> relatedAreas;
};
class IAddressIndex;
class IAddressView;

class AddressRecordSource final : public AddressRecordLink {
public:
    // The settings every street query of the result-list searches runs with.
    static QuerySettings StreetQuerySettings();

    // language: the interface language as the application functionality holds it; without
    // one the language is -1 (unset).
    explicit AddressRecordSource(AddressDatabaseImpl* database = nullptr, std::function<int32_t()> language = {});
    ~AddressRecordSource() override;
    AddressRecordSource(const AddressRecordSource&) = delete;
    AddressRecordSource& operator=(const AddressRecordSource&) = delete;

    // The core attaches the address database when a map opens and null when it closes; the
    // cached index and view go with the old one.
    void Attach(AddressDatabaseImpl* database);

    // IRariDidCoreLink
    bool IsCoreOpen() const override;

    // AddressRecordLink
    int32_t GetCurrentLanguage() override;
    // The "Countries.fsr" record of the code in the language (else its default name); its
    // rectangle is the whole map.
    CountryRecordPtr GetCountryRecord(int32_t code, int32_t language) override;
    // The region of the number; its language is the one its name is written in.
    StateRecordPtr GetStateRecord(uint16_t code, int32_t language) override;
    // The place of the id; its text is the postal code of its element.
    CityRecordPtr GetCityRecord(int32_t cityId) override;
    std::wstring GetAreaName(int32_t areaId) override;
    IMapElementPtr GetMapObject(int32_t elementId) override;
    bool GetCountryTypeCodes(int32_t country, std::set<int32_t>& out) override;
    bool GetPlaceTypeCodes(int32_t placeId, std::set<int32_t>& out) override;
    bool GetCityTypeCodes(const CityRecord& city, std::set<int32_t>& out) override;

    // The long-lived query objects, made on first use for the attached database.
    IAddressIndex* GetAddressIndex();
    IAddressView* GetAddressView() override;

    PlaceObjectPtr GetPlaceOfElement(int32_t elementId);
    StreetPtr GetElementRecord(int32_t elementId);
    // The street group of the elements named name in the city of the information text.
    StreetGroupPtr FindStreet(const std::vector<int32_t>& ids, const std::wstring& name,
                              const std::wstring& cityText);
    StreetGroupPtr FindStreetInPlace(const std::vector<int32_t>& ids, const std::wstring& name, int32_t placeId);
    // The availability bytes, byte 2 telling whether the street lookup is offered; all 0
    // while closed.
    AddressAvailability GetFeatureRecord() override;

    // Null for ids 0 and -1 and for elements the map does not have.
    std::shared_ptr<const PoiRecord> GetPoiRecord(int32_t elementId, int32_t secondId);
    // Null when the area has neither a name nor related areas.
    std::shared_ptr<const MapAreaRecord> GetAreaRecord(int32_t areaId);
    // The POI's description; empty when it has none.
    std::wstring GetContactText(int32_t poiId) override;
    // The map elements inside the rectangle whose type lies in [firstType, endType).
    IElementIteratorPtr QueryPois(const GeoRect& rect, int32_t firstType, int32_t endType) override;

    // The street queries of the result lists, run with StreetQuerySettings().
    StreetCursorPtr FindStreetsOfPlace(int32_t placeId, const std::wstring& name);
    StreetCursorPtr FindStreetsOfPostalArea(uint16_t country, const std::wstring& cityText, const std::wstring& name);

    // The record forms of the lookups above, for the street and POI results.
    PlaceRecordPtr GetPlaceRecord(int32_t placeId) override;
    PlaceRecordPtr GetPlaceRecordOfElement(int32_t elementId) override;
    StreetRecordPtr GetStreetElementRecord(int32_t elementId) override;
    StreetRecordPtr FindStreetRecord(const std::vector<int32_t>& ids, const std::wstring& name,
                                     const std::wstring& cityText) override;
    StreetRecordPtr FindStreetRecordInPlace(const std::vector<int32_t>& ids, const std::wstring& name,
                                            int32_t placeId) override;
    bool WalkStreets(int32_t placeId, uint16_t country, const std::wstring& cityText, const std::wstring& name,
                     const std::function<bool(const StreetRecordPtr&)>& visit) override;
    GeoRect GetMapBounds() override;
    PoiCategoryTableImpl* GetPoiCategories() override;
    // The name lists, street queries and areas of the destination searches: the regions and
    // postal regions of the place index, the address index's street queries and the map's
    // area tree. The map's country code is the interface language the region names are read
    // in; its variant the place index's postal-code variant.
    bool HasAddressDatabase() override;
    bool HasAreaDatabase() override;
    int32_t GetMapCountryCode() override;
    int32_t GetMapVariant() override;
    std::vector<NameListRecordPtr> GetNameList(int32_t code) override;
    std::vector<NameListRecordPtr> GetSubNameList(int32_t subListId, int32_t code) override;
    AddressResultListPtr QueryStreets(const std::wstring& text, int32_t rootId, uint32_t regionCode,
                                      ByteBitSet* next) override;
    AddressResultListPtr QueryStreetDetail(int query, int32_t rootId, const IAddressEntry& street) override;
    std::vector<int32_t> GetAreaAncestors(int32_t areaId, int level) override;
    int32_t GetStreetAreaId(const IAddressEntry& street) override;
    AreaObjectRecordPtr GetAreaObject(int32_t areaId) override;
    // The place query is the address index's city search; the place and crossing lookups
    // are the address view's. The map version is not known here: no version passes.
    bool HasPlaceDatabase() override;
    bool HasObjectDatabase() override;
    AddressResultListPtr QueryPlaces(const SearchRequestInfo& request, const std::wstring& text,
                                     ByteBitSet* next) override;
    PlaceRecordPtr GetEntryPlace(const AddressEntryPtr& place) override;
    std::vector<CrossingObjectPtr> GetCrossingsInPlace(const AddressEntryPtr& street, const AddressEntryPtr& crossing,
                                                       const AddressEntryPtr& place) override;
    int32_t GetElementAreaId(int32_t elementId) override;
    std::vector<std::wstring> GetHouseNumbers(const IAddressEntry& street, uint32_t max) override;
    std::vector<std::wstring> FindHouseNumbers(const IAddressEntry& street, const std::wstring& text,
                                               ByteBitSet* next) override;

    // The POI queries are the map's POI search (in a place's area, around a point, over the
    // whole map) under the filter last set; a POI's object and areas are its element's. The
    // map has no street POI index and no second-generation entries: those queries find
    // nothing.
    void SetPoiFilter(const PoiFilterRecord& filter) override;
    PoiQueryPtr QueryPlacePois(int32_t placePoiId, const std::wstring& text, ByteBitSet* next) override;
    PoiQueryPtr QueryPoisAround(GeoPoint point, int32_t radius, const std::wstring& text, ByteBitSet* next) override;
    PoiQueryPtr QueryCountryPois(int32_t countryId, const std::wstring& text, ByteBitSet* next) override;
    AreaObjectRecordPtr GetPoiObject(int32_t areaId) override;
    std::vector<int32_t> GetPoiAreaIds(const PoiEntryRecord& poi, int level) override;

    // The core hands over the map functionality's table.
    void SetPoiCategories(std::function<PoiCategoryTableImpl*()> categories) { categories_ = std::move(categories); }

private:
    AddressDatabaseImpl* Open() const;
    PoiQueryPtr RunPoiQuery(PoiQuery query, const std::wstring& text, ByteBitSet* next);

    mutable std::mutex lock_;
    AddressDatabaseImpl* database_ = nullptr;
    const std::function<int32_t()> language_;
    std::function<PoiCategoryTableImpl*()> categories_;
    std::unique_ptr<IAddressIndex> index_;
    std::unique_ptr<IAddressView> view_;
    std::mutex poiLock_;
    std::map<std::thread::id, PoiFilterRecord> poiFilters_;
};
