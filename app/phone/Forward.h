#pragma once
// The phone library's types, for headers that only name them.
class CBluetoothManagerImpl;
class CZorvatBluetoothStatusUpdateCmd;
class CZorvatExecSyncCommands;
class FoundDevicesLock;
struct BluetoothDeviceEntry;
