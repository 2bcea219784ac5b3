#pragma once
// The map control manager's link to the program's navigation core: the core facade's map
// control, schematic drawer, map functionality, routing, GPS manager, POI warner and
// application functionality, the application controller and the Bluetooth access. Each
// call asks the facade anew, so a closed core answers the failure values.
#include <memory>

#include "navcore/core/RariDidCoreImpl.h"

class IMapManagerCore;

// Over the process-wide core, which it never makes: it is used while it exists.
std::shared_ptr<IMapManagerCore> CreateRariDidMapCore();
// Over the given core.
std::shared_ptr<IMapManagerCore> CreateRariDidMapCore(RariDidCoreImpl::Ptr core);
