#include "app/dialogs/settings/CDeviceStartupKitCmd.h"

#include <memory>

#include "foundation/components/BluetoothAccess.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "platform/drivers/StreamDriver.h"

namespace {

void ConnectBluetoothManager() {
    if (!HasBluetooth()) return;
    const CountedPtr<BluetoothAccess> access = GetBluetoothAccess();
    IBluetoothListener* listener = access ? access->GetListener() : nullptr;
    // The library refuses a listener connected before, so a second start-up does no harm.
    if (listener != nullptr) static_cast<void>(Connect(listener));
}

// A device without the driver starts all the same.
void SendStartupCode() {
    const std::unique_ptr<platform::StreamDriverHandle> device =
        platform::StreamDriverHandle::Open(CDeviceStartupKitCmd::kDeviceDriver);
    if (!device) return;
    static_cast<void>(device->IoControl(CDeviceStartupKitCmd::kStartupControlCode, nullptr, 0, nullptr, 0));
}

}  // namespace

void CDeviceStartupKitCmd::Do() {
    ConnectBluetoothManager();
    SendStartupCode();
    // The common work, which ends by removing the command.
    CApplyStartupSettingsCmd::Do();
}
