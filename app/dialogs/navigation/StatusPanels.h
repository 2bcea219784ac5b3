#pragma once
// The status panels of the dialogs with a status bar: the two panel dialogs (143, then 63)
// added to the dialog's root, and the indicators (clock, Bluetooth, volume, battery, GPS,
// traffic), each filler bound to its service event by its update command.
#include <cstddef>
#include <span>

class CGUICompositeObject;

enum class StatusPanelRow { kTime, kBluetooth, kBluetoothDevice, kVolume, kBattery, kGps, kTmc, kLogbook };

// The order of the target selection and settings dialogs.
inline constexpr StatusPanelRow kStatusPanelOrder[] = {
    StatusPanelRow::kTime,   StatusPanelRow::kBluetooth, StatusPanelRow::kBluetoothDevice, StatusPanelRow::kVolume,
    StatusPanelRow::kBattery, StatusPanelRow::kGps,      StatusPanelRow::kTmc,
};

// Loads both panel dialogs and adds them to the container; a panel that cannot be loaded
// is logged and thrown as the factory does.
void AddStatusPanelDialogs(CGUICompositeObject& container);
// Queues the update commands of the rows in the given order; the Bluetooth rows only on a
// device with Bluetooth.
void QueueStatusPanelRows(std::span<const StatusPanelRow> order = kStatusPanelOrder);

// The device status bar of the destination menus and the route planning: clock, Bluetooth,
// volume, battery, GPS, logbook (which is never filled) and traffic.
inline constexpr StatusPanelRow kDeviceStatusBarOrder[] = {
    StatusPanelRow::kTime,    StatusPanelRow::kBluetooth, StatusPanelRow::kVolume, StatusPanelRow::kBattery,
    StatusPanelRow::kGps,     StatusPanelRow::kLogbook,   StatusPanelRow::kTmc,
};
// Stops the updates of the device status bar's objects (Bluetooth only on a device with it)
// and of the status panel (306).
void StopDeviceStatusBar();
void StartDeviceStatusBar();
