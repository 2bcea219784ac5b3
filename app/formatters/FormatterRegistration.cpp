#include "app/formatters/FormatterRegistration.h"

#include "app/formatters/device/DeviceRegistration.h"
#include "app/formatters/input/InputSlots.h"
#include "app/formatters/map/MapRegistration.h"
#include "app/formatters/position/MapGPSPosition.h"
#include "app/formatters/route/RouteSlots.h"
#include "app/formatters/status/StatusRegistration.h"

void RegisterFormatters() {
    SetGpsPositionFactory(&MakeMapGpsPosition);
    FillRouteSlots();
    RegisterMapFormatters();
    RegisterStatusFormatters();
    FillInputSlots();
    RegisterDeviceCommands();
}

void UnregisterFormatters() {
    SetGpsPositionFactory(nullptr);
    ClearRouteSlots();
    UnregisterMapFormatters();
    UnregisterStatusFormatters();
    ClearInputSlots();
    UnregisterDeviceCommands();
}
