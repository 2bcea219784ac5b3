/*
 * Runs the methods of CNavLibMapInterface that create and stop groups of screen fillers and
 * compares what the command queue then does with expected log lines. The tables below hold those
 * lines, Join puts them together for a device profile and map options mode, and the parameterized
 * tests feed them in. Creating and stopping merely queue commands, so a test has to run the queue
 * before it reads the log. Profile, mode and input block live in shared singletons, which is why
 * they are set before the call. Single tests cover missing classes, suspending the map drawing and
 * the limits of the block meters.
 */
#include "app/shell/map/CNavLibMapInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/shell/map/CMapControlManager.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIEventHandler.h"
#include "platform/drivers/DeviceInfoDriver.h"
#include "tests/app/shell/map/FakeMapCore.h"
#include "tests/app/shell/map/FillerSetFixture.h"

namespace fillersettest {
namespace {

using Lines = std::vector<std::string>;

// Bound rows log their binding, queued and run-once rows their run, in queue order.
const Lines kMode1 = {
    "bind CControllerEvent17UpdateCmd 662 CZorvatIndicatorBarFillerCmd/CIndicatorBarFormatter",
    "bind CRoutePlanningListUpdateCmd 192 CCenterGPSFillerCmd/CCheckGPSSignalFormatter",
    "bind CMapControlEvent12UpdateCmd 193 COnMapSelectedTargetFillerCmd/COnMapSelectedTargetFormatter",
    "bind CRoutePlanningListUpdateCmd 215 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapButtonTMCUpdateCmd 215 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CAbstractRouteUpdateCmd 215 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapControlEvent7UpdateCmd 215 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapControlEvent8UpdateCmd 215 ZorvatMapOptionsFiller/CMapOptionsFormatter",
};
// Object 207 is bound to three events and then filled once, so its "fill" line stands between its
// own bindings and those of 216. The comparison is on the whole list, so moving a row fails the
// test.
const Lines kMode2 = {
    "bind CControllerEvent17UpdateCmd 665 CZorvatIndicatorBarFillerCmd/CIndicatorBarFormatter",
    "bind CRoutePlanningListUpdateCmd 207 CCalculateRouteModeFillerCmd/CCalculateRouteModeFormatter",
    "bind CMapControlEvent7UpdateCmd 207 CCalculateRouteModeFillerCmd/CCalculateRouteModeFormatter",
    "bind CMapControlEvent8UpdateCmd 207 CCalculateRouteModeFillerCmd/CCalculateRouteModeFormatter",
    "fill 207 CCalculateRouteModeFillerCmd/CCalculateRouteModeFormatter",
    "bind CRoutePlanningListUpdateCmd 216 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapButtonTMCUpdateCmd 216 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CAbstractRouteUpdateCmd 216 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapControlEvent7UpdateCmd 216 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapControlEvent8UpdateCmd 216 ZorvatMapOptionsFiller/CMapOptionsFormatter",
};
// Serves as a set of its own and as the end of the status set. Event 8 is bound before event 7
// here, the reverse of the order in the map options rows.
const Lines kCalculationCheck = {
    "bind CMapControlEvent8UpdateCmd 154 CCheckCalculationFillerCmd/CCheckCalculationFormatter",
    "bind CMapControlEvent7UpdateCmd 154 CCheckCalculationFillerCmd/CCheckCalculationFormatter",
    "fill 154 CCheckCalculationFillerCmd/CCheckCalculationFormatter",
};
// The status rows that do not depend on Bluetooth. They are split from the calculation check
// because the Bluetooth rows, when present, come between the two.
const Lines kStatusHead = {
    "bind CTimeUpdateCmd 640 CZorvatTimeFillerCmd/CTimeFormatter",
    "fill 640 CZorvatTimeFillerCmd/CTimeFormatter",
    "bind CStatusBatteryUpdateCmd 308 CStatusBatteryFillerMapCmd/CStatusBatteryFormatter",
    "bind CRoutePlanningListUpdateCmd 312 CStatusDirectionFillerCmd/CEditionObjectFactory::CreateCompassFormatter",
    "bind CRoutePlanningListUpdateCmd 310 CStatusGPSFillerMapCmd/CStatusGPSFormatter",
    "bind CMapButtonTMCUpdateCmd 309 CStatusTMCFillerMapCmd/CStatusTMCFormatter",
    "bind CVolumeUpdateCmd 311 CStatusMuteFillerMapCmd/CVolumeFormatter",
    "bind CMapControlEvent1UpdateCmd 159 CMapCtrlFillerCmd/-",
    "bind CVolumeUpdateCmd 805 CZorvatVolumeFillerCmd/CVolumeFormatter",
};
// Two entries, not three: the last two literals have no comma between them and join into one line.
const Lines kStatusBluetooth = {
    "bind CBluetoothIconUpdateCmd 642 CZorvatStatusBluetoothFillerCmd/CStatusBluetoothFormatter",
    "bind CZorvatBluetoothStatusUpdateCmd 643 CZorvatStatusBluetoothConnectedDeviceFillerCmd/"
    "CStatusBluetoothDeviceFormatter",
};
// One object may have several rows: 173 gets two different fillers on the same event, while 164
// has one filler on four events.
const Lines kMainHead = {
    "bind CMapControlEvent9UpdateCmd 172 CHeaderFillerCmd/CHeaderFormatter",
    "bind CRoutePlanningListUpdateCmd 173 CZorvatMapSpeedFillerCmd/CMapSpeedFormatter",
    "bind CRoutePlanningListUpdateCmd 173 CZorvatMapDirectionFieldFillerCmd/CDirectionFieldFormatter",
    "bind CAbstractRouteUpdateCmd 169 CTripIndicatorFillerCmd/CTripIndicatorFormatter",
    "bind CRoutePlanningListUpdateCmd 171 CFromStreetFooterFillerCmd/CFromStreetFormatter",
    "bind CAbstractRouteUpdateCmd 170 CToStreetFooterFillerCmd/CToStreetFormatter",
    "bind CMapControlEvent5UpdateCmd 170 CToStreetFooterFillerCmd/CToStreetFormatter",
    "bind CMapControlEvent6UpdateCmd 170 CToStreetFooterFillerCmd/CToStreetFormatter",
    "bind CMapControlEvent2UpdateCmd 164 CSchematicFillerCmd/CSchematicFormatter",
    "bind CAbstractRouteUpdateCmd 164 CSchematicFillerCmd/CSchematicFormatter",
    "bind CMapControlEvent5UpdateCmd 164 CSchematicFillerCmd/CSchematicFormatter",
    "bind CMapControlEvent6UpdateCmd 164 CSchematicFillerCmd/CSchematicFormatter",
    "bind CControllerEvent18UpdateCmd 163 CTMCNextManualCollisionFillerCmd/CTMCNextManualCollisionFormatter",
    "bind CRoutePlanningListUpdateCmd 214 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapButtonTMCUpdateCmd 214 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CAbstractRouteUpdateCmd 214 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapControlEvent7UpdateCmd 214 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapControlEvent8UpdateCmd 214 ZorvatMapOptionsFiller/CMapOptionsFormatter",
    "bind CMapButtonTMCUpdateCmd 666 CZorvatMapButtonTMCFillerCmd/CStatusTMCFormatter",
};
// The one-time fill of 667 comes right after its first binding and before the other two, so it
// cannot be moved to the end of the table.
const Lines kMainBluetooth = {
    "bind CBluetoothFillerCmd 667 CZorvatBluetoothCallStatusFillerCmd/CMapPhoneButtonFormatter",
    "fill 667 CZorvatBluetoothCallStatusFillerCmd/CMapPhoneButtonFormatter",
    "bind CBluetoothEvent13UpdateCmd 667 CZorvatBluetoothCallStatusFillerCmd/CMapPhoneButtonFormatter",
    "bind CBluetoothEvent18UpdateCmd 667 CZorvatBluetoothCallStatusFillerCmd/CMapPhoneButtonFormatter",
};
// Kept apart from the head because the Bluetooth rows go in before it. This set fills 309 once
// without binding it; the binding belongs to the status set.
const Lines kMainTail = {"fill 309 CStatusTMCFillerMapCmd/CStatusTMCFormatter"};
// Expected after the tail, and in these cases just with map options mode 2.
const Lines kMainMode2 = {"bind CAbstractRouteUpdateCmd 954 CZorvatAbstractRouteFillerMapCmd/CAbstractRouteFormatter"};

// Copies the tables one after another in argument order, so the order of the arguments is the
// expected queue order.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One run of a create method: the profile and mode it meets, the log it must produce and whether
// it must lift the input block. The name becomes part of the test name, so it must be unique and
// made of letters, digits or underscores.
struct SetCase {
    const char* name;
    void (CNavLibMapInterface::*create)();
    bool bluetooth;
    int32_t mapOptionsMode;
    Lines expected;
    bool enablesInput;
};

class FillerSetCreateTest : public FillerSetTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(FillerSetCreateTest, QueuesItsRowsInOrderAndEnablesInputWhenItShould) {
    const SetCase& set = GetParam();
    // Set before the create method runs, because the rows it queues depend on the profile's
    // Bluetooth feature, as the paired cases show.
    UseProfile(platform::DeviceProfile::Make(2, set.bluetooth ? uint32_t{platform::kFeatureBluetooth} : 0u));
    CDialogStateStack::GetInstance()->SetMapOptionsMode(set.mapOptionsMode);
    // Starts out blocked, so that lifting the block is visible, and so is leaving it alone.
    CGUIEventHandler::GetInstance()->SetInputBlocked(true);
    // The objects whose fillers run at once are on the screen, so those fillers stay bound.
    AddObject("C#1(0,0,480,272)[O#640(0,0,10,10) O#207(0,0,10,10) O#154(0,0,10,10) O#667(0,0,10,10)]");

    (CNavLibMapInterface::GetInstance().*set.create)();
    ASSERT_TRUE(RunQueue());

    EXPECT_EQ(log, set.expected);
    // The negation turns "enables input" into "no longer blocked": a set with enablesInput false
    // must leave the block from above in place.
    EXPECT_EQ(CGUIEventHandler::GetInstance()->IsInputBlocked(), !set.enablesInput);
    // Queued and run-once fillers end with their run; bound ones wait for their events.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
    EXPECT_TRUE(errors.Errors().empty());
}

using NLMI = CNavLibMapInterface;
// The three map sets lift the input block; the status set and the calculation check leave it. The
// case with both Bluetooth and mode 2 fixes the order of the optional parts: head, Bluetooth rows,
// tail, mode row.
INSTANTIATE_TEST_SUITE_P(
    Sets, FillerSetCreateTest,
    ::testing::Values(
        SetCase{"Mode1", &NLMI::CreateMapMode1FillerCommands, true, 0, kMode1, true},
        SetCase{"Mode2", &NLMI::CreateMapMode2FillerCommands, false, 0, kMode2, true},
        SetCase{"StatusWithoutBluetooth", &NLMI::CreateStatusFillerCommands, false, 0,
                Join({kStatusHead, kCalculationCheck}), false},
        SetCase{"StatusWithBluetooth", &NLMI::CreateStatusFillerCommands, true, 0,
                Join({kStatusHead, kStatusBluetooth, kCalculationCheck}), false},
        SetCase{"MainWithoutBluetooth", &NLMI::CreateMapFillerCommands, false, 0, Join({kMainHead, kMainTail}), true},
        SetCase{"MainWithBluetoothInMapOptionsMode2", &NLMI::CreateMapFillerCommands, true, 2,
                Join({kMainHead, kMainBluetooth, kMainTail, kMainMode2}), true},
        SetCase{"CalculationCheck", &NLMI::CreateCalculationCheckFillers, false, 0, kCalculationCheck, false}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

// Every object any set fills, and the status bar's that no set fills.
const std::vector<int32_t> kAllObjects = {662, 192, 193, 215, 665, 207, 216, 640, 308, 312, 310,
                                          309, 311, 159, 805, 642, 643, 154, 172, 173, 169, 170,
                                          171, 164, 214, 163, 666, 667, 954, 307, 144, 306};

// One run of a stop method. The number of commands is held apart from the list of stopped objects
// because a stop that finds nothing is queued but leaves no log line.
struct StopCase {
    const char* name;
    void (CNavLibMapInterface::*stop)();
    bool bluetooth;
    std::vector<int32_t> stopped;
    int32_t commands;
};

class FillerSetStopTest : public FillerSetTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(FillerSetStopTest, QueuesOneStopPerObjectInOrder) {
    const StopCase& set = GetParam();
    UseProfile(platform::DeviceProfile::Make(2, set.bluetooth ? uint32_t{platform::kFeatureBluetooth} : 0u));
    // Puts fillers on far more objects than one set stops. A stop for an object outside the
    // expected list then finds something and shows up in the log.
    RegisterFillersOn(kAllObjects);

    (CNavLibMapInterface::GetInstance().*set.stop)();
    // Has to be read before the queue runs, since running it uses the commands up. In the status
    // case 13 commands lead to 12 log lines.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), set.commands);
    ASSERT_TRUE(RunQueue());

    Lines expected;
    for (int32_t id : set.stopped) expected.push_back("stop " + std::to_string(id));
    EXPECT_EQ(log, expected);
}

// The stop order is a rule of its own, not the create order: Mode1 binds 662 first but stops it
// last. Object 667 is stopped just when the profile has Bluetooth, whereas the status set stops
// 642 and 643 without asking for it.
INSTANTIATE_TEST_SUITE_P(
    Sets, FillerSetStopTest,
    ::testing::Values(StopCase{"Mode1", &NLMI::StopMapMode1FillerUpdates, false, {192, 193, 215, 662}, 4},
                      StopCase{"Mode2", &NLMI::StopMapMode2FillerUpdates, false, {207, 216, 665}, 3},
                      // 154 is stopped twice (the second finds nothing); Bluetooth objects always.
                      StopCase{"Status",
                               &NLMI::StopStatusFillerUpdates,
                               false,
                               {308, 312, 310, 307, 309, 159, 144, 306, 640, 154, 642, 643},
                               13},
                      StopCase{"MainWithoutBluetooth",
                               &NLMI::StopMapFillerUpdates,
                               false,
                               {172, 173, 169, 170, 171, 164, 214, 163, 954, 666},
                               10},
                      StopCase{"MainWithBluetooth",
                               &NLMI::StopMapFillerUpdates,
                               true,
                               {172, 173, 169, 170, 171, 164, 214, 163, 954, 666, 667},
                               11},
                      StopCase{"CalculationCheck", &NLMI::StopCalculationCheckUpdates, false, {154}, 1}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// The status set binds 311 and 805 to volume updates, but its stop method leaves them out, so they
// outlive it. 640 and 154 stand for the objects that do get released.
TEST_F(FillerSetTest, AfterTheStatusStopTheVolumeFillersStayBound) {
    UseProfile(platform::DeviceProfile::Make(2, 0));
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    map.CreateStatusFillerCommands();
    ASSERT_TRUE(RunQueue());
    map.StopStatusFillerUpdates();
    // The second run is needed because the stop method, too, merely queues its commands.
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(StillRegistered(311));
    EXPECT_TRUE(StillRegistered(805));
    EXPECT_FALSE(StillRegistered(640));
    EXPECT_FALSE(StillRegistered(154));
}

TEST_F(FillerSetTest, ARowWhoseClassesAreMissingIsDroppedAndTheRestGoesOn) {
    UseProfile(platform::DeviceProfile::Make(2, 0));
    // Takes away one class of each kind: the formatter of the 192 row, the filler of the 193 row
    // and the update command of the 215 row on event 7.
    checkGPSSignalFormatter.Clear();
    onMapSelectedTargetFillerCmd.Clear();
    mapControlEvent7UpdateCmd.Clear();
    CGUIEventHandler::GetInstance()->SetInputBlocked(true);

    CNavLibMapInterface::GetInstance().CreateMapMode1FillerCommands();
    ASSERT_TRUE(RunQueue());

    Lines expected = kMode1;
    // The higher index goes first, so that the lower ones still fit. Erasing from 1 up to but not
    // including 3 then removes the rows of 192 and 193, and five of the eight lines remain.
    expected.erase(expected.begin() + 6);  // 215 on map control event 7
    expected.erase(expected.begin() + 1, expected.begin() + 3);
    EXPECT_EQ(log, expected);
    // Dropped rows do not keep the set from finishing: the input block is still lifted.
    EXPECT_FALSE(CGUIEventHandler::GetInstance()->IsInputBlocked());
    // The filler of the row without an update command went with it.
    EXPECT_EQ(fillers[215].size(), 5u);
    // One idle command for each surviving binding: the one of 662 and four of 215.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 5);
}

// The fake core is installed before the manager is reset, so the manager used below works with it.
// Until SetMapRect has succeeded, a suspend reaches no core and is not made up for later: the
// record then holds just the second suspend and the resume.
TEST_F(FillerSetTest, MapDrawingIsSuspendedAndResumedThroughTheManagerOnceItsViewExists) {
    auto core = std::make_shared<maptest::FakeMapCore>();
    CMapControlManager::SetCore(core);
    CMapControlManager::ResetForTesting();
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    map.SuspendMapDrawing();
    EXPECT_TRUE(core->suspends.empty());
    ASSERT_TRUE(CMapControlManager::GetInstance()->SetMapRect(0, 0, 480, 272));
    map.SuspendMapDrawing();
    map.ResumeMapDrawing();
    EXPECT_EQ(core->suspends, (std::vector<bool>{true, false}));
    // Drops the manager first and then its core, so that later tests do not meet the fake through
    // the singleton.
    CMapControlManager::ResetForTesting();
    CMapControlManager::SetCore(nullptr);
}

// Valid indexes run from 0 to 5, and both ends are tried. Negative values are stored like others,
// since the limit concerns the index and not the value.
TEST_F(FillerSetTest, BlockMetersHoldSixSlots) {
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    map.SetBlockMeter(5, 1234);
    map.SetBlockMeter(0, -7);
    EXPECT_EQ(map.GetBlockMeter(5), 1234);
    EXPECT_EQ(map.GetBlockMeter(0), -7);
    // One text for both directions: a refused read is expected to report the same message as a
    // refused write, setter's name included.
    const std::string message =
        "CNavLibMapInterface::SetBlockMeter: The index given for set the block meter is too large.\n";
    // 6 is the first index past the end and 7 lies beyond it, so a check that tested for equality
    // with 6 alone would fail here.
    const std::vector<std::function<void()>> refused = {[&] { map.SetBlockMeter(6, 1); },
                                                        [&] { map.SetBlockMeter(7, 1); },
                                                        [&] { static_cast<void>(map.GetBlockMeter(6)); }};
    for (const auto& call : refused) {
        // Emptied before each call, so the comparison proves that this very call reported exactly
        // one error besides throwing.
        errors.Clear();
        EXPECT_THROW(call(), CGUIException);
        EXPECT_EQ(errors.Errors(), std::vector<std::string>{message});
    }
    // The refused writes of 1 must not have spilled into the last valid slot.
    EXPECT_EQ(map.GetBlockMeter(5), 1234);
}

}  // namespace
}  // namespace fillersettest
