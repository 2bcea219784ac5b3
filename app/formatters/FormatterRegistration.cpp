#include "app/formatters/FormatterRegistration.h"

#include "app/formatters/map/MapRegistration.h"
#include "app/formatters/position/MapGPSPosition.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/shell/UpperClasses.h"

void RegisterFormatters() {
    SetGpsPositionFactory(&MakeMapGpsPosition);
    upper::routePlanCalculationCmd.Fill([](int32_t restart) { return new CCalculateRoutePlanCmd(restart != 0); });
    RegisterMapFormatters();
}

void UnregisterFormatters() {
    SetGpsPositionFactory(nullptr);
    upper::routePlanCalculationCmd.Clear();
    UnregisterMapFormatters();
}
