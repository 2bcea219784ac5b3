#pragma once
// The records of the address database that the search results and the category table
// read, as plain values shared by reference.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/addressdb/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

struct CountryRecord {
    std::wstring name;
    int32_t code = 0;
    GeoRect bounds;
};

struct StateRecord {
    std::wstring name;
    // The language the state's own names are written in.
    int32_t language = 0;
    uint16_t code = 0;
};

struct CityRecord {
    // The postal code of the city's element.
    std::wstring text;
    int32_t cityId = -1;
    // The map element that stands for the city; -1 for none.
    int32_t mapObjectId = -1;
};

struct PlaceRecord {
    std::wstring name;
    int32_t placeId = -1;
    int32_t elementId = -1;
    std::wstring info;
    uint8_t flags = 0;
};

// Named apart from the map database's area-tree record, which is another type.
struct AddressAreaRecord {
    std::wstring name;
    // The city entry of the address index the area was found as; the address view finds
    // a street's elements and crossings within it. Null when unknown.
    AddressEntryPtr entry;
};

// A POI as the search services name it: its element and second id, type and country, and
// the name and postal code of its element.
struct PoiRecord {
    int32_t elementId = -1;
    int32_t secondId = -1;
    uint16_t typeCode = 0;
    uint16_t countryCode = 0;
    std::wstring name;
    std::wstring info;
};

// An entry of the name lists of the destination search (a country or region, a federal
// state): its number, its name (none for an unnamed entry), the code its name is written in
// and the number of its sub-list (0 for none).
struct NameListRecord {
    int32_t number = 0;
    bool named = false;
    std::wstring name;
    int32_t code = 0;
    int32_t subListId = 0;
};

// What the area lookups of the destination searches read of an area: its place id (16 bits,
// 0 for none), its type, its rectangle, the number of its country, its position when it has
// one, and its indicator (0 for a point of interest).
struct AreaObjectRecord {
    int32_t placeId = 0;
    int32_t type = -1;
    GeoRect rect;
    int32_t countryNumber = 0;
    bool hasPosition = false;
    GeoPoint position{};
    int32_t indicator = 0;
};

struct PositionRecord {
    std::wstring text;
    GeoPoint position;
};

using CountryRecordPtr = std::shared_ptr<const CountryRecord>;
using StateRecordPtr = std::shared_ptr<const StateRecord>;
using CityRecordPtr = std::shared_ptr<const CityRecord>;
using PlaceRecordPtr = std::shared_ptr<const PlaceRecord>;
using AreaRecordPtr = std::shared_ptr<const AddressAreaRecord>;
using PositionRecordPtr = std::shared_ptr<const PositionRecord>;
using PoiRecordPtr = std::shared_ptr<const PoiRecord>;
using NameListRecordPtr = std::shared_ptr<const NameListRecord>;
using AreaObjectRecordPtr = std::shared_ptr<const AreaObjectRecord>;
