#pragma once
// Makes a filler follow the Bluetooth manager's kind 17: connection refused or lost, or the
// connected phone's name fetched.
#include "app/formatters/base/BluetoothUpdates.h"

class CZorvatBluetoothStatusUpdateCmd final : public TServiceUpdateCmd<BluetoothUpdates, 17> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
