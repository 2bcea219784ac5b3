#include "navcore/core/TargetRouterAdapter.h"

#include "engine/mapdb/overlay/IMapElement.h"

ILocationPartPtr TargetRouterAdapter::CreateLocationForId(int32_t objectId) {
    ILocationPartPtr location;
    if (service_) service_->CreateLocationForId(location, &objectId);
    return location;
}

ILocationPartPtr TargetRouterAdapter::CreateLocationOnObject(const IMapElementPtr& object,
                                                           const LocationObjectParams&) {
    return CreateLocationForObject(object);
}

ILocationPartPtr TargetRouterAdapter::CreateLocationAtPoint(const GeoPoint& point, int32_t objectId) {
    ILocationPartPtr location;
    if (service_) service_->CreateLocationAtPoint(location, &point, &objectId);
    return location;
}

ILocationPartPtr TargetRouterAdapter::CreateLocationForObject(const IMapElementPtr& object) {
    if (!object) return nullptr;
    return CreateLocationForId(object->GetId());
}
