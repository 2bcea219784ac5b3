#include "app/formatters/FormatterRegistration.h"

#include "app/formatters/device/DeviceRegistration.h"
#include "app/formatters/position/MapGPSPosition.h"

void RegisterFormatters() {
    SetGpsPositionFactory(&MakeMapGpsPosition);
    RegisterDeviceCommands();
}

void UnregisterFormatters() {
    SetGpsPositionFactory(nullptr);
    UnregisterDeviceCommands();
}
