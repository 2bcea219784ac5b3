#include "app/formatters/device/DeviceRegistration.h"

#include <new>

#include "app/formatters/device/CHardwareKeyListener.h"
#include "app/formatters/device/CUpdateDayNightModeCmd.h"
#include "app/shell/UpperClasses.h"

void RegisterDeviceCommands() {
    upper::hardwareKeyMapListener.Fill([]() -> IHardwareKeyListener* { return new (std::nothrow) CHardwareKeyListener(); });
    upper::updateDayNightModeCmd.Fill([]() -> CGUICommand* { return new (std::nothrow) CUpdateDayNightModeCmd(); });
}

void UnregisterDeviceCommands() {
    upper::hardwareKeyMapListener.Clear();
    upper::updateDayNightModeCmd.Clear();
}
