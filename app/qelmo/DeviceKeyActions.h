#pragma once
// The key listeners' hook into the shell: the device's key command through its slot (an
// empty slot logs and refuses the key) and the controller's developer mode.
#include "navcore/gui/IDeviceKeyActions.h"

class DeviceKeyActions final : public IDeviceKeyActions {
public:
    CGUICommand* CreateKeyCommand(int32_t keyCode) override;
    // False while no controller exists: the key never makes one.
    bool IsDeveloperMode() override;
};
