#include "app/formatters/status/StatusRegistration.h"

#include "app/formatters/base/BluetoothUpdates.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/base/MapControlUpdates.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/formatters/text/CStreetNameFormatter.h"
#include "app/shell/UpperClasses.h"

namespace {

template <class Formatter>
void FillFormatter(upper::FormatterSlot& slot) {
    slot.Fill([]() -> CFormatter* { return new Formatter(); });
}

template <class Command>
void FillUpdateCommand(upper::UpdateCommandSlot& slot) {
    slot.Fill([](CBaseFillerCmd* filler) -> CGUICommand* { return new Command(filler); });
}

// The slots FillStatusFormatters and FillUpdateCommands fill, for clearing.
upper::FormatterSlot* const kStatusFormatterSlots[] = {
    &upper::timeFormatter,         &upper::statusBatteryFormatter,    &upper::statusTMCFormatter,
    &upper::volumeFormatter,       &upper::statusBluetoothFormatter,  &upper::statusBluetoothDeviceFormatter,
    &upper::fromStreetFormatter,   &upper::toStreetFormatter,         &upper::mapPhoneButtonFormatter};

upper::UpdateCommandSlot* const kUpdateCommandSlots[] = {
    &upper::mapButtonTMCUpdateCmd,      &upper::abstractRouteUpdateCmd,     &upper::volumeUpdateCmd,
    &upper::statusBatteryUpdateCmd,     &upper::timeUpdateCmd,              &upper::controllerEvent17UpdateCmd,
    &upper::controllerEvent18UpdateCmd, &upper::mapControlEvent1UpdateCmd,  &upper::mapControlEvent2UpdateCmd,
    &upper::mapControlEvent5UpdateCmd,  &upper::mapControlEvent6UpdateCmd,  &upper::mapControlEvent7UpdateCmd,
    &upper::mapControlEvent8UpdateCmd,  &upper::mapControlEvent9UpdateCmd,  &upper::mapControlEvent12UpdateCmd,
    &upper::bluetoothEvent13UpdateCmd,  &upper::bluetoothIconUpdateCmd,     &upper::bluetoothEvent18UpdateCmd};

void FillStatusFormatters() {
    FillFormatter<CTimeFormatter>(upper::timeFormatter);
    FillFormatter<CStatusBatteryFormatter>(upper::statusBatteryFormatter);
    FillFormatter<CStatusTMCFormatter>(upper::statusTMCFormatter);
    FillFormatter<CVolumeFormatter>(upper::volumeFormatter);
    FillFormatter<CStatusBluetoothFormatter>(upper::statusBluetoothFormatter);
    FillFormatter<CStatusBluetoothDeviceFormatter>(upper::statusBluetoothDeviceFormatter);
    FillFormatter<CFromStreetFormatter>(upper::fromStreetFormatter);
    FillFormatter<CToStreetFormatter>(upper::toStreetFormatter);
    FillFormatter<CMapPhoneButtonFormatter>(upper::mapPhoneButtonFormatter);
}

void FillUpdateCommands() {
    FillUpdateCommand<CMapButtonTMCUpdateCmd>(upper::mapButtonTMCUpdateCmd);
    FillUpdateCommand<CAbstractRouteUpdateCmd>(upper::abstractRouteUpdateCmd);
    FillUpdateCommand<CVolumeUpdateCmd>(upper::volumeUpdateCmd);
    FillUpdateCommand<CStatusBatteryUpdateCmd>(upper::statusBatteryUpdateCmd);
    FillUpdateCommand<CTimeUpdateCmd>(upper::timeUpdateCmd);
    FillUpdateCommand<CControllerEvent17UpdateCmd>(upper::controllerEvent17UpdateCmd);
    FillUpdateCommand<CControllerEvent18UpdateCmd>(upper::controllerEvent18UpdateCmd);
    FillUpdateCommand<CMapControlEvent1UpdateCmd>(upper::mapControlEvent1UpdateCmd);
    FillUpdateCommand<CMapControlEvent2UpdateCmd>(upper::mapControlEvent2UpdateCmd);
    FillUpdateCommand<CMapControlEvent5UpdateCmd>(upper::mapControlEvent5UpdateCmd);
    FillUpdateCommand<CMapControlEvent6UpdateCmd>(upper::mapControlEvent6UpdateCmd);
    FillUpdateCommand<CMapControlEvent7UpdateCmd>(upper::mapControlEvent7UpdateCmd);
    FillUpdateCommand<CMapControlEvent8UpdateCmd>(upper::mapControlEvent8UpdateCmd);
    FillUpdateCommand<CMapControlEvent9UpdateCmd>(upper::mapControlEvent9UpdateCmd);
    FillUpdateCommand<CMapControlEvent12UpdateCmd>(upper::mapControlEvent12UpdateCmd);
    FillUpdateCommand<CBluetoothEvent13UpdateCmd>(upper::bluetoothEvent13UpdateCmd);
    FillUpdateCommand<CBluetoothIconUpdateCmd>(upper::bluetoothIconUpdateCmd);
    FillUpdateCommand<CBluetoothEvent18UpdateCmd>(upper::bluetoothEvent18UpdateCmd);
}

}  // namespace

void RegisterStatusFormatters() {
    FillStatusFormatters();
    FillUpdateCommands();
}

void UnregisterStatusFormatters() {
    for (upper::FormatterSlot* slot : kStatusFormatterSlots) slot->Clear();
    for (upper::UpdateCommandSlot* slot : kUpdateCommandSlots) slot->Clear();
}
