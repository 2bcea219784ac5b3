/*
 * Keeps three cached sets of category entries, for a country, a place and a city, and hands out
 * references to them. ForCountry and ForScope find the fitting ancestor of the scope, ask
 * NeedsFill whether the cached set still serves, and if not read the area's type codes through the
 * link and let the table's FilterAvailable pick the categories. A returned reference shows the
 * member set itself, so a later call or reset can change what the caller sees.
 */
#include "search/categories/PoiCategoryAvailability.h"

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "search/address/AddressRecordLink.h"
#include "search/address/CoreAddressRecords.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoPlaceResult.h"

AddressRecordLink* PoiCategoryAvailability::Link() {
    auto* link = AddressRecordsOf(table_.GetCoreLink().Get());
    return link != nullptr && link->IsCoreOpen() ? link : nullptr;
}

bool PoiCategoryAvailability::NeedsFill(bool sameScope, bool& madeClosed, AddressRecordLink*& link) {
    link = Link();
    // A set made without data is kept while the core stays closed and is made again at the first
    // call that finds it open; a set made with data is kept until the scope changes.
    if (sameScope && !(madeClosed && link != nullptr)) return false;
    madeClosed = link == nullptr;
    return true;
}

const PoiCategoryEntrySet& PoiCategoryAvailability::ForCountry(const GeoResultPtr& scope) {
    int32_t country = kNoCountry;
    if (const GeoResultPtr owner = GeoResult::FindAncestor(scope, GeoResult::kCountry)) {
        if (ResultAttributes* attributes = owner->GetAttributes()) {
            // A failed read counts as no country, whatever it left in the variable.
            if (!attributes->GetInt(ResultAttributes::kCountryCode, country)) country = kNoCountry;
        }
    }
    AddressRecordLink* link = nullptr;
    if (NeedsFill(country == country_, countryClosed_, link)) {
        country_ = country;
        std::set<int32_t> codes;
        // Without a link codes stays empty, and FilterAvailable then empties the set.
        if (link != nullptr) (void)link->GetCountryTypeCodes(country, codes);
        table_.FilterAvailable(countrySet_, codes, true);
    }
    return countrySet_;
}

const PoiCategoryEntrySet& PoiCategoryAvailability::ForScope(const GeoResultPtr& scope) {
    // A place wins over the city around it; the city is looked at when no place is found.
    if (const GeoResultPtr found = GeoResult::FindAncestor(scope, GeoPlaceResult::kKind)) {
        auto* place = dynamic_cast<GeoPlaceResult*>(found.Get());
        const int32_t placeId = place != nullptr ? place->GetPlaceId() : -1;
        AddressRecordLink* link = nullptr;
        if (NeedsFill(placeId == placeId_, placeClosed_, link)) {
            placeId_ = placeId;
            std::set<int32_t> codes;
            if (link != nullptr) (void)link->GetPlaceTypeCodes(placeId, codes);
            table_.FilterAvailable(placeSet_, codes, false);
        }
        return placeSet_;
    }
    if (const GeoResultPtr found = GeoResult::FindAncestor(scope, GeoCityResult::kKind)) {
        auto* city = dynamic_cast<GeoCityResult*>(found.Get());
        const std::wstring name = found->Name();
        AddressRecordLink* link = nullptr;
        if (NeedsFill(name == cityName_, cityClosed_, link)) {
            cityName_ = name;
            std::set<int32_t> codes;
            if (city != nullptr && city->GetRecord() && link != nullptr) {
                (void)link->GetCityTypeCodes(*city->GetRecord(), codes);
            }
            table_.FilterAvailable(citySet_, codes, false);
        }
        return citySet_;
    }
    // The emptied set no longer belongs to the cached place: the next place asks again.
    placeSet_.clear();
    placeId_ = -1;
    return placeSet_;
}

void PoiCategoryAvailability::ResetScopes() {
    placeSet_.clear();
    citySet_.clear();
    placeId_ = -1;
    cityName_.clear();
    placeClosed_ = false;
    cityClosed_ = false;
}

void PoiCategoryAvailability::ResetAll() {
    ResetScopes();
    countrySet_.clear();
    country_ = kNoCountry;
    countryClosed_ = false;
}
