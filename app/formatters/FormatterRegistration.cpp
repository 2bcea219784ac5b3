#include "app/formatters/FormatterRegistration.h"

#include "app/formatters/position/MapGPSPosition.h"
#include "app/formatters/route/RouteSlots.h"

void RegisterFormatters() {
    SetGpsPositionFactory(&MakeMapGpsPosition);
    FillRouteSlots();
}

void UnregisterFormatters() {
    SetGpsPositionFactory(nullptr);
    ClearRouteSlots();
}
