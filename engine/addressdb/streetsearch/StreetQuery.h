#pragma once
// One street query as the cursors and the candidate lookup see it: where to look, for
// what typed text, under which settings. Each cursor keeps its own copy.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/streetsearch/QuerySettings.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRectMicro.h"

struct StreetQuery {
    enum Kind : int32_t {
        kNone = 0,
        kRect = 1,
        kAround = 2,
        kCorridor = 3,
        kArea = 4,
        kPostalArea = 5,
        kPostalSubArea = 6,
        kGlobalPois = 7,
    };

    int32_t kind = kNone;
    GeoRectMicro rect;
    // 1 for the street-group queries.
    int32_t extended = 0;
    std::vector<int32_t> ids;
    std::wstring postalCode;
    GeoPoint centre;
    int32_t radius = 0;
    int32_t corridorWidth = 0;
    std::vector<GeoPoint> polyline;
    QuerySettings settings;
    int32_t subArea = -1;
    uint16_t poiCode = 0;
    int32_t poiValue = 0;
    std::wstring name;

    // Everything but the typed text.
    bool SameParameters(const StreetQuery& other) const {
        return kind == other.kind && rect == other.rect && extended == other.extended && ids == other.ids &&
               postalCode == other.postalCode && centre == other.centre && radius == other.radius &&
               corridorWidth == other.corridorWidth && polyline == other.polyline && settings == other.settings &&
               subArea == other.subArea && poiCode == other.poiCode && poiValue == other.poiValue;
    }
};
