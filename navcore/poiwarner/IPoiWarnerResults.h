#pragma once
// The search services the POI warner needs, registered by the search services at start-up:
// the result of a warned POI and the types of a POI category result.
#include <cstdint>
#include <memory>
#include <set>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class IRariDidCoreLink;

class IPoiWarnerResults {
public:
    virtual ~IPoiWarnerResults() = default;
    // A POI result at the distance (whole metres) with the link as its source and the
    // address database's record of the POI; null when the database or the record is missing.
    virtual GeoResultPtr CreatePoiResult(const quor::IntfPtr<IRariDidCoreLink>& link, IMapElement& poi,
                                         int32_t distance) = 0;
    // For a category or subcategory result whose category has types: its type set, or
    // (empty set) its range bounds. False for other results and categories without types.
    [[nodiscard]] virtual bool GetCategoryTypes(const GeoResultPtr& result, std::set<int32_t>& types,
                                                int32_t& first, int32_t& last) = 0;
};

// Null until the search services registered theirs.
std::shared_ptr<IPoiWarnerResults> GetPoiWarnerResults();
void SetPoiWarnerResults(std::shared_ptr<IPoiWarnerResults> results);
