/*
 * Connects the shell's slots to the classes that fill them. Two constant tables pair the address
 * of a slot with a function that creates the matching formatter or update command. Registering
 * walks both tables and hands each slot its creator; unregistering walks the same tables and
 * clears the slots. No formatter or command is constructed directly here, because the slots
 * receive functions and not objects.
 */
#include "app/formatters/status/StatusRegistration.h"

#include <utility>

#include "app/formatters/base/BluetoothUpdates.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/base/MapControlUpdates.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/formatters/text/CStreetNameFormatter.h"
#include "app/shell/UpperClasses.h"

namespace {

// Gives every formatter class a creator of the same signature, so that one table can hold them
// all. The class needs a constructor without arguments.
template <class Formatter>
CFormatter* MakeFormatter() {
    // The object comes from new as a raw pointer, so whoever calls the creator has to take charge
    // of it.
    return new Formatter();
}

// The counterpart for update commands: the filler is known only when the command is made, so it is
// passed through to the constructor. A class listed in the table must be constructible from a
// CBaseFillerCmd pointer and derive from CGUICommand.
template <class Command>
CGUICommand* MakeUpdateCommand(CBaseFillerCmd* filler) {
    return new Command(filler);
}

// One row per slot, so that filling and clearing cannot drift apart.
const std::pair<upper::FormatterSlot*, CFormatter* (*)()> kStatusFormatters[] = {
    {&upper::timeFormatter, &MakeFormatter<CTimeFormatter>},
    {&upper::statusBatteryFormatter, &MakeFormatter<CStatusBatteryFormatter>},
    {&upper::statusTMCFormatter, &MakeFormatter<CStatusTMCFormatter>},
    {&upper::volumeFormatter, &MakeFormatter<CVolumeFormatter>},
    {&upper::statusBluetoothFormatter, &MakeFormatter<CStatusBluetoothFormatter>},
    {&upper::statusBluetoothDeviceFormatter, &MakeFormatter<CStatusBluetoothDeviceFormatter>},
    {&upper::fromStreetFormatter, &MakeFormatter<CFromStreetFormatter>},
    {&upper::toStreetFormatter, &MakeFormatter<CToStreetFormatter>},
    {&upper::mapPhoneButtonFormatter, &MakeFormatter<CMapPhoneButtonFormatter>},
};

// A separate table, because these creators take the filler and the slots are of another type. A
// row holds just two addresses, so building the table neither reads nor changes a slot. A new
// command needs one row here and no change to the two functions below.
const std::pair<upper::UpdateCommandSlot*, CGUICommand* (*)(CBaseFillerCmd*)> kUpdateCommands[] = {
    {&upper::mapButtonTMCUpdateCmd, &MakeUpdateCommand<CMapButtonTMCUpdateCmd>},
    {&upper::abstractRouteUpdateCmd, &MakeUpdateCommand<CAbstractRouteUpdateCmd>},
    {&upper::volumeUpdateCmd, &MakeUpdateCommand<CVolumeUpdateCmd>},
    {&upper::statusBatteryUpdateCmd, &MakeUpdateCommand<CStatusBatteryUpdateCmd>},
    {&upper::timeUpdateCmd, &MakeUpdateCommand<CTimeUpdateCmd>},
    {&upper::controllerEvent17UpdateCmd, &MakeUpdateCommand<CControllerEvent17UpdateCmd>},
    {&upper::controllerEvent18UpdateCmd, &MakeUpdateCommand<CControllerEvent18UpdateCmd>},
    {&upper::mapControlEvent1UpdateCmd, &MakeUpdateCommand<CMapControlEvent1UpdateCmd>},
    {&upper::mapControlEvent2UpdateCmd, &MakeUpdateCommand<CMapControlEvent2UpdateCmd>},
    {&upper::mapControlEvent5UpdateCmd, &MakeUpdateCommand<CMapControlEvent5UpdateCmd>},
    {&upper::mapControlEvent6UpdateCmd, &MakeUpdateCommand<CMapControlEvent6UpdateCmd>},
    {&upper::mapControlEvent7UpdateCmd, &MakeUpdateCommand<CMapControlEvent7UpdateCmd>},
    {&upper::mapControlEvent8UpdateCmd, &MakeUpdateCommand<CMapControlEvent8UpdateCmd>},
    {&upper::mapControlEvent9UpdateCmd, &MakeUpdateCommand<CMapControlEvent9UpdateCmd>},
    {&upper::mapControlEvent12UpdateCmd, &MakeUpdateCommand<CMapControlEvent12UpdateCmd>},
    {&upper::bluetoothFillerCmd, &MakeUpdateCommand<CBluetoothFillerCmd>},
    {&upper::bluetoothEvent13UpdateCmd, &MakeUpdateCommand<CBluetoothEvent13UpdateCmd>},
    {&upper::bluetoothIconUpdateCmd, &MakeUpdateCommand<CBluetoothIconUpdateCmd>},
    {&upper::bluetoothEvent18UpdateCmd, &MakeUpdateCommand<CBluetoothEvent18UpdateCmd>},
};

}  // namespace

// Formatter slots are filled before the command slots, each in table order.
void RegisterStatusFormatters() {
    for (const auto& [slot, creator] : kStatusFormatters) slot->Fill(creator);
    for (const auto& [slot, creator] : kUpdateCommands) slot->Fill(creator);
}

// Clears in the same order as filling. The creators in the rows play no part here.
void UnregisterStatusFormatters() {
    for (const auto& [slot, creator] : kStatusFormatters) slot->Clear();
    for (const auto& [slot, creator] : kUpdateCommands) slot->Clear();
}
