#pragma once
// The program's receiver of the flat Bluetooth interface's messages.
struct BluetoothMessage;

class IBluetoothListener {
public:
    virtual ~IBluetoothListener() = default;
    // On the hands-free link's notifier thread; the message is valid only during the call.
    virtual void OnBluetoothMessage(const BluetoothMessage* message) = 0;
};
