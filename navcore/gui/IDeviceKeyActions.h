#pragma once
// What the key listeners need of the layers above them: the device's key command and the
// controller's developer mode. The shell installs an implementation at start-up.
#include <cstdint>

class CGUICommand;

class IDeviceKeyActions {
public:
    virtual ~IDeviceKeyActions() = default;
    // A new key command for the code (registered with the command handler, which owns
    // it), or null when the command refuses the key.
    virtual CGUICommand* CreateKeyCommand(int32_t keyCode) = 0;
    virtual bool IsDeveloperMode() = 0;

    // The installed hook, or null. Not owned; the installer keeps it alive until it
    // installs null.
    static void Install(IDeviceKeyActions* actions);
    static IDeviceKeyActions* Installed();
};
