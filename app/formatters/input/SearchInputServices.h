#pragma once
// The searches the search input formatters and the POI popup run synchronously on the GUI
// thread through the address search facade: the countries of the map, the entries below a
// place, the POI categories and subcategories, the POIs around a place. The standing
// services build them with the search creation hooks and the POI category and subcategory
// searches; tests put their own in place.
#include <cstdint>

#include "engine/routing/nearby/Forward.h"

// The base answers as a map without any of them.
class SearchInputServices {
public:
    virtual ~SearchInputServices() = default;

    // The countries of the map (a search over all countries with an empty name and level
    // -1), counted up to limit; -1 when the search cannot be prepared.
    virtual int32_t CountCountries(unsigned /*limit*/) { return -1; }
    // The first country of that search; null when there is none.
    virtual GeoResultPtr FirstCountry() { return nullptr; }
    // Whether the place entry search below the result yields a current entry.
    virtual bool HasPlaceEntries(const GeoResultPtr& /*place*/) { return false; }
    // The first POI category of the map's categories around the result (the whole map for
    // null); null when there is none.
    virtual GeoResultPtr FirstPoiCategory(const GeoResultPtr& /*within*/) { return nullptr; }
    // The subcategory search (empty text, level 0, restricted) below the category, or over
    // the map for null: its results counted up to limit, and its first one.
    virtual int32_t CountSubcategories(const GeoResultPtr& /*category*/, unsigned /*limit*/) { return 0; }
    virtual GeoResultPtr FirstSubcategory(const GeoResultPtr& /*category*/) { return nullptr; }
    // Whether the search for POIs around the place (empty text, level 4) reports results.
    virtual bool HasPoisAround(const GeoResultPtr& /*place*/) { return false; }
    // The address search's house-number option: a house number's text carries the
    // entry's own name.
    virtual bool HouseNumberWithName() { return false; }
};

// The standing services, or the ones put in place.
SearchInputServices& CurrentSearchInputServices();
// Not owned; null puts the standing ones back.
void OverrideSearchInputServicesForTesting(SearchInputServices* services);
