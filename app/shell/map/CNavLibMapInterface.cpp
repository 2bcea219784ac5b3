/*
 * Queues the fillers that keep the map screen's displays up to date, and the stops that end them.
 * The sets are tables: each row ties a display object to a filler command, a formatter and, for
 * bound rows, the update command it follows. Each create method hands its table to
 * QueueFillerRows, and the matching stop method hands over a list of object ids, so a change to
 * one table usually needs a look at its partner. The single instance also holds the block-meter
 * values and the command waiting for the map screen, without any lock.
 */
#include "app/shell/map/CNavLibMapInterface.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/MapFillerRows.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUITrace.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace {

using FQ = FillerQueueing;
using FC = FillerCondition;
using namespace upper;

constexpr const char* kBlockMeterIndexError =
    "CNavLibMapInterface::SetBlockMeter: The index given for set the block meter is too large.\n";

// The status bar's GPS formatter is the shell's own.
FormatterSlot& StatusGpsFormatterSlot() {
    // Built on the first call, which comes while kStatusRows is being initialised. As a
    // function-local static it exists by then, and its address stays valid for the table.
    static FormatterSlot slot = [] {
        FormatterSlot made("CStatusGPSFormatter");
        made.Fill([]() -> CFormatter* { return new CStatusGPSFormatter(); });
        return made;
    }();
    return slot;
}

// An object that follows several events has one row for each: 170 has three, all with the same
// filler and formatter. Rows with a condition depend on the values that CreateMapFillerCommands
// passes along. Object 309 runs once here without an update command; its bound row is in
// kStatusRows.
const FillerRow kMainRows[] = {
    {172, &headerFillerCmd, &headerFormatter, FQ::kBound, &mapControlEvent9UpdateCmd},
    {173, &zorvatMapSpeedFillerCmd, &mapSpeedFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {173, &zorvatMapDirectionFieldFillerCmd, &directionFieldFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {169, &tripIndicatorFillerCmd, &tripIndicatorFormatter, FQ::kBound, &abstractRouteUpdateCmd},
    {171, &fromStreetFooterFillerCmd, &fromStreetFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {170, &toStreetFooterFillerCmd, &toStreetFormatter, FQ::kBound, &abstractRouteUpdateCmd},
    {170, &toStreetFooterFillerCmd, &toStreetFormatter, FQ::kBound, &mapControlEvent5UpdateCmd},
    {170, &toStreetFooterFillerCmd, &toStreetFormatter, FQ::kBound, &mapControlEvent6UpdateCmd},
    {164, &schematicFillerCmd, &schematicFormatter, FQ::kBound, &mapControlEvent2UpdateCmd},
    {164, &schematicFillerCmd, &schematicFormatter, FQ::kBound, &abstractRouteUpdateCmd},
    {164, &schematicFillerCmd, &schematicFormatter, FQ::kBound, &mapControlEvent5UpdateCmd},
    {164, &schematicFillerCmd, &schematicFormatter, FQ::kBound, &mapControlEvent6UpdateCmd},
    {163, &tmcNextManualCollisionFillerCmd, &tmcNextManualCollisionFormatter, FQ::kBound, &controllerEvent18UpdateCmd},
    {214, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {214, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapButtonTMCUpdateCmd},
    {214, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &abstractRouteUpdateCmd},
    {214, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapControlEvent7UpdateCmd},
    {214, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapControlEvent8UpdateCmd},
    {666, &zorvatMapButtonTMCFillerCmd, &statusTMCFormatter, FQ::kBound, &mapButtonTMCUpdateCmd},
    {667, &zorvatBluetoothCallStatusFillerCmd, &mapPhoneButtonFormatter, FQ::kBound, &bluetoothFillerCmd,
     FC::kBluetooth},
    {667, &zorvatBluetoothCallStatusFillerCmd, &mapPhoneButtonFormatter, FQ::kRunOnce, nullptr, FC::kBluetooth},
    {667, &zorvatBluetoothCallStatusFillerCmd, &mapPhoneButtonFormatter, FQ::kBound, &bluetoothEvent13UpdateCmd,
     FC::kBluetooth},
    {667, &zorvatBluetoothCallStatusFillerCmd, &mapPhoneButtonFormatter, FQ::kBound, &bluetoothEvent18UpdateCmd,
     FC::kBluetooth},
    {309, &statusTMCFillerMapCmd, &statusTMCFormatter, FQ::kRunOnce, nullptr},
    {954, &zorvatAbstractRouteFillerMapCmd, &abstractRouteFormatter, FQ::kBound, &abstractRouteUpdateCmd,
     FC::kMapOptionsMode2},
};
// Names each object once, however many rows it has. 309 is missing because its row here binds to
// no event, and 667 because it is stopped separately.
constexpr int32_t kMainStops[] = {172, 173, 169, 170, 171, 164, 214, 163, 954, 666};
// Kept out of kMainStops so that its stop can depend on Bluetooth, as its rows do.
constexpr int32_t kBluetoothCallStatusObject = 667;

// 215 follows the same five events with the same filler as 214 in the main set and 216 in mode 2.
// An event added for one of them may be needed for all three.
const FillerRow kMode1Rows[] = {
    {662, &zorvatIndicatorBarFillerCmd, &indicatorBarFormatter, FQ::kBound, &controllerEvent17UpdateCmd},
    {192, &centerGPSFillerCmd, &checkGPSSignalFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {193, &onMapSelectedTargetFillerCmd, &onMapSelectedTargetFormatter, FQ::kBound, &mapControlEvent12UpdateCmd},
    {215, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {215, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapButtonTMCUpdateCmd},
    {215, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &abstractRouteUpdateCmd},
    {215, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapControlEvent7UpdateCmd},
    {215, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapControlEvent8UpdateCmd},
};
// Covers the four objects of kMode1Rows; an object added there with a bound row needs its id here
// too.
constexpr int32_t kMode1Stops[] = {192, 193, 215, 662};

// 207 has three bound rows and a last one that is queued without an update command, so that one
// waits for no event.
const FillerRow kMode2Rows[] = {
    {665, &zorvatIndicatorBarFillerCmd, &indicatorBarFormatter, FQ::kBound, &controllerEvent17UpdateCmd},
    {207, &calculateRouteModeFillerCmd, &calculateRouteModeFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {207, &calculateRouteModeFillerCmd, &calculateRouteModeFormatter, FQ::kBound, &mapControlEvent7UpdateCmd},
    {207, &calculateRouteModeFillerCmd, &calculateRouteModeFormatter, FQ::kBound, &mapControlEvent8UpdateCmd},
    {207, &calculateRouteModeFillerCmd, &calculateRouteModeFormatter, FQ::kQueued, nullptr},
    {216, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {216, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapButtonTMCUpdateCmd},
    {216, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &abstractRouteUpdateCmd},
    {216, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapControlEvent7UpdateCmd},
    {216, &zorvatMapOptionsFiller, &mapOptionsFormatter, FQ::kBound, &mapControlEvent8UpdateCmd},
};
constexpr int32_t kMode2Stops[] = {207, 216, 665};

// The time is both bound and queued, unlike the other rows, which are just bound. 159 has no
// formatter, so code that reads these rows must accept null there.
const FillerRow kStatusRows[] = {
    {640, &zorvatTimeFillerCmd, &timeFormatter, FQ::kBoundAndQueued, &timeUpdateCmd},
    {308, &statusBatteryFillerMapCmd, &statusBatteryFormatter, FQ::kBound, &statusBatteryUpdateCmd},
    {312, &statusDirectionFillerCmd, &editionCompassFormatter, FQ::kBound, &routePlanningListUpdateCmd},
    {310, &statusGPSFillerMapCmd, &StatusGpsFormatterSlot(), FQ::kBound, &routePlanningListUpdateCmd},
    {309, &statusTMCFillerMapCmd, &statusTMCFormatter, FQ::kBound, &mapButtonTMCUpdateCmd},
    {311, &statusMuteFillerMapCmd, &volumeFormatter, FQ::kBound, &volumeUpdateCmd},
    {159, &mapCtrlFillerCmd, nullptr, FQ::kBound, &mapControlEvent1UpdateCmd},
    {805, &zorvatVolumeFillerCmd, &volumeFormatter, FQ::kBound, &volumeUpdateCmd},
    {642, &zorvatStatusBluetoothFillerCmd, &statusBluetoothFormatter, FQ::kBound, &bluetoothIconUpdateCmd,
     FC::kBluetooth},
    {643, &zorvatStatusBluetoothConnectedDeviceFillerCmd, &statusBluetoothDeviceFormatter, FQ::kBound,
     &zorvatBluetoothStatusUpdateCmd, FC::kBluetooth},
};
// 311 and 805 (the volume) keep their updates.
constexpr int32_t kStatusStops[] = {308, 312, 310, 307, 309, 159, 144, 306, 640, 154, 642, 643};

// Two rows follow events 7 and 8; the third has no update command and is queued for a first check.
const FillerRow kCalculationCheckRows[] = {
    {154, &checkCalculationFillerCmd, &checkCalculationFormatter, FQ::kBound, &mapControlEvent8UpdateCmd},
    {154, &checkCalculationFillerCmd, &checkCalculationFormatter, FQ::kBound, &mapControlEvent7UpdateCmd},
    {154, &checkCalculationFillerCmd, &checkCalculationFormatter, FQ::kQueued, nullptr},
};
constexpr int32_t kCalculationCheckObject = 154;

// The row count comes from the array's type, so it can't drift from the table. The default
// conditions suit the tables without conditional rows: modes 1 and 2 and the calculation check.
template <size_t N>
void QueueRows(const FillerRow (&rows)[N], const FillerConditions& conditions = {}) {
    QueueFillerRows(rows, N, conditions);
}

template <size_t N>
void QueueStops(const int32_t (&ids)[N]) {
    QueueFillerStops(ids, N);
}

// Gives 0 when there is no dialog stack.
int32_t CurrentMapOptionsMode() {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    return stack ? stack->GetMapOptionsMode() : 0;
}

}  // namespace

// The instance is made on first use and lives until the program ends.
CNavLibMapInterface& CNavLibMapInterface::GetInstance() {
    static CNavLibMapInterface instance;
    return instance;
}

CNavLibMapInterface::CNavLibMapInterface() : blockMeters_(kBlockMeterCount) {
    // Every meter starts at 0, so a read before the first SetBlockMeter gives 0.
    for (uint32_t i = 0; i < kBlockMeterCount; ++i) *blockMeters_.At(i) = 0;
}

void CNavLibMapInterface::SetBlockMeter(uint32_t index, int32_t value) {
    // Valid indexes are 0 to 5. The index is unsigned, so a caller's -1 arrives as 4294967295 and
    // is refused by the same test. The check comes before the write, which keeps the old values on
    // failure.
    if (index >= blockMeters_.GetCount()) throw CGUITrace::GetInstance().LogError("ERROR: ", kBlockMeterIndexError);
    *blockMeters_.At(index) = value;
}

int32_t CNavLibMapInterface::GetBlockMeter(uint32_t index) const {
    // Index 5 is the last that returns a value; 6 throws, as in SetBlockMeter.
    if (index >= blockMeters_.GetCount()) throw CGUITrace::GetInstance().LogError("ERROR: ", kBlockMeterIndexError);
    return *blockMeters_.At(index);
}

// Does nothing without a map control manager. The manager's result is dropped, so the caller can't
// tell whether drawing was suspended.
void CNavLibMapInterface::SuspendMapDrawing() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
        static_cast<void>(manager->SuspendMapDrawing());
    }
}

void CNavLibMapInterface::SetPendingCommand(CGUICommand* command) {
    // The old command must be removed before its pointer is overwritten. Setting the same command
    // again leaves it alone, and null drops the one that waits. After TakePendingCommand the
    // pointer is null, so a command already taken isn't removed here.
    if (pendingCommand_ != nullptr && pendingCommand_ != command) RemoveFromCommandHandler(pendingCommand_);
    pendingCommand_ = command;
}

void CNavLibMapInterface::ResumeMapDrawing() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
        static_cast<void>(manager->ResumeMapDrawing());
    }
}

void CNavLibMapInterface::CreateMapFillerCommands() {
    // Bluetooth and the options mode are read at this moment; a later change has no effect on the
    // rows until the set is created again.
    QueueRows(kMainRows, {.bluetooth = HasBluetooth(), .mapOptionsMode = CurrentMapOptionsMode()});
    // Called after the rows are queued, here and for modes 1 and 2. The status set doesn't do
    // this.
    QueueEnableInput();
}

void CNavLibMapInterface::StopMapFillerUpdates() {
    QueueStops(kMainStops);
    // Uses the same test as the creation of the rows for 667.
    if (HasBluetooth()) QueueFillerStops(&kBluetoothCallStatusObject, 1);
}

void CNavLibMapInterface::CreateMapMode1FillerCommands() {
    QueueRows(kMode1Rows);
    QueueEnableInput();
}

void CNavLibMapInterface::StopMapMode1FillerUpdates() { QueueStops(kMode1Stops); }

void CNavLibMapInterface::CreateMapMode2FillerCommands() {
    QueueRows(kMode2Rows);
    QueueEnableInput();
}

void CNavLibMapInterface::StopMapMode2FillerUpdates() { QueueStops(kMode2Stops); }

void CNavLibMapInterface::CreateStatusFillerCommands() {
    // The options mode keeps its default, as no status row depends on it.
    QueueRows(kStatusRows, {.bluetooth = HasBluetooth()});
    // The calculation check belongs to the status set, so a separate call of
    // CreateCalculationCheckFillers queues its rows once more.
    CreateCalculationCheckFillers();
}

void CNavLibMapInterface::StopStatusFillerUpdates() {
    QueueStops(kStatusStops);
    StopCalculationCheckUpdates();
}

void CNavLibMapInterface::CreateCalculationCheckFillers() { QueueRows(kCalculationCheckRows); }

// Passes the single id as an array of length 1.
void CNavLibMapInterface::StopCalculationCheckUpdates() { QueueFillerStops(&kCalculationCheckObject, 1); }
