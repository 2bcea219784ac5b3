#pragma once
// A Bluetooth device as the phone dialogs know it.
#include <string>

#include "foundation/components/BluetoothAccess.h"

struct BluetoothDeviceEntry {
    BluetoothAddress address{};
    std::wstring name;

    bool operator==(const BluetoothDeviceEntry&) const = default;
};
