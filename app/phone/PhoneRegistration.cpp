/*
 * Connects the Bluetooth manager to lower code through one provider function and two slots, which
 * UnregisterPhone empties again.
 */
#include "app/phone/PhoneRegistration.h"

#include "app/phone/CBluetoothManagerImpl.h"
#include "app/phone/CZorvatBluetoothStatusUpdateCmd.h"
#include "app/shell/UpperClasses.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace {

// Without a Bluetooth module there is no manager, and lower code takes the quiet answers.
CountedPtr<BluetoothAccess> ProvideManager() {
    // Asked on each call, before GetInstance, so a device without the module never reaches the
    // manager from here.
    if (!HasBluetooth()) return {};
    return CBluetoothManagerImpl::GetInstance();
}

}  // namespace

void RegisterPhone() {
    SetBluetoothAccessProvider(&ProvideManager);
    upper::bluetoothManagerShutDown.Fill([] { CBluetoothManagerImpl::ShutDown(); });
    // The slot returns a plain pointer to a new command, so whoever calls Create takes charge of
    // it.
    upper::zorvatBluetoothStatusUpdateCmd.Fill(
        [](CBaseFillerCmd* filler) -> CGUICommand* { return new CZorvatBluetoothStatusUpdateCmd(filler); });
}

void UnregisterPhone() {
    SetBluetoothAccessProvider(nullptr);
    upper::bluetoothManagerShutDown.Clear();
    upper::zorvatBluetoothStatusUpdateCmd.Clear();
}
