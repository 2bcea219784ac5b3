#pragma once
// The map control manager's link to the program's navigation core: the core facade's map
// control, schematic drawer, map functionality, routing, GPS manager, POI warner and
// application functionality, the application controller and the Bluetooth access. Each
// call asks the facade anew, so a closed core answers the failure values.
#include <memory>

class IMapManagerCore;

std::shared_ptr<IMapManagerCore> CreateRariDidMapCore();
