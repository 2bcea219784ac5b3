#pragma once
// The search services' side of the POI warner: its POI results over the address database's
// records and the types of the POI category results it is given.
#include "navcore/poiwarner/IPoiWarnerResults.h"

class PoiWarnerResults final : public IPoiWarnerResults {
public:
    GeoResultPtr CreatePoiResult(const quor::IntfPtr<IRariDidCoreLink>& link, IMapElement& poi,
                                 int32_t distance) override;
    [[nodiscard]] bool GetCategoryTypes(const GeoResultPtr& result, std::set<int32_t>& types, int32_t& first,
                                        int32_t& last) override;
};

// Makes them the warner's; called at start-up.
void RegisterPoiWarnerResults();
