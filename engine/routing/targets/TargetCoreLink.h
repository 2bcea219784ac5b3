#pragma once
// The navigation core's link as destinations need it: the router service, the GPS
// manager, the result chain parser and (through the server object) the open map, whose
// element lookup is the retrieval engine's.
#include "engine/routing/nearby/ServerObjectCoreLink.h"

class IGPSManager;
class IResultChainParser;
class ITargetRouter;

class TargetCoreLink : public virtual ServerObjectCoreLink {
public:
    // Each is null while the service is not there (map not open, core closed); the GPS
    // manager is not created by asking.
    virtual ITargetRouter* GetRouter() = 0;
    virtual IGPSManager* GetGPSManager() = 0;
    virtual IResultChainParser* GetResultParser() = 0;
};
