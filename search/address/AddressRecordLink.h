#pragma once
// The core link as the search results and the category table use it: the address
// database's records, the server object's areas and map objects, and the interface
// language. Every lookup answers null, empty or false when the core is closed or the map
// has no address database.
#include <cstdint>
#include <set>
#include <string>

#include <functional>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/database/AddressAvailability.h"
#include "engine/addressdb/index/Forward.h"
#include "engine/mapdb/namematch/Forward.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/overlay/Forward.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/geo/GeoRect.h"
#include "search/address/AddressRecords.h"
#include "search/address/StreetRecord.h"

class IAddressEntry;
class PoiCategoryTableImpl;
struct SearchRequestInfo;

class AddressRecordLink : public virtual IRariDidCoreLink {
public:
    // The interface language; -1 until the shell sets one.
    virtual int32_t GetCurrentLanguage() = 0;

    virtual CountryRecordPtr GetCountryRecord(int32_t code, int32_t language) = 0;
    virtual StateRecordPtr GetStateRecord(uint16_t code, int32_t language) = 0;
    virtual CityRecordPtr GetCityRecord(int32_t cityId) = 0;
    // The server object's name of the area; empty when it has none.
    virtual std::wstring GetAreaName(int32_t areaId) = 0;
    // The server object's map element of the id; null when there is none.
    virtual IMapElementPtr GetMapObject(int32_t elementId) = 0;

    // The POI type codes present in a country, a place or a city; false when nothing
    // could be asked.
    virtual bool GetCountryTypeCodes(int32_t country, std::set<int32_t>& out) = 0;
    virtual bool GetPlaceTypeCodes(int32_t placeId, std::set<int32_t>& out) = 0;
    virtual bool GetCityTypeCodes(const CityRecord& city, std::set<int32_t>& out) = 0;

    // The lookups of the street, POI and address results and their resolvers. A link that
    // does not offer one answers null, empty or false, like a closed core.
    // The place of a place id, and the place an element lies in.
    virtual PlaceRecordPtr GetPlaceRecord(int32_t /*placeId*/) { return nullptr; }
    virtual PlaceRecordPtr GetPlaceRecordOfElement(int32_t /*elementId*/) { return nullptr; }
    // The street-element record of an element id.
    virtual StreetRecordPtr GetStreetElementRecord(int32_t /*elementId*/) { return nullptr; }
    // The street of the elements named name, in the city of the information text or in the
    // place.
    virtual StreetRecordPtr FindStreetRecord(const std::vector<int32_t>& /*ids*/, const std::wstring& /*name*/,
                                             const std::wstring& /*cityText*/) {
        return nullptr;
    }
    virtual StreetRecordPtr FindStreetRecordInPlace(const std::vector<int32_t>& /*ids*/, const std::wstring& /*name*/,
                                                    int32_t /*placeId*/) {
        return nullptr;
    }
    // The streets named like name in the place (placeId not -1), else in the country's city
    // of the information text; visit answers false to stop. False when nothing was asked.
    virtual bool WalkStreets(int32_t /*placeId*/, uint16_t /*country*/, const std::wstring& /*cityText*/,
                             const std::wstring& /*name*/, const std::function<bool(const StreetRecordPtr&)>& /*visit*/) {
        return false;
    }
    // Which parts of the address data the open map provides; all 0 while closed.
    virtual AddressAvailability GetFeatureRecord() { return {}; }
    virtual IAddressView* GetAddressView() { return nullptr; }
    // The POI description of an element; empty when it has none.
    virtual std::wstring GetContactText(int32_t /*poiId*/) { return {}; }
    // The whole map's rectangle, and the elements inside a rectangle whose type lies in
    // [firstType, endType).
    virtual GeoRect GetMapBounds() { return {}; }
    virtual IElementIteratorPtr QueryPois(const GeoRect& /*rect*/, int32_t /*firstType*/, int32_t /*endType*/) {
        return nullptr;
    }
    // The map functionality's POI category table; null without one.
    virtual PoiCategoryTableImpl* GetPoiCategories() { return nullptr; }

    // The name lists, street queries and area lookups of the destination dialogs' list and
    // street searches. A link that does not offer one answers null, empty, -1 or false.
    virtual bool HasAddressDatabase() { return false; }
    virtual bool HasAreaDatabase() { return false; }
    // The country code the open map reports, and its version variant (0 for the plain one).
    virtual int32_t GetMapCountryCode() { return -1; }
    virtual int32_t GetMapVariant() { return 0; }
    // The entries of the name list of a code, and the sub-entries of a sub-list id under a
    // code. The object of a sub-list id is GetStateRecord(subListId, code), which reports the
    // code it was read with as its language.
    virtual std::vector<NameListRecordPtr> GetNameList(int32_t /*code*/) { return {}; }
    virtual std::vector<NameListRecordPtr> GetSubNameList(int32_t /*subListId*/, int32_t /*code*/) { return {}; }
    // The primary street query within a root area (and the region of the chosen place, 0 for
    // none); next, when given, is cleared and filled with the characters that may follow text.
    virtual AddressResultListPtr QueryStreets(const std::wstring& /*text*/, int32_t /*rootId*/,
                                              uint32_t /*regionCode*/, ByteBitSet* /*next*/) {
        return nullptr;
    }
    // The secondary street query; chars is cleared and filled like next above.
    virtual AddressResultListPtr QuerySecondaryStreets(const std::wstring& /*text*/, int32_t /*rootId*/,
                                                       ByteBitSet& chars) {
        chars.Clear();
        return nullptr;
    }
    // The street-detail query (0 or 1) of a found street within the root area: its entries
    // there.
    virtual AddressResultListPtr QueryStreetDetail(int /*query*/, int32_t /*rootId*/,
                                                   const IAddressEntry& /*street*/) {
        return nullptr;
    }
    // The area a found street lies in; -1 for none.
    virtual int32_t GetStreetAreaId(const IAddressEntry& /*street*/) { return -1; }
    // The ancestors of an area at an area level; the first counts, -1 and -2 mean none.
    virtual std::vector<int32_t> GetAreaAncestors(int32_t /*areaId*/, int /*level*/) { return {}; }
    virtual AreaObjectRecordPtr GetAreaObject(int32_t /*areaId*/) { return nullptr; }

    // The place, crossing and house-number searches.
    virtual bool HasPlaceDatabase() { return false; }
    virtual bool HasObjectDatabase() { return false; }
    virtual bool IsMapVersionAbove(const std::wstring& /*version*/) { return false; }
    // The place query under its request; its entries carry eight words of match data.
    virtual AddressResultListPtr QueryPlaces(const SearchRequestInfo& /*request*/, const std::wstring& /*text*/,
                                             ByteBitSet* /*next*/) {
        return nullptr;
    }
    // The place object of a found place entry: its place id is the place's area (-1 for none).
    virtual PlaceRecordPtr GetEntryPlace(const AddressEntryPtr& /*place*/) { return nullptr; }
    // The crossings of a street with a crossing street inside a place (their index entries).
    virtual std::vector<CrossingObjectPtr> GetCrossingsInPlace(const AddressEntryPtr& /*street*/,
                                                               const AddressEntryPtr& /*crossing*/,
                                                               const AddressEntryPtr& /*place*/) {
        return {};
    }
    // The area an element lies in; -1 for none.
    virtual int32_t GetElementAreaId(int32_t /*elementId*/) { return -1; }
    // The house numbers of a street's index entry: all of them (at most max), or those that
    // match text, next then cleared and filled with the characters that may follow.
    virtual std::vector<std::wstring> GetHouseNumbers(const IAddressEntry& /*street*/, uint32_t /*max*/) { return {}; }
    virtual std::vector<std::wstring> FindHouseNumbers(const IAddressEntry& /*street*/, const std::wstring& /*text*/,
                                                       ByteBitSet* /*next*/) {
        return {};
    }
};
