#pragma once
// The update commands on the Bluetooth manager's lists, reached through the Bluetooth
// access. The manager never queues a filler at registration.
#include <memory>

#include "app/formatters/base/RelayServiceHandle.h"
#include "app/formatters/base/TServiceUpdateCmd.h"
#include "foundation/components/BluetoothAccess.h"

using BluetoothServiceHandle = RelayServiceHandle<BluetoothAccess, &BluetoothAccess::UnregisterUpdateCommand>;

using BluetoothUpdates = ServiceKind<BluetoothAccess, BluetoothServiceHandle, &GetBluetoothAccess,
                                     &BluetoothAccess::RegisterUpdateCommand>;

// The event-action filler of the Bluetooth dialogs (716, mode 4).
class CBluetoothEvent4UpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 4> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
class CBluetoothEvent8UpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 8> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
// The device list.
class CBluetoothEvent10UpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 10> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
// A call became active: the phone buttons and call-status icons redraw.
class CBluetoothFillerCmd final : public TServiceUpdateCmd<BluetoothUpdates, 12> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
class CBluetoothEvent13UpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 13> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
class CBluetoothEvent15UpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 15> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
class CBluetoothEvent18UpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 18> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
// The caller information of the call popup.
class CCallerInfoUpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 14> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
// The call state while the call audio is on the device.
class CCallStateUpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 19> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};

// The status-bar Bluetooth icon: since the manager raises nothing at registration, the
// filler is queued once at once, so the icon shows the current state.
class CBluetoothIconUpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 16> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
    void Do() override;
};
