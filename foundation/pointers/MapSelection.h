#pragma once
// The maps (POI data sets) that a search or list model works on.
#include <cstdint>
#include <vector>

#include "foundation/pointers/RefCntPtr.h"

class PoiOvermapEntry;

struct MapSelection {
    // The search needs a place or city ancestor of its parent result (unless
    // countryCategories is set).
    bool needsArea = true;
    bool countryCategories = false;
    // Position in dataSets at which the main map's own data is queried.
    int32_t mainDataPosition = 0;
    std::vector<quor::RefCntPtr<PoiOvermapEntry>> dataSets;
    bool allCategoriesFirst = true;
    bool collect = true;
};
