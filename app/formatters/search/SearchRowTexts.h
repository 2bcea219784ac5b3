#pragma once
// The pieces of a result's place line that the result rows share: the place name (the
// nearest level-7 result, else level 5, else level 6), the first postal code up the chain
// (a result's postal code is its second text) and the country ID of its country level.
#include <cstdint>
#include <string>

#include "engine/routing/nearby/Forward.h"

class CGUIString;

namespace search_rows {

constexpr int kCountryLevel = 0;
constexpr int kStreetLevel = 5;
constexpr int kPlaceLevel = 6;
constexpr int kPlacePartLevel = 7;
constexpr int kPoiCategory = 13;
constexpr int kPoiSubcategory = 14;
constexpr int kPoi = 15;
// The fix kind of a valid GPS fix.
constexpr int kGpsFix = 2;
// Countries whose addresses put the postal code after the place.
constexpr int32_t kCodeAfterPlaceCountry = 49;

// The result's name; empty when it has none or for null.
std::wstring NameOf(const GeoResultPtr& result);
std::wstring PlaceName(const GeoResultPtr& result);
// The first non-empty postal code from result up through its parents.
std::wstring FirstPostalCode(const GeoResultPtr& result);
// False when there is no country level or it carries no country ID.
bool CountryIdOf(const GeoResultPtr& result, int32_t& countryId);
// Place and code in the country's order: "place code" (the code alone without a place) for
// the countries that put the code last, else "code place". An empty code gives the place.
std::wstring PlaceLine(const std::wstring& place, const std::wstring& code, bool codeAfterPlace);

// Sets a row's line to the parts, joined, as CGUIString's wide conversion makes it; plain
// ASCII (nearly every name and every number) goes straight in without the conversion's
// temporaries. Null parts are empty.
void SetRowText(CGUIString& line, const wchar_t* text, const wchar_t* more = nullptr);

}  // namespace search_rows
