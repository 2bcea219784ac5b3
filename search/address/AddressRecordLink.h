#pragma once
// The core link as the search results and the category table use it: the address
// database's records, the server object's areas and map objects, and the interface
// language. Every lookup answers null, empty or false when the core is closed or the map
// has no address database.
#include <cstdint>
#include <set>
#include <string>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/components/RariDidCoreLink.h"
#include "search/address/AddressRecords.h"

class AddressRecordLink : public RariDidCoreLink {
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
};
