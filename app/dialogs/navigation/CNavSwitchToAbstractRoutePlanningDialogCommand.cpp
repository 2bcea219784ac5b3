/*
 * Builds the route overview on top of the base dialog switch. Rows pair an object ID with a filler
 * slot, a formatter slot and an update command, and QueueFillerRows turns them into queued
 * commands. The slots and rows are function-local statics, built on first use and shared by later
 * runs of the command. Do first lets the base class exchange the dialogs, then queues the overview
 * row, looks up object 411, adds the status panels to it and queues the remaining rows.
 */
#include "app/dialogs/navigation/CNavSwitchToAbstractRoutePlanningDialogCommand.h"

#include <memory>
#include <utility>

#include "app/dialogs/fillers/CAbstractRouteFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapButtonTMCFillerCmd.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/StatusPanels.h"
#include "app/formatters/base/CPhoneButtonFormatter.h"
#include "app/shell/CFormatter.h"
#include "app/shell/map/MapFillerRows.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace routeoverviewswitch {

using Self = CNavSwitchToAbstractRoutePlanningDialogCommand;
using FQ = FillerQueueing;
using FC = FillerCondition;

constexpr const char* kNoOverview =
    "CNavSwitchToAbstractRoutePlanningDialogCommand::Do: Did not find the abstract route planning dialog object.\n";

// Each Filler type gets its own static slot, so the name passed on the first call for a type is
// the one that stays.
template <class Filler>
upper::FillerSlot& FillerOf(const char* name) {
    static upper::FillerSlot slot = [name] {
        upper::FillerSlot made(name);
        // The lambda captures nothing; the formatter's ownership moves into the new filler.
        made.Fill([](int32_t objectId, std::unique_ptr<CFormatter> formatter) -> CBaseFillerCmd* {
            return new Filler(objectId, std::move(formatter));
        });
        return made;
    }();
    return slot;
}

upper::FormatterSlot& PhoneButtonFormatter() {
    static upper::FormatterSlot slot = [] {
        upper::FormatterSlot made("CPhoneButtonFormatter");
        made.Fill([]() -> CFormatter* { return new CPhoneButtonFormatter(); });
        return made;
    }();
    return slot;
}

// The row stores addresses of slots, which works because the slots have static storage and outlive
// any queued use of the row.
const FillerRow& OverviewRow() {
    static const FillerRow row{Self::kOverviewObject, &FillerOf<CAbstractRouteFillerCmd>("CAbstractRouteFillerCmd"),
                               &upper::abstractRouteFormatter, FQ::kBound, &upper::abstractRouteUpdateCmd};
    return row;
}

// The traffic button, then the call status: bound to the manager's observers, filled once
// now, and bound to Bluetooth event 13.
const FillerRow* ButtonRows(size_t& count) {
    // Static storage keeps the returned pointer valid after the call. The call status object 667
    // appears three times because each row carries one way of running its filler.
    static const FillerRow rows[] = {
        {Self::kTmcButton, &FillerOf<CZorvatMapButtonTMCFillerCmd>("CZorvatMapButtonTMCFillerCmd"),
         &upper::statusTMCFormatter, FQ::kBound, &upper::mapButtonTMCUpdateCmd},
        {Self::kCallStatus, &upper::zorvatBluetoothCallStatusFillerCmd, &PhoneButtonFormatter(), FQ::kBound,
         &upper::bluetoothFillerCmd, FC::kBluetooth},
        {Self::kCallStatus, &upper::zorvatBluetoothCallStatusFillerCmd, &PhoneButtonFormatter(), FQ::kRunOnce, nullptr,
         FC::kBluetooth},
        {Self::kCallStatus, &upper::zorvatBluetoothCallStatusFillerCmd, &PhoneButtonFormatter(), FQ::kBound,
         &upper::bluetoothEvent13UpdateCmd, FC::kBluetooth},
    };
    count = std::size(rows);
    return rows;
}

}  // namespace routeoverviewswitch

using namespace routeoverviewswitch;

CNavSwitchToAbstractRoutePlanningDialogCommand::CNavSwitchToAbstractRoutePlanningDialogCommand(
    const int32_t& oldDialogId, const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CNavSwitchToAbstractRoutePlanningDialogCommand::Do() {
    // Stopped on every way out, a throw included.
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    FillerConditions conditions;
    conditions.bluetooth = HasBluetooth();
    // Queued before object 411 is checked, so this row is already in the queue if the check below
    // throws.
    QueueFillerRows(&OverviewRow(), 1, conditions);

    CGUI* gui = CGUI::GetInstance();
    // A missing GUI, a missing object and an object of another type all end as null here and share
    // one error.
    auto* overview = gui ? dynamic_cast<CGUICompositeObject*>(gui->GetObjectByID(kOverviewObject)) : nullptr;
    if (overview == nullptr) throw CGUITrace::GetInstance().LogError("ERROR: ", kNoOverview);
    AddStatusPanelDialogs(*overview);
    QueueStatusPanelRows();
    size_t count = 0;
    const FillerRow* rows = ButtonRows(count);
    QueueFillerRows(rows, count, conditions);
    // Without a state stack the dialog still opens; only the options mode is left unset.
    if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
        static_cast<void>(stack->SetMapOptionsMode(kMapOptionsMode));
    }
}
