#include "app/formatters/FormatterRegistration.h"

#include "app/formatters/position/MapGPSPosition.h"

void RegisterFormatters() { SetGpsPositionFactory(&MakeMapGpsPosition); }

void UnregisterFormatters() { SetGpsPositionFactory(nullptr); }
