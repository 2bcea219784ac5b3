#pragma once
// The address searches of the destination dialogs are made above this library (the name
// list and street searches); their libraries fill these hooks at start-up and tests fill
// them with fakes. An empty hook makes nothing: the caller gets a null search.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routing/nearby/Forward.h"

// A city search by name below scope; the short-text flag is set for texts of at most one
// character.
using CitySearchCreator =
    std::function<SearchBasePtr(const GeoResultPtr& scope, const std::wstring& text, int level, bool shortText)>;
// A postal-code search in the country.
using PostalCodeSearchCreator = std::function<SearchBasePtr(const GeoResultPtr& country, const std::wstring& text)>;
// The countries and federal states (countryCode -1: of every country).
using CountrySearchCreator = std::function<SearchBasePtr(const std::wstring& text, int level, int32_t countryCode)>;
// The streets of a place, and the entries of a place.
using PlaceSearchCreator = std::function<SearchBasePtr(const GeoResultPtr& place, const std::wstring& text, int level)>;

void SetCitySearchCreator(CitySearchCreator creator);
void SetPostalCodeSearchCreator(PostalCodeSearchCreator creator);
void SetCountrySearchCreator(CountrySearchCreator creator);
void SetStreetSearchCreator(PlaceSearchCreator creator);
void SetPlaceEntrySearchCreator(PlaceSearchCreator creator);
// The countries and regions each followed by its federal states (the wizard's list).
void SetNameTreeSearchCreator(CountrySearchCreator creator);
// The crossings and the house numbers of a street (the wizard's lists).
void SetCrossingSearchCreator(PlaceSearchCreator creator);
void SetHouseNumberSearchCreator(PlaceSearchCreator creator);
// Empties every hook (at exit, and between tests).
void ClearSearchCreators();

SearchBasePtr CreateCitySearch(const GeoResultPtr& scope, const std::wstring& text, int level, bool shortText);
SearchBasePtr CreatePostalCodeSearch(const GeoResultPtr& country, const std::wstring& text);
SearchBasePtr CreateCountrySearch(const std::wstring& text, int level, int32_t countryCode);
SearchBasePtr CreateStreetSearch(const GeoResultPtr& place, const std::wstring& text, int level);
SearchBasePtr CreatePlaceEntrySearch(const GeoResultPtr& place, const std::wstring& text, int level);
SearchBasePtr CreateNameTreeSearch(const std::wstring& text, int level, int32_t countryCode);
SearchBasePtr CreateCrossingSearch(const GeoResultPtr& street, const std::wstring& text, int level);
SearchBasePtr CreateHouseNumberSearch(const GeoResultPtr& street, const std::wstring& text, int level);
