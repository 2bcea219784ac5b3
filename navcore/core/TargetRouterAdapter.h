#pragma once
// The router service's location factories as destinations ask for them.
#include "engine/routing/service/RouterService.h"
#include "engine/routing/targets/ITargetRouter.h"

class TargetRouterAdapter final : public ITargetRouter {
public:
    explicit TargetRouterAdapter(RouterServicePtr service) : service_(std::move(service)) {}

    const RouterService* Service() const { return service_.Get(); }

    ILocationPartPtr CreateLocationForId(int32_t objectId) override;
    // A map element is located by its id: the service's object factories take address
    // records, which a map element does not carry.
    ILocationPartPtr CreateLocationOnObject(const IMapElementPtr& object, const LocationObjectParams& params) override;
    ILocationPartPtr CreateLocationAtPoint(const GeoPoint& point, int32_t objectId) override;
    // With the address's point, a location at that point on the object; else the object's link.
    ILocationPartPtr CreateLocationForObject(const IMapElementPtr& object, const GeoPoint* point) override;

private:
    RouterServicePtr service_;
};
