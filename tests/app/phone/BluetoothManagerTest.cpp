/*
 * Checks the Bluetooth manager from two sides: operations that post an action and block until its
 * result or a timeout, and incoming messages that change its state, queue GUI commands or write
 * settings. Blocking operations that need a hand-fed result or a timeout run through StartWaiting,
 * while the test feeds messages or advances the fake clock. Those cases stop the stack first, so
 * the simulated link cannot answer in between. Registered commands are observed in the waiting
 * queue right after Feed, and Pump clears that queue before the next check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "app/phone/CBluetoothManagerImpl.h"
#include "app/shell/LocalisedText.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "tests/app/phone/PhoneFixture.h"

namespace phonetest {
namespace {

using Queue = CGUICommandHandler::Queue;

// Polls without blocking. The zero seconds are real time and have nothing to do with the fake
// clock.
bool IsReady(std::future<bool>& result) { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

class BluetoothManagerTest : public PhoneTest {};

TEST_F(BluetoothManagerTest, WithTheStackStoppedAnOperationFailsAfterTheFullWaitEveryTime) {
    StopBluetooth();
    // The second round shows that a timeout leaves nothing behind that would shorten the next
    // wait.
    for (int round = 0; round < 2; ++round) {
        std::future<bool> accepted = StartWaiting([this] { return Manager().AcceptCall(); });
        clock.Advance(CBluetoothManagerImpl::kResultTimeoutMs - 1);
        // The advance may have woken the operation. Once it waits again it has seen the new time
        // and decided to go on, so "not ready" below is a decision and not just a slow thread.
        ASSERT_TRUE(clock.WaitForWaiters(1));
        EXPECT_FALSE(IsReady(accepted)) << round;
        // The last millisecond completes the limit; get() then blocks until the operation has
        // returned.
        clock.Advance(1);
        EXPECT_FALSE(accepted.get()) << round;
    }
}

TEST_F(BluetoothManagerTest, OnlyTheResultOfItsOwnActionEndsTheWait) {
    StopBluetooth();
    // Gives the end-call result something visible to clear: the empty number below proves that the
    // message was handled.
    Manager().SetCallNumber(L"0301234567");
    std::future<bool> accepted = StartWaiting([this] { return Manager().AcceptCall(); });
    // The late result of an earlier end-call: handled, but it does not answer the accept.
    Feed(MessageBuilder::Result(BT_MP_ACTION_ENDCALL));
    EXPECT_EQ(Manager().GetCallerNumber(), L"");
    // Waiting again means the operation has looked at the foreign result and turned it down.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    EXPECT_FALSE(IsReady(accepted));
    // Another late result right behind ours does not push it out.
    Feed(MessageBuilder::Result(BT_MP_ACTION_ACCEPTCALL));
    // A failed status on purpose: if it replaced the accept result, the operation would not return
    // true.
    Feed(MessageBuilder::Result(BT_MP_ACTION_REJECTCALL, {1}));
    EXPECT_TRUE(accepted.get());
}

TEST_F(BluetoothManagerTest, AResultThatCameBeforeTheActionWasPostedIsNotTaken) {
    StopBluetooth();
    // Nobody is waiting yet. The operation started next must ignore this result, so it runs into
    // the full timeout and fails.
    Feed(MessageBuilder::Result(BT_MP_ACTION_ACCEPTCALL));
    std::future<bool> accepted = StartWaiting([this] { return Manager().AcceptCall(); });
    clock.Advance(CBluetoothManagerImpl::kResultTimeoutMs);
    EXPECT_FALSE(accepted.get());
}

TEST_F(BluetoothManagerTest, AResultWithAFailedStatusOrNoDataIsFalse) {
    StopBluetooth();
    // The first byte is the status: 0 is success, 1 is failure, and no byte at all counts as
    // failure. The clock stands still here, so it is the result that ends the wait, not the
    // timeout.
    const struct {
        std::vector<uint8_t> bytes;
        bool expected;
    } cases[] = {{{0}, true}, {{1}, false}, {{}, false}};
    for (const auto& c : cases) {
        std::future<bool> rejected = StartWaiting([this] { return Manager().RejectCall(); });
        Feed(MessageBuilder::Result(BT_MP_ACTION_REJECTCALL, c.bytes));
        EXPECT_EQ(rejected.get(), c.expected) << c.bytes.size();
    }
}

TEST_F(BluetoothManagerTest, OperationsOverTheLinkReturnTheLinksStatus) {
    Link().AddPhone(DemoPhone());
    EXPECT_TRUE(Manager().GetPreference());
    EXPECT_TRUE(Manager().GetBTVersion());
    // The failure is set for one action; the same call succeeded just before.
    Link().FailNext(BT_MP_ACTION_GETBTVERSION, platform::SimulatedHandsFreeLink::kStatusFailed);
    EXPECT_FALSE(Manager().GetBTVersion());
    // No call to accept.
    EXPECT_FALSE(Manager().AcceptCall());
}

TEST_F(BluetoothManagerTest, EveryRefreshEventQueuesAPreferenceFetchUntilOneSucceeds) {
    // Kind 16 is raised by a successful preference result while a refresh is pending.
    CGUICommand* icon = Listen(16, "icon");
    const uint32_t events[] = {BT_MP_EVENT_SPEAKING, BT_MP_EVENT_WAITING, BT_MP_EVENT_DISCONNECTION,
                               BT_MP_EVENT_CONNECTION_ESTABLISHMENT, BT_MP_EVENT_CONNECTION_REFUSED};
    int expected = 0;
    for (uint32_t event : events) {
        Feed(MessageBuilder::Event(event));
        // Fetches pile up because nothing pumps the queue: five events give 1 to 5, and the
        // incoming call below makes it 6.
        EXPECT_EQ(QueuedExecSync(BT_MP_ACTION_GETPREFERENCE), ++expected) << event;
    }
    // Any message meanwhile asks once more.
    Feed(MessageBuilder::Event(BT_MP_EVENT_INCOMINGCALL));
    EXPECT_EQ(QueuedExecSync(BT_MP_ACTION_GETPREFERENCE), ++expected);

    Feed(MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, {0, 1, 0, 1, 1}));
    EXPECT_TRUE(Manager().IsBluetoothActive());
    EXPECT_TRUE(Manager().GetPreferenceFlag());
    EXPECT_TRUE(IsWaiting(icon));
    // Still 6: the success ends the refresh but does not take back fetches already queued.
    EXPECT_EQ(QueuedExecSync(BT_MP_ACTION_GETPREFERENCE), expected);
    // The refresh is over: neither another fetch nor another icon update.
    Pump();
    probe.ClearRunLog();
    Feed(MessageBuilder::Event(BT_MP_EVENT_INCOMINGCALL));
    Feed(MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, {0, 1, 0, 1, 1}));
    // Pump has emptied the queue, so 0 means that the incoming call asked for nothing. Without a
    // pending refresh the second success leaves the icon alone too.
    EXPECT_EQ(QueuedExecSync(BT_MP_ACTION_GETPREFERENCE), 0);
    EXPECT_FALSE(IsWaiting(icon));
}

TEST_F(BluetoothManagerTest, ThePreferenceRecordSetsTheFlagsByItsBytes) {
    const struct {
        std::vector<uint8_t> record;
        bool active;
        bool flag;
    } cases[] = {
        {{0, 1, 0, 1, 1}, true, true},
        {{0, 0, 2, 1, 0}, false, false},
        {{0, 1, 0, 1, 2}, true, false},  // 2 leaves the flag
        {{0, 0, 0, 0, 1}, false, true},
        {{0, 1, 0, 0, 7}, true, true},
    };
    // The rows share one manager and build on each other, so their order matters. Byte 1 sets the
    // active state. Byte 4 sets the flag with 1 and clears it with 0; row three, with 2, keeps the
    // false of row two, and the 7 in the last row does not clear the true of row four. Bytes 2 and
    // 3 change without effect.
    for (const auto& c : cases) {
        Feed(MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, c.record));
        EXPECT_EQ(Manager().IsBluetoothActive(), c.active) << int(c.record[4]);
        EXPECT_EQ(Manager().GetPreferenceFlag(), c.flag) << int(c.record[4]);
    }
}

TEST_F(BluetoothManagerTest, AFailedOrShortPreferenceResultIsLoggedAndTheRefreshStays) {
    CGUICommand* icon = Listen(16, "icon");
    Feed(MessageBuilder::Event(BT_MP_EVENT_SPEAKING));
    // Drops what was logged so far, so that Last() can only come from the results fed below.
    errors.Clear();
    const std::string logged =
        "CBluetoothManagerImpl::OnActionNotify: The Action BT_MP_ACTION_GETPREFERENCE was not successfull\n";
    // Four ways to fail: status 1, four bytes instead of five, a stated length of 5 with two bytes
    // given, and no data. The first carries an active byte of 1, which must not be taken over.
    MessageBuilder failed[] = {
        MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, {1, 1, 0, 1, 1}),
        MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, {0, 1, 0, 1}),
        MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, {0, 1}).StateLength(5, true),
        MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, {}),
    };
    int fetches = QueuedExecSync(BT_MP_ACTION_GETPREFERENCE);
    for (MessageBuilder& result : failed) {
        Feed(result);
        EXPECT_EQ(errors.Last(), logged);
        EXPECT_FALSE(Manager().IsBluetoothActive());
        // Since the refresh stays pending, each failed result queues one more fetch.
        EXPECT_EQ(QueuedExecSync(BT_MP_ACTION_GETPREFERENCE), ++fetches);
    }
    EXPECT_FALSE(IsWaiting(icon));
}

TEST_F(BluetoothManagerTest, KindTenQueuesOnlyWhenOneCommandIsRegistered) {
    CGUICommand* first = Listen(10, "first");
    Feed(MessageBuilder::Event(BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID_COMPLETE));
    EXPECT_TRUE(IsWaiting(first));
    // Takes the first command out of the queue; otherwise it would still be waiting from the first
    // event when the second is checked.
    Pump();
    CGUICommand* second = Listen(10, "second");
    Feed(MessageBuilder::Event(BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID_COMPLETE));
    // With two commands registered for the kind neither is queued, not even the one that worked
    // alone.
    EXPECT_FALSE(IsWaiting(first));
    EXPECT_FALSE(IsWaiting(second));
}

TEST_F(BluetoothManagerTest, RegistrationRulesByKind) {
    CGUICommand* command = probe.Make("command");
    // A null command is refused, and so are the kinds 20 and -1, which lie outside the accepted
    // range.
    EXPECT_FALSE(Manager().RegisterUpdateCommand(12, nullptr));
    EXPECT_FALSE(Manager().RegisterUpdateCommand(20, command));
    EXPECT_FALSE(Manager().RegisterUpdateCommand(-1, command));

    // Kind 0 is never searched.
    ASSERT_TRUE(Manager().RegisterUpdateCommand(0, command));
    EXPECT_FALSE(Manager().UnregisterUpdateCommand(command));

    // Twice for one kind: one entry removed per call.
    ASSERT_TRUE(Manager().RegisterUpdateCommand(12, command));
    ASSERT_TRUE(Manager().RegisterUpdateCommand(12, command));
    EXPECT_TRUE(Manager().UnregisterUpdateCommand(command));
    Feed(MessageBuilder::Event(BT_MP_EVENT_SPEAKING));
    // One of the two entries is gone, and the remaining one still gets the command queued.
    EXPECT_TRUE(IsWaiting(command));
    // Empties the queue, so that the last check sees the effect of the last event alone.
    Pump();
    EXPECT_TRUE(Manager().UnregisterUpdateCommand(command));
    EXPECT_FALSE(Manager().UnregisterUpdateCommand(command));
    Feed(MessageBuilder::Event(BT_MP_EVENT_SPEAKING));
    EXPECT_FALSE(IsWaiting(command));
}

TEST_F(BluetoothManagerTest, ARaisedCommandIsQueuedOnceAndStaysRegistered) {
    CGUICommand* command = Listen(13, "over");
    // Listen has already registered the command, so kind 13 now holds it twice; one event must
    // still run it once.
    ASSERT_TRUE(Manager().RegisterUpdateCommand(13, command));
    Feed(MessageBuilder::Event(BT_MP_EVENT_WAITING));
    Pump();
    EXPECT_EQ(probe.Runs("over"), 1);
    Feed(MessageBuilder::Event(BT_MP_EVENT_WAITING));
    Pump();
    // The second run shows that being raised does not use up the registration.
    EXPECT_EQ(probe.Runs("over"), 2);
}

TEST_F(BluetoothManagerTest, TheNameAndIdResultFillsTheConnectedPhoneAndTheLastUsedSettings) {
    // The texts are needed for the phone without a name at the end, which is shown as text 835.
    LoadPhoneTexts();
    LoadBluetoothSettings("");
    Feed(MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, NameAndId(0, kDemoAddress, true, "Demo Phone")));
    BluetoothDeviceEntry phone;
    ASSERT_TRUE(Manager().GetConnectedDevice(phone));
    EXPECT_EQ(phone, (BluetoothDeviceEntry{kDemoAddress, L"Demo Phone"}));
    EXPECT_EQ(Manager().GetDeviceName(), L"Demo Phone");
    std::wstring name;
    ASSERT_TRUE(store->GetString(SettingsStore::kUserSettings, L"/Settings/Bluetooth/LastUsedDeviceName", name));
    EXPECT_EQ(name, L"Demo Phone");
    BluetoothAddress stored{};
    // Reads the address back from the settings, which started without one, so the result message
    // must have stored all six bytes.
    ASSERT_TRUE(Manager().ReadLastUsedDeviceAddress(stored));
    EXPECT_EQ(stored, kDemoAddress);
    // Saved: the file on the card says so; with the same phone again nothing is written.
    const std::filesystem::path file = device.LinuxPath("Qelmo/Settings/UserSettings.xml");
    const std::vector<uint8_t> saved = device.ReadFile(UserSettingsPath());
    EXPECT_NE(std::string(saved.begin(), saved.end()).find("Demo Phone"), std::string::npos);
    // With the file gone, any new save would bring it back. That makes an unneeded write for the
    // same phone visible.
    std::filesystem::remove(file);
    Feed(MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, NameAndId(0, kDemoAddress, true, "Demo Phone")));
    EXPECT_FALSE(std::filesystem::exists(file));

    Feed(MessageBuilder::Result(BT_MP_ACTION_GETDEVICENAMEANDID, NameAndId(0, kNamelessAddress, false, "")));
    EXPECT_EQ(Manager().GetConnectedDeviceName(), LocalisedText(835));
    // Two empty strings would also be equal, so this makes sure that text 835 was really loaded.
    EXPECT_FALSE(Manager().GetConnectedDeviceName().empty());
}

TEST_F(BluetoothManagerTest, AFailedPhoneBookFetchQueuesTheFailureBox) {
    LoadPhoneTexts();
    Feed(MessageBuilder::Result(BT_MP_ACTION_GETTELEINFOS, {1}));
    // Asserted, because the checks below index boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, LocalisedText(803));
    EXPECT_EQ(boxes[0].button, LocalisedText(113));
    EXPECT_EQ(boxes[0].mode, 1);
    EXPECT_EQ(boxes[0].followUp, nullptr);
    // The box is queued as a command and has not run yet; this case never pumps.
    EXPECT_EQ(probe.In(Queue::Waiting), std::vector<std::string>{"box"});
    Feed(MessageBuilder::Result(BT_MP_ACTION_GETTELEINFOS, {0}));
    // Status 0 is a success and adds no second box.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(BluetoothManagerTest, TheLastUsedAddressNeedsAllSixKeysAndOneNonZeroByte) {
    // The second row lacks byte 4. In the third row 256 keeps a low byte of 0, so all six bytes
    // are zero and the address counts as missing although one stored value is not zero.
    const struct {
        const char* body;
        bool found;
    } cases[] = {
        {"<LastUsedDeviceBTAddrByte1>0</LastUsedDeviceBTAddrByte1><LastUsedDeviceBTAddrByte2>26</LastUsedDeviceBTAddrByte2>"
         "<LastUsedDeviceBTAddrByte3>381</LastUsedDeviceBTAddrByte3><LastUsedDeviceBTAddrByte4>218</LastUsedDeviceBTAddrByte4>"
         "<LastUsedDeviceBTAddrByte5>113</LastUsedDeviceBTAddrByte5><LastUsedDeviceBTAddrByte6>19</LastUsedDeviceBTAddrByte6>",
         true},
        {"<LastUsedDeviceBTAddrByte1>0</LastUsedDeviceBTAddrByte1><LastUsedDeviceBTAddrByte2>26</LastUsedDeviceBTAddrByte2>"
         "<LastUsedDeviceBTAddrByte3>125</LastUsedDeviceBTAddrByte3>"
         "<LastUsedDeviceBTAddrByte5>113</LastUsedDeviceBTAddrByte5><LastUsedDeviceBTAddrByte6>19</LastUsedDeviceBTAddrByte6>",
         false},
        {"<LastUsedDeviceBTAddrByte1>0</LastUsedDeviceBTAddrByte1><LastUsedDeviceBTAddrByte2>256</LastUsedDeviceBTAddrByte2>"
         "<LastUsedDeviceBTAddrByte3>0</LastUsedDeviceBTAddrByte3><LastUsedDeviceBTAddrByte4>0</LastUsedDeviceBTAddrByte4>"
         "<LastUsedDeviceBTAddrByte5>0</LastUsedDeviceBTAddrByte5><LastUsedDeviceBTAddrByte6>0</LastUsedDeviceBTAddrByte6>",
         false},
    };
    for (const auto& c : cases) {
        LoadBluetoothSettings(c.body);
        // Filled with nines so that an address the call did not write cannot pass for the expected
        // one.
        BluetoothAddress address{9, 9, 9, 9, 9, 9};
        EXPECT_EQ(Manager().ReadLastUsedDeviceAddress(address), c.found) << c.body;
        // 381 keeps its low 8 bits.
        if (c.found) {
            // Decimal values from the first row: 26 is 0x1A, 381 is 256 + 125 and leaves 0x7D, 218
            // is 0xDA, 113 is 0x71 and 19 is 0x13.
            EXPECT_EQ(address, (BluetoothAddress{0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13}));
        }
    }
}

}  // namespace
}  // namespace phonetest
