#pragma once
// How many more POIs one wanted category may still report during a walk along the route,
// and the POI results it makes of the map elements it accepts.
#include <cstdint>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/ISearchResult.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "search/categories/CategoryKey.h"

class GeoPoiCategoryResult;

class CategoryQuota {
public:
    // The result is counted for only when it is a category or subcategory.
    CategoryQuota(quor::IntfPtr<IRariDidCoreLink> link, quor::IntfPtr<ISearchResult> category, int32_t quota);
    CategoryQuota(const CategoryQuota&) = delete;
    CategoryQuota& operator=(const CategoryQuota&) = delete;

    // Adds the category's type codes (its whole range, end included, when it names none);
    // false when it has no room or no types.
    bool AddTypes(IntKeyMap& types) const;
    // The category's key when it holds the element's type, else the empty key.
    CategoryKey MatchKey(IMapElement& element) const;
    // A POI result under a copy of the category, or null. A closed core or a missing
    // address database ends the counting for the run.
    GeoResultPtr TryTake(const IMapElementPtr& element);
    bool IsExhausted() const { return remaining_ <= 0; }

private:
    quor::IntfPtr<IRariDidCoreLink> link_;
    quor::IntfPtr<ISearchResult> category_;
    int32_t remaining_;
    GeoPoiCategoryResult* object_ = nullptr;
};
