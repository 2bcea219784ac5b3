#pragma once
// One POI search as the address search's query objects hand it over.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/poisearch/PoiCategory.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRectMicro.h"

struct PoiQuery {
    enum Kind : int {
        kPointsInArea = 1,
        kPointsInRadius = 2,
        kAllInArea = 3,
        kInAdminArea = 4,
        kByPostalCode = 5,
        kByAreaAndPostalCode = 6,
        kByType = 7,
    };

    int kind = 0;
    GeoRectMicro area;
    // For codes 1000-1999: set, only base-name results; clear, no results with a single
    // base-name mark.
    uint8_t baseNameCodes = 0;
    std::vector<AreaId> areas;  // sorted, unique
    std::wstring postalCode;    // at most 15 characters
    GeoPoint centre;
    int32_t radius = 0;  // metres
    int32_t corridorWidth = 0;  // metres
    std::vector<GeoPoint> route;
    PoiCategory category;
    uint8_t excludeAlternates = 0;
    uint8_t matcherFlag = 0;  // handed to the name matcher inverted
    int32_t matchMode = 0;
    AreaId areaId = kNoArea;
    int32_t typeNumber = 0;
    int32_t poiClass = -1;  // -1: any
    std::wstring name;

    // Distances count only for these.
    bool SortsByDistance() const {
        return category.sortByDistance != 0 && (kind == kPointsInRadius || kind == kAllInArea);
    }
};
