#pragma once
// The navigation core's link as the routing component needs it. Every service may be
// missing (core closed, map not open, component not created); none is owned, and each is
// fetched again for every operation.
#include <cstdint>

#include "engine/routing/nearby/ServerObjectCoreLink.h"
#include "engine/routing/service/RouterService.h"

class IAppFunctionality;
class IGPSManager;
class IMapControl;
class ITMCManager;
namespace Onboard {
class IOnboardServer;
}

// The speed limit that the map data gives a link; the conditional part, when present, holds
// only under its condition and replaces the plain limit.
struct SpeedLimitData {
    int32_t limit = -1;
    bool conditional = false;
    int32_t conditionalLimit = -1;
    int32_t condition = 0;
};

class RoutingCoreLink : public virtual ServerObjectCoreLink {
public:
    virtual Onboard::IOnboardServer* GetOnboardServer() = 0;
    // The onboard server's router service.
    virtual RouterServicePtr GetRouterService() = 0;
    // Not created by asking.
    virtual IGPSManager* GetGPSManager() = 0;
    virtual ITMCManager* GetTMCManager() = 0;
    virtual IMapControl* GetMapControl() = 0;
    virtual IAppFunctionality* GetAppFunctionality() = 0;
    // False when the map data has no speed limit for the link (or no map is open).
    [[nodiscard]] virtual bool GetSpeedLimitData(int32_t linkId, SpeedLimitData& out) = 0;
};
