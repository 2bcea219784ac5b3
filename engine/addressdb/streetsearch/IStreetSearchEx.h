/*
 * Declares an abstract interface that answers with street groups: four searches by place and name
 * return a cursor, two lookups by ids return a single group, and two filters narrow a given
 * group's crossings or house numbers by a typed text. The searches and filters also take a
 * NextLetterSet pointer, through which the characters that can follow the text are handed back.
 */
#pragma once
// The extended street queries: street groups instead of streets (null on maps without
// street files).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/streetsearch/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

// Only pointers to the set are used here, so a forward declaration is enough.
class NextLetterSet;

class IStreetSearchEx {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IStreetSearchEx() = default;

    virtual StreetGroupCursorPtr FindStreetsInPostalArea(uint16_t number, const wchar_t* postalCode, int32_t subArea,
                                                         const wchar_t* name, NextLetterSet* nextChars) = 0;
    virtual StreetGroupCursorPtr FindStreetsInArea(int32_t area, const wchar_t* name, NextLetterSet* nextChars) = 0;
    virtual StreetGroupCursorPtr FindStreetsAround(const GeoPoint& point, int32_t radiusMetres, const wchar_t* name,
                                                   NextLetterSet* nextChars) = 0;
    virtual StreetGroupCursorPtr FindStreetsInRect(const GeoRect& rect, const wchar_t* name,
                                                   NextLetterSet* nextChars) = 0;
    // Null for an empty id list. b: the area (-1 for none).
    virtual StreetGroupPtr GetStreetGroupByName(const std::vector<int32_t>& ids, const wchar_t* name,
                                                const wchar_t* secondName, int32_t b) = 0;
    virtual StreetGroupPtr GetStreetGroup(const std::vector<int32_t>& ids, const wchar_t* name, int32_t b) = 0;
    virtual std::vector<CrossingObjectPtr> FilterCrossings(const wchar_t* text, IStreetGroup* group,
                                                           NextLetterSet* nextChars) = 0;
    virtual std::vector<std::wstring> FilterHouseNumbers(const wchar_t* text, IStreetGroup* group,
                                                         NextLetterSet* nextChars) = 0;
};
