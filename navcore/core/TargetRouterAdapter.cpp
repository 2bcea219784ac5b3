#include "navcore/core/TargetRouterAdapter.h"

#include "engine/mapdb/overlay/IMapElement.h"

ILocationPartPtr TargetRouterAdapter::CreateLocationForId(int32_t objectId) {
    ILocationPartPtr location;
    if (service_) service_->CreateLocationForId(location, &objectId);
    return location;
}

ILocationPartPtr TargetRouterAdapter::CreateLocationOnObject(const IMapElementPtr& object,
                                                           const LocationObjectParams&) {
    return CreateLocationForObject(object, nullptr);
}

ILocationPartPtr TargetRouterAdapter::CreateLocationAtPoint(const GeoPoint& point, int32_t objectId) {
    ILocationPartPtr location;
    if (service_) service_->CreateLocationAtPoint(location, &point, &objectId);
    return location;
}

ILocationPartPtr TargetRouterAdapter::CreateLocationForObject(const IMapElementPtr& object, const GeoPoint* point) {
    if (!object) return nullptr;
    if (point == nullptr) return CreateLocationForId(object->GetId());
    // The address's point snapped onto its own element: the service's house-address location
    // leaves the point free of any link for the route to find.
    return CreateLocationAtPoint(*point, object->GetId());
}
