#pragma once
// The location factories of the router service that a destination needs. Every factory
// answers null when no location can be made.
#include <cstdint>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/location/ILocationPart.h"
#include "foundation/geo/GeoPoint.h"

// The parameter record of a location on a map object.
struct LocationObjectParams {
    int32_t offset = 0;
    int16_t flags = 0;
};

class ITargetRouter {
public:
    virtual ~ITargetRouter() = default;
    virtual ILocationPartPtr CreateLocationForId(int32_t objectId) = 0;
    virtual ILocationPartPtr CreateLocationOnObject(const IMapElementPtr& object, const LocationObjectParams& params) = 0;
    virtual ILocationPartPtr CreateLocationAtPoint(const GeoPoint& point, int32_t objectId) = 0;
    // The object an address point resolves to; with the address's point the location lies
    // there (a house address) rather than anywhere on the object.
    virtual ILocationPartPtr CreateLocationForObject(const IMapElementPtr& object, const GeoPoint* point) = 0;
};
