#pragma once
// The navigation core's link as route plans and the route catalogue need it: new target
// storages and plans from the core, and whether a route is being followed.
#include "engine/routing/plan/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "engine/routing/targets/TargetCoreLink.h"

class RoutePlanCoreLink : public TargetCoreLink {
public:
    // A new target storage over the file; with an archive path the file is an entry of it.
    virtual ITargetStoragePtr CreateTargetStorage(const wchar_t* filePath, const wchar_t* archivePath) = 0;
    // A new, empty plan each time.
    virtual IRouteManagerPtr CreateRouteManager() = 0;
    // False while no routing component exists.
    virtual bool IsRouteActive() = 0;
};
