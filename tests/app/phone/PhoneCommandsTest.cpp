/*
 * Runs the phone's commands through the GUI command queue and drives the Bluetooth manager behind
 * them against a simulated hands-free link. Many tests queue a command, pump the handler and then
 * look at the captured errors, the link's action log or the manager's state. Work done on the
 * link's own thread needs Settle() before its effects are checked, while Feed() hands a record
 * straight to the manager on the calling thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/phone/CBluetoothManagerImpl.h"
#include "app/phone/CZorvatBluetoothStatusUpdateCmd.h"
#include "app/phone/CZorvatExecSyncCommands.h"
#include "app/phone/PhoneRegistration.h"
#include "app/shell/LocalisedText.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "tests/app/phone/PhoneFixture.h"

namespace phonetest {
namespace {

// Compared as a whole string with the last captured error, so the spelling and the closing newline
// both count.
constexpr const char* kSyncFailed = "CZorvatExecSyncCommands::Do: The SyncCommand was not successfull\n";

class PhoneCommandsTest : public PhoneTest {
protected:
    // The demo phone connected through its PIN typed on the device.
    void ConnectDemoPhone() {
        Link().AddPhone(DemoPhone());
        ASSERT_TRUE(Manager().ConnectToMP(kDemoAddress, true));
        ASSERT_TRUE(Manager().InputPIN("1234", 4));
        // Settle first: the link's thread has to finish before Pump() runs what it left in the
        // handler's queue.
        Settle();
        Pump();
    }
};

TEST_F(PhoneCommandsTest, ASyncCommandWithoutAnOperationLogsAndLeaves) {
    for (int action : {30, 40, 17, 0}) {
        errors.Clear();
        auto* command = new CZorvatExecSyncCommands(action);
        Queue(command);
        Pump();
        EXPECT_EQ(errors.Last(), kSyncFailed) << action;
        EXPECT_TRUE(Link().ActionLog().empty()) << action;
    }
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
}

TEST_F(PhoneCommandsTest, ASyncCommandRunsItsOperationAndLogsOnlyAFailure) {
    errors.Clear();
    Queue(new CZorvatExecSyncCommands(BT_MP_ACTION_GETPREFERENCE));
    Pump();
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_TRUE(Manager().IsBluetoothActive());
    // Only the next request for this action fails. The errors were just seen to be empty, so the
    // last one can come only from the second command.
    Link().FailNext(BT_MP_ACTION_GETBTVERSION, platform::SimulatedHandsFreeLink::kStatusFailed);
    Queue(new CZorvatExecSyncCommands(BT_MP_ACTION_GETBTVERSION));
    Pump();
    EXPECT_EQ(errors.Last(), kSyncFailed);
}

TEST_F(PhoneCommandsTest, TheConnectCommandDialsItsOwnCopyOfTheAddress) {
    Link().AddPhone(DemoPhone());
    BluetoothAddress address = kDemoAddress;
    auto* command = new CZorvatExecSyncCommands(BT_MP_ACTION_CONNECTTOMP, address, true);
    // Wiping the caller's array after construction shows up a command that merely kept a reference
    // to it: it would now read zeros instead of kDemoAddress.
    address.fill(0);
    ASSERT_NE(command->GetAddress(), nullptr);
    EXPECT_EQ(*command->GetAddress(), kDemoAddress);
    errors.Clear();
    Queue(command);
    Pump();
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_TRUE(Manager().IsConnected());
}

TEST_F(PhoneCommandsTest, ASuccessfulNameFetchFromTheQueueEndsTheConnectionAttempt) {
    ConnectDemoPhone();
    CGUICommand* status = Listen(17, "status");
    auto* fetch = new CZorvatExecSyncCommands(BT_MP_ACTION_GETDEVICENAMEANDID);
    // Process() is stepped only until the handler lets go of the fetch. Pump() would also run what
    // the fetch queued, and the listener and the dialog switch could not be found waiting.
    Queue(fetch);
    while (IsHeld(fetch)) Handler().Process();
    EXPECT_EQ(Manager().GetConnectedDeviceName(), L"Demo Phone");
    EXPECT_TRUE(IsWaiting(status));
    // The user chose the phone: the connected dialog opens, once.
    std::vector<ZorvatSwitchDialogCommand*> switches;
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        if (auto* to = dynamic_cast<ZorvatSwitchDialogCommand*>(command)) switches.push_back(to);
    }
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0]->GetTargetDialogId(), 49);
    CGUICommand* dropped = switches[0];
    // The switch is taken out before pumping, so dialog 49 is not opened here while the status
    // listener still runs.
    Handler().RemoveCommand(dropped);
    Pump();
    EXPECT_EQ(probe.Runs("status"), 1);

    // A second fetch is no longer the user's connection.
    Queue(new CZorvatExecSyncCommands(BT_MP_ACTION_GETDEVICENAMEANDID));
    Pump();
    EXPECT_EQ(probe.Runs("status"), 2);
}

TEST_F(PhoneCommandsTest, TheStatusUpdateCommandRegistersItsFillerForKindSeventeenOnce) {
    testsupport::FakeFiller* filler = MakeFiller(600);
    Queue(new CZorvatBluetoothStatusUpdateCmd(filler));
    // The same filler arrives twice; the second registration must add nothing, or one notification
    // would run it two times.
    Queue(new CZorvatBluetoothStatusUpdateCmd(filler));
    Pump();
    EXPECT_TRUE(Registry()->IsRegistered(filler));
    // One entry on the manager's list.
    Manager().EndConnectionAttempt();
    Pump();
    EXPECT_EQ(filler->Runs(), 1);
    EXPECT_TRUE(Manager().UnregisterUpdateCommand(filler));
    EXPECT_FALSE(Manager().UnregisterUpdateCommand(filler));
}

TEST_F(PhoneCommandsTest, TheSlotsAreTheManagersAndEmptyAfterUnregistering) {
    testsupport::FakeFiller* filler = MakeFiller(600);
    CGUICommand* update = upper::zorvatBluetoothStatusUpdateCmd.Create(filler);
    EXPECT_NE(dynamic_cast<CZorvatBluetoothStatusUpdateCmd*>(update), nullptr);
    EXPECT_EQ(GetBluetoothAccess().Get(), static_cast<BluetoothAccess*>(manager.Get()));
    UnregisterPhone();
    EXPECT_FALSE(GetBluetoothAccess());
    EXPECT_EQ(upper::zorvatBluetoothStatusUpdateCmd.Create(filler), nullptr);
    EXPECT_FALSE(upper::bluetoothManagerShutDown.IsFilled());
    // Filled again before the device changes, so the empty access below comes from the profile
    // without Bluetooth and not from missing registration.
    RegisterPhone();
    // Without a Bluetooth module the access is empty.
    deviceInfo = platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(2, 0));
    FreeDLL();
    EXPECT_FALSE(GetBluetoothAccess());
}

TEST_F(PhoneCommandsTest, AfterShutDownThereIsNoManagerAndNoListener) {
    testsupport::FakeFiller* filler = MakeFiller(600);
    Queue(new CZorvatBluetoothStatusUpdateCmd(filler));
    Pump();
    ASSERT_EQ(Registry()->GetCount(), 1u);
    CGUICommand* status = Listen(17, "status");
    // The fixture's own counted pointer still holds the manager, so the object can be called below
    // although GetInstance() no longer gives it out.
    upper::bluetoothManagerShutDown.Call();
    EXPECT_FALSE(CBluetoothManagerImpl::GetInstance());
    EXPECT_FALSE(GetBluetoothAccess());
    EXPECT_FALSE(Disconnect(manager.Get()));
    EXPECT_EQ(Registry()->GetCount(), 0u);
    // Its lists are empty: nothing is queued any more.
    EXPECT_EQ(fillerDeletions, 1);
    Manager().EndConnectionAttempt();
    EXPECT_FALSE(IsWaiting(status));
    // A second shut-down does nothing.
    CBluetoothManagerImpl::ShutDown();
}

TEST_F(PhoneCommandsTest, PlaceCallHandsTheLinkOnlyTheDialString) {
    ConnectDemoPhone();
    // Spaces, brackets and the hyphen are dropped while the plus sign and the digits stay, which
    // leaves "+4930555011".
    const std::string number = "+49 (30) 555-011";
    EXPECT_TRUE(Manager().PlaceCall(number.data(), static_cast<unsigned>(number.size())));
    Settle();
    EXPECT_EQ(Link().Dialled(), std::vector<std::string>{"+4930555011"});
    EXPECT_TRUE(Manager().EndCall());
    Settle();
    const size_t actions = Link().ActionLog().size();
    // Here the whole string is refused rather than stripped: nothing is dialled, not even the
    // leading 030. A null pointer is refused too, even with a length of 4.
    const std::string command = "030;ATH\r";
    EXPECT_FALSE(Manager().PlaceCall(command.data(), static_cast<unsigned>(command.size())));
    EXPECT_FALSE(Manager().PlaceCall(nullptr, 4));
    Settle();
    EXPECT_EQ(Link().ActionLog().size(), actions);
    EXPECT_EQ(Link().Dialled().size(), 1u);
}

TEST_F(PhoneCommandsTest, FoundDevicesAreHandedOverWithTheLockHeldUntilEveryUnlock) {
    Feed(MessageBuilder::Event(BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID, NameAndId(0, kDemoAddress, true, "Demo Phone")));
    Feed(MessageBuilder::Event(BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID, NameAndId(0, kDemoAddress, true, "Demo Phone")));
    std::map<int32_t, BluetoothDeviceEntry> first;
    std::map<int32_t, BluetoothDeviceEntry> second;
    // Each GetFoundDevices() call returns with the manager's lock held. The second call on this
    // thread does not block, so the lock is recursive and needs one Unlock() per call.
    EXPECT_EQ(Manager().GetFoundDevices(first).size(), 2u);
    Manager().GetFoundDevices(second);
    std::atomic<bool> read{false};
    std::thread other([&] {
        static_cast<void>(Manager().GetDevices());
        read = true;
    });
    Manager().Unlock();
    // One of the two holds remains, so the other thread cannot get past GetDevices(). If it has
    // not started yet the flag is false as well, so timing cannot fail this check.
    EXPECT_FALSE(read);
    Manager().Unlock();
    // Joined only after the second Unlock(); earlier, the other thread would still wait for the
    // lock and the join would never return.
    other.join();
    EXPECT_TRUE(read);
    {
        FoundDevicesLock lock(Manager());
        EXPECT_EQ(lock.Devices().at(1).name, L"Demo Phone");
    }
    Manager().ClearFoundDevices();
    EXPECT_TRUE(Manager().GetDevices().empty());
}

TEST_F(PhoneCommandsTest, BadRecordsAreRefusedCutOrIgnored) {
    LoadBluetoothSettings("");
    const std::string longName(300, 'x');
    // 0xFF occurs in no UTF-8 text, so this name is replaced by text 835. The escape ends at the
    // P, which is no hex digit.
    const std::string invalid = "Demo\xFFPhone";
    Feed(MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, NameAndId(0, kDemoAddress, true, longName)));
    EXPECT_EQ(Manager().GetConnectedDeviceName(), std::wstring(64, L'x'));
    Feed(MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, NameAndId(0, kNamelessAddress, true, invalid)));
    EXPECT_EQ(Manager().GetConnectedDeviceName(), LocalisedText(835));
    // A name that runs to the end of the record without its terminator stops there.
    std::vector<uint8_t> open = NameAndId(0, kDemoAddress, true, "Demo Phone");
    open.pop_back();
    Feed(MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, open));
    EXPECT_EQ(Manager().GetConnectedDeviceName(), L"Demo Phone");

    BluetoothDeviceEntry before;
    ASSERT_TRUE(Manager().GetConnectedDevice(before));
    // The first record has seven bytes, one short of status, address and flag. Those with a stated
    // length carry a null data pointer, so the length alone proves nothing. The connected device,
    // the device list and the caller's number are checked afterwards to show that no record took
    // effect.
    MessageBuilder bad[] = {
        MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, {0, 1, 2, 3, 4, 5, 6}),
        MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, {0, 1, 2}).StateLength(40, true),
        MessageBuilder::Event(BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID, {0, 1, 2, 3}),
        MessageBuilder::Event(BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID, {}).StateLength(20, true),
        MessageBuilder::Event(BT_MP_EVENT_PHONENUMBER, {}).StateLength(12, true),
        MessageBuilder::Event(BT_MP_EVENT_CALLSETUP, {}),
        MessageBuilder::Event(BT_MP_EVENT_TELEINFOS, {}).StateLength(100, true),
        MessageBuilder::Event(199, {1, 2, 3}),
        MessageBuilder::Result(99, {0}),
    };
    for (MessageBuilder& message : bad) Feed(message);
    BluetoothDeviceEntry after;
    ASSERT_TRUE(Manager().GetConnectedDevice(after));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Manager().GetDevices().empty());
    EXPECT_EQ(Manager().GetCallerNumber(), L"");
    manager->OnBluetoothMessage(nullptr);
}

// The notifier thread's messages against the GUI thread's readers.
TEST_F(PhoneCommandsTest, EventsOnTheNotifierThreadWhileTheGuiThreadReads) {
    constexpr int kRounds = 1000;
    std::atomic<bool> done{false};
    std::thread notifier([&] {
        // Every round adds one device entry although the address repeats, and it changes the
        // number and the call events, so the readers keep meeting fresh writes.
        for (int i = 0; i < kRounds; ++i) {
            const std::string number = "030" + std::to_string(i);
            Feed(MessageBuilder::Event(BT_MP_EVENT_PHONENUMBER, std::vector<uint8_t>(number.begin(), number.end())));
            Feed(MessageBuilder::Event(BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID, NameAndId(0, kDemoAddress, true, "Demo")));
            Feed(MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, NameAndId(0, kDemoAddress, true, "Demo")));
            Feed(MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, {0, uint8_t(i & 1), 0, 1, uint8_t(i & 1)}));
            Feed(MessageBuilder::Event(i % 2 ? BT_MP_EVENT_SPEAKING : BT_MP_EVENT_WAITING));
        }
        done = true;
    });
    size_t reads = 0;
    while (!done) {
        // The number is replaced while it is read: the reader may see none yet or a complete one,
        // such as 0307 from round 7, but no text without the 030 prefix.
        const std::wstring number = Manager().GetCallerNumber();
        EXPECT_TRUE(number.empty() || number.rfind(L"030", 0) == 0);
        static_cast<void>(Manager().GetCallerName());
        static_cast<void>(Manager().GetConnectedDeviceName());
        static_cast<void>(Manager().IsCallActive() || Manager().GetPreferenceFlag() || Manager().IsBluetoothActive());
        reads += Manager().GetDevices().size() > 0 ? 1 : 0;
        Manager().SetCallName(L"Someone");
    }
    notifier.join();
    // Exact only after the join: 1000 rounds with one entry each.
    EXPECT_EQ(Manager().GetDevices().size(), static_cast<size_t>(kRounds));
}

}  // namespace
}  // namespace phonetest
