#pragma once
// Which categories have POIs in the country, place or city the user has chosen; each set
// is refilled only when its scope changes, or when it was made while the core was closed
// and the core is open now.
#include <cstdint>
#include <set>
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "search/categories/CategoryKey.h"

class AddressRecordLink;
class PoiCategoryTableImpl;

class PoiCategoryAvailability {
public:
    static constexpr int32_t kNoCountry = 85;

    explicit PoiCategoryAvailability(PoiCategoryTableImpl& table) : table_(table) {}

    // The categories with POIs in the scope's country (85 when it has none), children
    // included.
    const PoiCategoryEntrySet& ForCountry(const GeoResultPtr& scope);
    // The categories with POIs in the scope's place, else its city; empty without either.
    const PoiCategoryEntrySet& ForScope(const GeoResultPtr& scope);

    // Everything but the country set and its country.
    void ResetScopes();
    void ResetAll();

private:
    AddressRecordLink* Link();
    // Whether a set cached for sameScope is to be made (again); the link to make it with is
    // in link, and madeClosed notes whether it is made without data.
    bool NeedsFill(bool sameScope, bool& madeClosed, AddressRecordLink*& link);

    PoiCategoryTableImpl& table_;
    PoiCategoryEntrySet countrySet_;
    PoiCategoryEntrySet placeSet_;
    PoiCategoryEntrySet citySet_;
    int32_t country_ = kNoCountry;
    int32_t placeId_ = -1;
    std::wstring cityName_;
    // Made while the core was closed: empty for want of data, not of POIs.
    bool countryClosed_ = false;
    bool placeClosed_ = false;
    bool cityClosed_ = false;
};
