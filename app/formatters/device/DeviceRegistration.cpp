/*
 * Gives the shell's slots factories, not finished objects: a slot's function allocates a new
 * command or key listener when it is called, and yields null when memory runs out. The zoom
 * commands go to the key listener as a pair of makers.
 */
#include "app/formatters/device/DeviceRegistration.h"

#include <new>

#include "app/formatters/device/CHardwareKeyListener.h"
#include "app/formatters/device/CUpdateDayNightModeCmd.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/shell/UpperClasses.h"

void RegisterDeviceCommands() {
    upper::hardwareKeyMapListener.Fill([]() -> IHardwareKeyListener* { return new (std::nothrow) CHardwareKeyListener(); });
    upper::updateDayNightModeCmd.Fill([]() -> CGUICommand* { return new (std::nothrow) CUpdateDayNightModeCmd(); });
    // Zooming in steps to the previous, finer entry of the resolution table.
    CHardwareKeyListener::SetZoomCommandMakers([]() -> CGUICommand* { return new (std::nothrow) CPreviousZoomLevelCmd(); },
                                               []() -> CGUICommand* { return new (std::nothrow) CNextZoomLevelCmd(); });
}

// Counterpart of the registration: both slots and both zoom makers are emptied.
void UnregisterDeviceCommands() {
    upper::hardwareKeyMapListener.Clear();
    upper::updateDayNightModeCmd.Clear();
    CHardwareKeyListener::SetZoomCommandMakers(nullptr, nullptr);
}
