#include "app/formatters/FormatterRegistration.h"

#include "app/formatters/device/DeviceRegistration.h"
#include "app/formatters/map/MapRegistration.h"
#include "app/formatters/position/MapGPSPosition.h"
#include "app/formatters/route/RouteSlots.h"

void RegisterFormatters() {
    SetGpsPositionFactory(&MakeMapGpsPosition);
    FillRouteSlots();
    RegisterMapFormatters();
    RegisterDeviceCommands();
}

void UnregisterFormatters() {
    SetGpsPositionFactory(nullptr);
    ClearRouteSlots();
    UnregisterMapFormatters();
    UnregisterDeviceCommands();
}
