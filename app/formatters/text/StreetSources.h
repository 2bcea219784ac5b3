#pragma once
// What the street footers read of the services: whether the route has ended, the
// controller's current route and the street that follows on it, and the current position.
// The shell's services answer by default; tests put their own in place.
#include <memory>
#include <string>

#include "engine/routing/position/IGPSPosition.h"
#include "foundation/pointers/IntfPtr.h"

class RouteResult;

class StreetSources {
public:
    virtual ~StreetSources() = default;
    virtual bool HasRouteEnded() = 0;
    [[nodiscard]] virtual bool GetCurrentRoute(std::shared_ptr<RouteResult>& out) = 0;
    // The street that follows on the route ahead of the vehicle; empty when none is known.
    virtual std::wstring GetStreetText(const RouteResult& route) = 0;
    // The GPS manager's current position, else the controller's; empty when neither has one.
    virtual quor::IntfPtr<IGPSPosition> GetCurrentPosition() = 0;
};

// Over the map control manager, the controller and the navigation core.
std::shared_ptr<StreetSources> MakeShellStreetSources();
