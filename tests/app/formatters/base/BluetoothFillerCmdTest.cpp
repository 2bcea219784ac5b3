/*
 * Checks the command that ties a filler to the Bluetooth manager's kind 12, so that the filler
 * runs again when that kind is raised. The command is queued on the handler, enters its filler in
 * the update registry and in the manager's list, and then leaves the handler. From there on the
 * registry entry holds the binding, until a sweep or a stop command ends it. The tests follow this
 * path through the handler's queues, the registry's count, the manager's list and its reference
 * count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/formatters/FormatterRegistration.h"
#include "app/formatters/base/BluetoothUpdates.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

using testsupport::FakeFiller;

constexpr int kSpeaking = 12;
constexpr int32_t kPhoneButton = 667;

class BluetoothFillerCmdTest : public testsupport::FormatterKitTest {
protected:
    // The list as it stands now, as plain pointers. They are good for comparing, but must not be
    // followed once their filler has been removed.
    std::vector<CGUICommand*> Speaking() { return bluetooth->UpdateList(kSpeaking); }
};

TEST_F(BluetoothFillerCmdTest, ANewCommandBindsTheFillerToKindTwelveAndGoes) {
    FakeFiller* filler = MakeFiller(kPhoneButton);
    auto* command = new CBluetoothFillerCmd(filler);
    Queue(command);
    // A single pass instead of Pump, so that a filler queued by the registration would still be
    // seen waiting below.
    Handler().Process();
    // Registered, not run: the manager queues nothing at registration.
    EXPECT_FALSE(IsWaiting(filler));
    EXPECT_EQ(Speaking(), std::vector<CGUICommand*>{filler});
    EXPECT_TRUE(Registry()->IsRegistered(filler));
    EXPECT_TRUE(filler->IsAutoUpdate());
    Pump();
    // The command is gone by now, and its pointer serves merely as an address to look up.
    EXPECT_FALSE(IsHeld(command));
    EXPECT_EQ(filler->Runs(), 0);

    // A second command for the same filler: the registry's answer is no, and so nothing more.
    auto* second = new CBluetoothFillerCmd(filler);
    Queue(second);
    Pump();
    EXPECT_FALSE(IsHeld(second));
    // The second command adds neither a list entry nor a registry entry; a duplicate would make
    // the filler run twice per event.
    EXPECT_EQ(Speaking().size(), 1u);
    EXPECT_EQ(Registry()->GetCount(), 1u);
    EXPECT_EQ(filler->Runs(), 0);
}

TEST_F(BluetoothFillerCmdTest, OnlyKindTwelveRunsTheFillerOncePerRaise) {
    FakeFiller* filler = MakeFiller(kPhoneButton);
    Queue(new CBluetoothFillerCmd(filler));
    Pump();
    // Other kinds reach the manager too, but their lists do not hold this filler.
    for (int kind : {13, 18}) RaiseBluetooth(kind);
    EXPECT_FALSE(IsWaiting(filler));
    RaiseBluetooth(kSpeaking);
    // Raised twice before the handler gets to run: the filler is already waiting, so both events
    // end in one run. An event after that run queues it again, which gives the second.
    RaiseBluetooth(kSpeaking);
    Pump();
    EXPECT_EQ(filler->Runs(), 1);
    RaiseBluetooth(kSpeaking);
    Pump();
    EXPECT_EQ(filler->Runs(), 2);
}

TEST_F(BluetoothFillerCmdTest, SweepsAndStopCommandsUnbindTheFiller) {
    FakeFiller* swept = MakeFiller(kPhoneButton);
    FakeFiller* stopped = MakeFiller(573);
    // Its target is gone before the first run: bound all the same, then swept.
    FakeFiller* orphan = MakeFiller(649, false);
    for (FakeFiller* filler : {swept, stopped, orphan}) Queue(new CBluetoothFillerCmd(filler));
    Pump();
    ASSERT_EQ(Speaking().size(), 3u);

    // Only the target's presence changes here. The filler stays bound until the sweep looks at it.
    Target(kPhoneButton).SetPresent(false);
    EXPECT_TRUE(Registry()->Sweep());
    Pump();
    EXPECT_EQ(Speaking(), std::vector<CGUICommand*>{stopped});
    // The swept filler and the orphan; the one for 573 still has its target.
    EXPECT_EQ(fillerDeletions, 2);

    Queue(new CStopFillerUpdatesCmd(573));
    Pump();
    EXPECT_TRUE(Speaking().empty());
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_EQ(fillerDeletions, 3);
    // With the list empty, raising the kind must leave nothing in the waiting queue, since the
    // fillers it once held are deleted.
    RaiseBluetooth(kSpeaking);
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
}

TEST_F(BluetoothFillerCmdTest, TheHandleKeepsTheManagerOnlyWhileACommandOrEntryHoldsIt) {
    FakeFiller* filler = MakeFiller(kPhoneButton);
    // Taken as a baseline, so the test does not depend on how many references the fixture and the
    // installation hold.
    const int32_t alone = bluetooth.UseCount();
    CGUICommand* unrun = new CBluetoothFillerCmd(filler);
    EXPECT_EQ(bluetooth.UseCount(), alone + 1);
    // The command was never queued; removing it destroys it, and its reference to the manager goes
    // with it.
    Handler().RemoveCommand(unrun);
    EXPECT_EQ(bluetooth.UseCount(), alone);

    Queue(new CBluetoothFillerCmd(filler));
    // The command has gone and the entry's clone has come, so the count is one above the baseline
    // and not two.
    Pump();
    // The registry's entry keeps its clone.
    EXPECT_EQ(bluetooth.UseCount(), alone + 1);
    Target(kPhoneButton).SetPresent(false);
    EXPECT_TRUE(Registry()->Sweep());
    Pump();
    EXPECT_EQ(bluetooth.UseCount(), alone);
}

TEST_F(BluetoothFillerCmdTest, WithoutAManagerOrAFillerNothingIsRegistered) {
    FakeFiller* filler = MakeFiller(kPhoneButton);
    // Keeps the uninstalled manager reachable, so that its list can still be checked after the
    // fixture's handle is replaced.
    CountedPtr<FakeBluetoothAccess> kept = bluetooth;
    FakeBluetoothAccess::Uninstall();
    // Created after the manager is gone, so it has none to bind to. It still has to leave the
    // handler when it runs.
    auto* command = new CBluetoothFillerCmd(filler);
    Queue(command);
    Pump();
    EXPECT_FALSE(IsHeld(command));
    EXPECT_FALSE(filler->IsAutoUpdate());
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_TRUE(kept->UpdateList(kSpeaking).empty());

    bluetooth = FakeBluetoothAccess::Install();
    auto* none = new CBluetoothFillerCmd(nullptr);
    // The opposite case: a manager is present again, but there is no filler.
    Queue(none);
    Pump();
    EXPECT_FALSE(IsHeld(none));
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_TRUE(Speaking().empty());
}

TEST_F(BluetoothFillerCmdTest, TheSlotMakesTheCommandAndTheMapScreenBindsItsPhoneButton) {
    FakeFiller* filler = MakeFiller(kPhoneButton);
    RegisterFormatters();
    CGUICommand* made = upper::bluetoothFillerCmd.Create(filler);
    EXPECT_NE(dynamic_cast<CBluetoothFillerCmd*>(made), nullptr);
    // Created here just to check its type and never queued, so the test has to remove it itself.
    Handler().RemoveCommand(made);

    // The map screen's call-status filler of 667 follows kind 12 on a device with Bluetooth.
    auto device = platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth));
    FreeDLL();
    // Hands out fake fillers in place of the real call-status filler; the formatter passed in is
    // dropped when the call returns. The lambda captures the fixture, so the slot has to be
    // cleared before the test ends.
    upper::zorvatBluetoothCallStatusFillerCmd.Fill(
        [this](int32_t objectId, std::unique_ptr<CFormatter>) -> CBaseFillerCmd* { return MakeFiller(objectId); });
    CNavLibMapInterface::GetInstance().CreateMapFillerCommands();
    Pump();
    const std::vector<CGUICommand*> bound = Speaking();
    ASSERT_EQ(bound.size(), 1u);
    ASSERT_NE(dynamic_cast<CBaseFillerCmd*>(bound[0]), nullptr);
    EXPECT_EQ(dynamic_cast<CBaseFillerCmd*>(bound[0])->GetTargetID(), kPhoneButton);
    CNavLibMapInterface::GetInstance().StopMapFillerUpdates();
    Pump();
    upper::zorvatBluetoothCallStatusFillerCmd.Clear();
    FreeDLL();
    platform::DeviceInfoSimulator::Uninstall();

    UnregisterFormatters();
    // Clears earlier messages, so that the last one must come from the Create call below.
    errors.Clear();
    EXPECT_EQ(upper::bluetoothFillerCmd.Create(filler), nullptr);
    EXPECT_EQ(errors.Last(), "UpperClasses: no creator for CBluetoothFillerCmd.\n");
}

}  // namespace
