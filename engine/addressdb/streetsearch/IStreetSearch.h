#pragma once
// Street queries of the address database: each turns the typed text into a cursor over the
// matching streets (null when the query cannot run); a given next-character set is cleared
// and receives the characters that may follow the text.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/streetsearch/Forward.h"
#include "engine/mapdb/route/IRouteIterator.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class NextLetterSet;

class IStreetSearch {
public:
    virtual ~IStreetSearch() = default;

    virtual void SetQuerySettings(const QuerySettings& settings) = 0;
    virtual const QuerySettings* GetQuerySettings() = 0;

    // Null for id 0 or -1. b: the area (-1 for none).
    virtual StreetPtr GetStreetById(uint32_t streetId, int32_t nameKind, int32_t b) = 0;
    virtual StreetPtr GetStreet(int32_t elementId, const wchar_t* name, int32_t nameKind, int32_t b) = 0;

    // route: a walk over the route's items; null, or a width of 0 or less, gives null.
    virtual StreetCursorPtr FindStreetsAlongRoute(const RouteIteratorPtr& route, int32_t widthMetres,
                                                  const wchar_t* name, NextLetterSet* nextChars) = 0;
    // subArea -1 or -2: every sub-area of the postal code.
    virtual StreetCursorPtr FindStreetsInPostalArea(uint16_t number, const wchar_t* postalCode, int32_t subArea,
                                                    const wchar_t* name, NextLetterSet* nextChars) = 0;
    virtual StreetCursorPtr FindStreetsInArea(int32_t area, const wchar_t* name, NextLetterSet* nextChars) = 0;
    // A radius of 0 or less gives null.
    virtual StreetCursorPtr FindStreetsAround(const GeoPoint& point, int32_t radiusMetres, const wchar_t* name,
                                              NextLetterSet* nextChars) = 0;
    virtual StreetCursorPtr FindStreetsInRect(const GeoRect& rect, const wchar_t* name, NextLetterSet* nextChars) = 0;
    // Null when the group has no member codes.
    virtual StreetCursorPtr FindGlobalPois(const wchar_t* name, uint16_t groupCode, NextLetterSet* nextChars) = 0;
    // Group 0: every member code.
    virtual std::set<uint16_t> GetGlobalPoiCodes(uint16_t groupCode) = 0;
    virtual PlaceObjectPtr GetElementPlace(int32_t elementId, int32_t language) = 0;

    // The street's crossings and house numbers whose names match the typed text, best
    // stage first.
    virtual std::vector<CrossingObjectPtr> FilterCrossings(const wchar_t* text, IStreet* street,
                                                           NextLetterSet* nextChars) = 0;
    virtual std::vector<std::wstring> FilterHouseNumbers(const wchar_t* text, IStreet* street,
                                                         NextLetterSet* nextChars) = 0;
};
