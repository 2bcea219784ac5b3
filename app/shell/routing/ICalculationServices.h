#pragma once
// The engine components that the route calculation workers and the traffic decisions call,
// over the navigation core in the program and a fake in tests. Every
// component may be missing (core closed, component not created): callers then do nothing.
#include <memory>

#include "foundation/pointers/IntfPtr.h"

class IAppFunctionality;
class IGPSManager;
class IMapControl;
class IRouting;
class ITMCManager;

class ICalculationServices {
public:
    virtual ~ICalculationServices() = default;

    virtual quor::IntfPtr<IRouting> GetRouting() = 0;
    virtual quor::IntfPtr<ITMCManager> GetTMCManager() = 0;
    virtual quor::IntfPtr<IAppFunctionality> GetAppFunctionality() = 0;
    virtual quor::IntfPtr<IGPSManager> GetGPSManager() = 0;
    virtual quor::IntfPtr<IMapControl> GetMapControl() = 0;
    // The map control's calculation display (the map's own drawing held back) and a redraw.
    virtual void SetCalculationDisplay(bool on) = 0;
    virtual void RedrawMap() = 0;
};

// The process-wide link: the one set last (a test's fake), else the link over the core
// facade; setting none goes back to the facade's.
void SetRouteCalculationCore(std::shared_ptr<ICalculationServices> core);
std::shared_ptr<ICalculationServices> GetRouteCalculationCore();
std::shared_ptr<ICalculationServices> CreateRariDidCalculationCore();
