#pragma once
// The map queries of a walk along the route: element lookups and the POIs within a
// corridor around a piece of route.
#include <cstdint>
#include <vector>

#include "engine/mapdb/database/AlongRouteHit.h"
#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoPoint.h"

using CorridorHit = AlongRouteHit;

class ICorridorMap {
public:
    // Both sides of the route.
    static constexpr int kBothSides = 2;

    virtual ~ICorridorMap() = default;
    // Null when no element has the id.
    virtual IMapElementPtr GetElement(int32_t id) = 0;
    // Elements of the wanted type codes within width metres of the polylines.
    [[nodiscard]] virtual bool FindPoisInCorridor(const std::vector<std::vector<GeoPoint>>& polylines, int width,
                                                  int sideMode, const IntKeyMap& types,
                                                  std::vector<CorridorHit>& out) = 0;
    // The element's secondary POI code; 0 when the map gives none.
    virtual int32_t GetSecondaryPoiCode(IMapElement& /*element*/) { return 0; }
};
