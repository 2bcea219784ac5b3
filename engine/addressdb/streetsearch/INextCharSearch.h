#pragma once
// Queries that hand the characters that may follow the typed text to the caller as a set
// of 16-bit codes (cleared first; codes below 32 are never added), searching where the
// search context says.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/places/Forward.h"
#include "engine/addressdb/streetsearch/Forward.h"

class INextCharSearch {
public:
    using CodeSet = std::set<uint16_t>;

    virtual ~INextCharSearch() = default;

    virtual void SetSearchContext(const SearchContext& context) = 0;
    virtual const SearchContext* GetSearchContext() = 0;

    // By the context's mode; another mode gives null and an empty set.
    virtual StreetCursorPtr NextCharsStreets(const wchar_t* text, CodeSet& out) = 0;
    virtual StreetGroupCursorPtr NextCharsStreetsEx(const wchar_t* text, CodeSet& out) = 0;
    // The context's id is the group code, or the postal codes' number.
    virtual StreetCursorPtr NextCharsGlobalPois(const wchar_t* text, CodeSet& out) = 0;
    virtual PostalCodeCursorPtr NextCharsPostalCodes(const wchar_t* text, CodeSet& out) = 0;
    virtual FullPostalCodeCursorPtr NextCharsFullPostalCodes(const wchar_t* text, CodeSet& out) = 0;
    virtual std::vector<CrossingObjectPtr> NextCharsCrossingsOfGroup(const wchar_t* text, CodeSet& out,
                                                                     IStreetGroup* group) = 0;
    virtual std::vector<CrossingObjectPtr> NextCharsCrossings(const wchar_t* text, CodeSet& out, IStreet* street) = 0;
    virtual std::vector<std::wstring> NextCharsHouseNumbersOfGroup(const wchar_t* text, CodeSet& out,
                                                                   IStreetGroup* group) = 0;
    virtual std::vector<std::wstring> NextCharsHouseNumbers(const wchar_t* text, CodeSet& out, IStreet* street) = 0;
};
