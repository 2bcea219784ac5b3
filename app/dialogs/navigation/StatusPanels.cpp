/*
 * Turns each status indicator into a filler row (object ID, filler slot, formatter slot, queueing
 * mode, update command) and queues or stops those rows. A caller passes an order of indicators;
 * RowOf looks up the row for each one, and QueueFillerRows receives it with the Bluetooth
 * condition read once per call. Starting goes by row and stopping by plain object ID, so the IDs
 * in RowOf and in the stop lists have to agree. The slots made here are function-local statics,
 * built on first use and shared by later calls.
 */
#include "app/dialogs/navigation/StatusPanels.h"

#include <iterator>
#include <memory>
#include <utility>

#include "app/dialogs/fillers/DeviceStatusBarFillers.h"
#include "app/dialogs/fillers/StatusIconFillers.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/status/CStatusLogbookUpdateCmd.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "app/shell/map/MapFillerRows.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace statuspanels {

constexpr int32_t kPanelDialogs[] = {143, 63};

// There is one slot per Filler type, not per name. The name is read only on the first call for a
// type; a later call with another name still gets the first slot.
template <class Filler>
upper::FillerSlot& DialogFiller(const char* name) {
    static upper::FillerSlot slot = [name] {
        upper::FillerSlot made(name);
        // The formatter's ownership moves into the new filler, which goes back to the slot's
        // caller as a raw pointer.
        made.Fill([](int32_t objectId, std::unique_ptr<CFormatter> formatter) -> CBaseFillerCmd* {
            return new Filler(objectId, std::move(formatter));
        });
        return made;
    }();
    return slot;
}

// Works like DialogFiller, with one slot per Update type, but the command made wraps an existing
// filler instead of a formatter.
template <class Update>
upper::UpdateCommandSlot& UpdateCommand(const char* name) {
    static upper::UpdateCommandSlot slot = [name] {
        upper::UpdateCommandSlot made(name);
        made.Fill([](CBaseFillerCmd* filler) -> CGUICommand* { return new Update(filler); });
        return made;
    }();
    return slot;
}

upper::FormatterSlot& GpsFormatter() {
    static upper::FormatterSlot slot = [] {
        upper::FormatterSlot made("CStatusGPSFormatter");
        made.Fill([]() -> CFormatter* { return new CStatusGPSFormatter(); });
        return made;
    }();
    return slot;
}

upper::FormatterSlot& LogbookFormatter() {
    static upper::FormatterSlot slot = [] {
        upper::FormatterSlot made("CStatusLogbookFormatter");
        made.Fill([]() -> CFormatter* { return new CStatusLogbookFormatter(); });
        return made;
    }();
    return slot;
}

upper::UpdateCommandSlot& LogbookUpdate() {
    static upper::UpdateCommandSlot slot = [] {
        upper::UpdateCommandSlot made("CStatusLogbookUpdateCmd");
        made.Fill([](CBaseFillerCmd* filler) -> CGUICommand* { return new CStatusLogbookUpdateCmd(filler); });
        return made;
    }();
    return slot;
}

constexpr int32_t kBluetoothObject = 642;
// The stop list is split in two so that the optional Bluetooth object keeps its place between 640
// and 805.
constexpr int32_t kStatusBarStopsBeforeBluetooth[] = {640};
// 306 has no row in RowOf; it is only stopped here.
constexpr int32_t kStatusBarStopsAfterBluetooth[] = {805, 308, 310, 307, 309, 306};

// The row holds addresses of slots, so a slot made here has to be a static that outlives the
// returned row.
FillerRow RowOf(StatusPanelRow row) {
    using FQ = FillerQueueing;
    using FC = FillerCondition;
    switch (row) {
        case StatusPanelRow::kTime:
            return {640, &DialogFiller<CZorvatTimeFillerCmd>("CZorvatTimeFillerCmd"), &upper::timeFormatter, FQ::kBound,
                    &upper::timeUpdateCmd};
        case StatusPanelRow::kBluetooth:
            return {642, &upper::zorvatStatusBluetoothFillerCmd, &upper::statusBluetoothFormatter, FQ::kBound,
                    &upper::bluetoothIconUpdateCmd, FC::kBluetooth};
        case StatusPanelRow::kBluetoothDevice:
            return {643, &upper::zorvatStatusBluetoothConnectedDeviceFillerCmd, &upper::statusBluetoothDeviceFormatter,
                    FQ::kBound, &upper::zorvatBluetoothStatusUpdateCmd, FC::kBluetooth};
        case StatusPanelRow::kVolume:
            return {805, &DialogFiller<CZorvatVolumeFillerCmd>("CZorvatVolumeFillerCmd"), &upper::volumeFormatter,
                    FQ::kBound, &upper::volumeUpdateCmd};
        case StatusPanelRow::kBattery:
            return {308, &DialogFiller<CStatusBatteryFillerCmd>("CStatusBatteryFillerCmd"),
                    &upper::statusBatteryFormatter, FQ::kBound, &upper::statusBatteryUpdateCmd};
        case StatusPanelRow::kGps:
            return {310, &DialogFiller<CStatusGPSFillerCmd>("CStatusGPSFillerCmd"), &GpsFormatter(), FQ::kBound,
                    &UpdateCommand<CStatusGPSUpdateCmd>("CStatusGPSUpdateCmd")};
        case StatusPanelRow::kLogbook:
            return {307, &DialogFiller<CStatusLogbookFillerCmd>("CStatusLogbookFillerCmd"), &LogbookFormatter(),
                    FQ::kBound, &LogbookUpdate()};
        // Traffic leaves the switch and uses the return below it, which gives the function a
        // result on every path.
        case StatusPanelRow::kTmc:
            break;
    }
    return {309, &DialogFiller<CStatusTMCFillerCmd>("CStatusTMCFillerCmd"), &upper::statusTMCFormatter, FQ::kBound,
            &UpdateCommand<CStatusTMCUpdateCmd>("CStatusTMCUpdateCmd")};
}

}  // namespace statuspanels

using namespace statuspanels;

void AddStatusPanelDialogs(CGUICompositeObject& container) {
    for (int32_t dialogId : kPanelDialogs) {
        CGUIObject* panel = CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() +
                                                                           CMyGUI::GetDialogFilename(dialogId));
        // Null is skipped, so the loop still goes on to the next panel.
        if (panel != nullptr) container.AddObject(panel);
    }
}

void QueueStatusPanelRows(std::span<const StatusPanelRow> order) {
    FillerConditions conditions;
    conditions.bluetooth = HasBluetooth();
    for (StatusPanelRow row : order) {
        // The row lives for one pass of the loop only, so nothing may keep its address after the
        // call. Queueing one by one keeps the caller's order.
        const FillerRow made = RowOf(row);
        QueueFillerRows(&made, 1, conditions);
    }
}

// With Bluetooth the order is 640, 642, 805, 308, 310, 307, 309, 306; without it 642 drops out.
// 643 is not stopped, as kDeviceStatusBarOrder does not contain the connected device row.
void StopDeviceStatusBar() {
    QueueFillerStops(kStatusBarStopsBeforeBluetooth, std::size(kStatusBarStopsBeforeBluetooth));
    if (HasBluetooth()) QueueFillerStops(&kBluetoothObject, 1);
    QueueFillerStops(kStatusBarStopsAfterBluetooth, std::size(kStatusBarStopsAfterBluetooth));
}

void StartDeviceStatusBar() { QueueStatusPanelRows(kDeviceStatusBarOrder); }
