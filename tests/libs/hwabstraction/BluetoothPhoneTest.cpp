/*
 * Drives the flat Bluetooth phone functions against a simulated hands-free link and compares the
 * messages that reach a listener with exact expected lists. A test adds simulated phones to the
 * link, starts it, calls functions such as ConnectToMP or PlaceCall, and reads the answers with
 * Take. Actions run later on another thread and timed steps wait on a clock the tests move, so the
 * helpers settle the link before they read or advance. A result carries the number of its action
 * and a status byte first, an event carries its own code. The last test leaves the link aside and
 * checks who owns the bytes of a copied message.
 */
#include "libs/hwabstraction/BluetoothPhone.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "libs/hwabstraction/DeviceInfo.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/bluetooth/PhoneScript.h"
#include "platform/bluetooth/SimulatedHandsFreeLink.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/RecordingBluetoothListener.h"
#include "tests/support/SourceTree.h"

namespace {

using platform::BluetoothAddress;
using platform::SimulatedHandsFreeLink;
using testsupport::BtEvent;
using testsupport::BtMessage;
using testsupport::BtResult;
using testsupport::RecordingBluetoothListener;
using Messages = std::vector<BtMessage>;

// AllActions and the reconnecting listener further down spell out the same six bytes, so a change
// here has to be made there too.
constexpr BluetoothAddress kDemoAddress{0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13};
constexpr BluetoothAddress kNamelessAddress{0x00, 0x0E, 0x07, 0x3C, 0x5A, 0x91};
constexpr BluetoothAddress kAwayAddress{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
constexpr uint32_t kAnswerDelayMs = 3000;
// Expected as the first data byte of a refused action's result; the scripted failure in
// ConnectionAttemptsThatFail uses 5 instead to tell the two apart.
constexpr uint8_t kFailed = SimulatedHandsFreeLink::kStatusFailed;

// Its PIN is typed on this device: a first connection asks with event 147 and waits for InputPIN.
platform::SimulatedPhone DemoPhone() {
    platform::SimulatedPhone phone;
    phone.name = "Demo Phone";
    phone.address = kDemoAddress;
    phone.pin = "1234";
    phone.answerDelayMs = kAnswerDelayMs;
    return phone;
}

// Leaves the name empty, so its records carry the flag 0. The PIN is entered on the phone, which
// answers by itself after kAnswerDelayMs.
platform::SimulatedPhone NamelessPhone() {
    platform::SimulatedPhone phone;
    phone.address = kNamelessAddress;
    phone.pinEntry = platform::PinEntry::OnPhone;
    phone.answerDelayMs = kAnswerDelayMs;
    return phone;
}

// The record of 141 and of the name-and-id result.
std::vector<uint8_t> NameAndId(const BluetoothAddress& address, const std::string& name) {
    // A zero byte, six address bytes, a flag for whether a name follows, the name and a closing
    // zero. "Demo Phone" gives 1 + 6 + 1 + 10 + 1 = 19 bytes, an empty name 9.
    std::vector<uint8_t> record{0};
    record.insert(record.end(), address.begin(), address.end());
    record.push_back(name.empty() ? 0 : 1);
    record.insert(record.end(), name.begin(), name.end());
    record.push_back(0);
    return record;
}

// Takes the characters without a terminating zero, which is how event 133 carries a phone number.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Fixture that gives a test a device with Bluetooth, one recording listener and the helpers that
// keep the test thread in step with the link. The link is a single instance reached through
// Link().
class BluetoothPhoneTest : public DeviceFixture {
protected:
    // The feature has to be in the profile before a test calls StartBluetooth, which does nothing
    // on a device without it.
    BluetoothPhoneTest() { UseProfile(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth)); }
    // Runs before listener_ is destroyed, so the library keeps no pointer to a dead listener. If a
    // test has already removed it, Disconnect merely returns false.
    ~BluetoothPhoneTest() override { Disconnect(&listener_); }

    SimulatedHandsFreeLink& Link() { return SimulatedHandsFreeLink::Instance(); }

    // Phones are mostly added before this call, but the link also takes them while running. A
    // failed assertion here leaves this helper, not the test that called it.
    void Start() {
        StartBluetooth();
        ASSERT_TRUE(IsBluetoothRunning());
        ASSERT_TRUE(Connect(&listener_));
    }

    // Everything posted so far has run and been delivered.
    void Settle() { ASSERT_TRUE(Link().WaitUntilIdle()); }

    // Lets the link's clock run on by `ms`, once its thread waits for it.
    void Advance(uint64_t ms) {
        // Runs the posted actions first, because they are what schedules the timed steps. Moving
        // the clock before that would leave a new step counting from the later time.
        Settle();
        // With no timed step pending, nobody needs to be waiting on the clock, so waiting for a
        // waiter could fail for no reason.
        if (Link().HasTimedSteps()) {
            ASSERT_TRUE(Clock().WaitForWaiters(1));
        }
        // One call covers one stretch of time; tests that expect several chunks or search steps
        // call it once per step, so that the link can schedule the next one in between.
        Clock().Advance(ms);
        Settle();
    }

    // The messages that came since the last call.
    Messages Take() {
        // The listener keeps its whole history, and seen_ marks where the unread part begins.
        // After five messages have been taken, the next call copies from index 5 on.
        Settle();
        Messages all = listener_.Messages();
        Messages fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }

    // Connects the demo phone through its PIN and forgets the messages.
    void ConnectDemoPhone() {
        // Needs the link running, the demo phone added and no link key stored for it: with a key
        // the link skips 147 and the PIN would be refused.
        ConnectToMP(kDemoAddress.data());
        InputPIN("1234", 4);
        // Take sits inside the check, so the five messages count as read. 137 reports the
        // connection; 132 follows it here and also comes at the end of a call.
        EXPECT_EQ(Take(), (Messages{BtResult(24), BtEvent(147), BtResult(34), BtEvent(137), BtEvent(132)}));
    }

    RecordingBluetoothListener listener_;
    // Number of messages already handed out by Take. Direct reads through listener_.Messages(),
    // Count() or WaitFor() ignore it and count from the listener's beginning.
    size_t seen_ = 0;
};

// Pairs a call with its name, so that a failing check inside a loop can say which function caused
// it.
struct NamedAction {
    const char* name;
    std::function<void()> call;
};

// Every action function of the flat interface.
std::vector<NamedAction> AllActions() {
    // Static, because the lambdas use it without capturing it and are called after this function
    // has returned.
    static const uint8_t address[6] = {0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13};
    return {
        {"PlaceCall", [] { PlaceCall("0301234567", 10); }},
        {"EndCall", [] { EndCall(); }},
        {"MakeDTMF", [] { MakeDTMF('5'); }},
        {"AcceptCall", [] { AcceptCall(); }},
        {"RejectCall", [] { RejectCall(); }},
        {"AudioConnect", [] { AudioConnect(); }},
        {"AudioDisconnect", [] { AudioDisconnect(); }},
        {"ConnectToMP", [] { ConnectToMP(address); }},
        {"DisconnectFromMP", [] { DisconnectFromMP(); }},
        {"GetTeleInfo", [] { GetTeleInfo(); }},
        {"CancelTeleInfo", [] { CancelTeleInfo(); }},
        {"GetPreference", [] { GetPreference(); }},
        {"SetMode", [] { SetMode(1); }},
        {"CancelConnection", [] { CancelConnection(); }},
        {"SetDeviceName", [] { SetDeviceName(); }},
        {"GetDeviceNameAndID", [] { GetDeviceNameAndID(); }},
        {"InputPIN", [] { InputPIN("1234", 4); }},
        {"SearchDevice", [] { SearchDevice(); }},
        {"CancelSearch", [] { CancelSearch(); }},
        {"GetBTVersion", [] { GetBTVersion(); }},
        {"Reset", [] { Reset(); }},
        {"DelLinkKey", [] { DelLinkKey(address); }},
        {"GetOutVolume", [] {
             unsigned volume = 1;
             GetOutVolume(&volume);
         }},
        {"SetOutVolume", [] { SetOutVolume(5); }},
    };
}

TEST_F(BluetoothPhoneTest, NothingHappensWhileNotRunning) {
    Link().AddPhone(DemoPhone());
    EXPECT_TRUE(HasBluetooth());
    EXPECT_FALSE(IsBluetoothRunning());
    EXPECT_TRUE(Connect(&listener_));
    // Guards the table itself: a function added to or dropped from AllActions must change this
    // number too.
    EXPECT_EQ(AllActions().size(), 24u);
    // The log is checked after each call, so the first action that slips through to a stopped link
    // is named.
    for (const NamedAction& action : AllActions()) {
        action.call();
        EXPECT_TRUE(Link().ActionLog().empty()) << action.name;
    }
    // Starts at 1 to show that the stopped call leaves the caller's variable alone instead of
    // writing some default.
    unsigned volume = 1;
    GetOutVolume(&volume);
    EXPECT_EQ(volume, 1u);
    EXPECT_EQ(listener_.Count(), 0u);

    // The volume set while stopped was ignored: the link still has its start volume.
    StartBluetooth();
    GetOutVolume(&volume);
    EXPECT_EQ(volume, SimulatedHandsFreeLink::kStartVolume);
    // Removing a listener succeeds once; the second attempt finds nothing registered and returns
    // false.
    EXPECT_TRUE(Disconnect(&listener_));
    EXPECT_FALSE(Disconnect(&listener_));
}

TEST_F(BluetoothPhoneTest, StartsOnceAndStopsForGood) {
    StartBluetooth();
    // The second start finds the link running and changes nothing, which is why the handler start
    // count stays at 1.
    StartBluetooth();
    EXPECT_TRUE(IsBluetoothRunning());
    EXPECT_EQ(Link().HandlerStarts(), 1);
    EXPECT_TRUE(Link().VolumeOpen());
    ASSERT_TRUE(Connect(&listener_));

    // Mid-transfer: two chunks came, the rest never does.
    platform::SimulatedPhone phone = DemoPhone();
    // Long enough that two transfer steps cannot finish it, so the stop falls into an unfinished
    // transfer.
    phone.vCards = {std::string(1000, 'v')};
    Link().AddPhone(phone);
    Link().PushVCards(kDemoAddress);
    Advance(SimulatedHandsFreeLink::kTransferStepMs);
    Advance(SimulatedHandsFreeLink::kTransferStepMs);
    EXPECT_EQ(Take().size(), 2u);
    StopBluetooth();
    EXPECT_FALSE(IsBluetoothRunning());
    EXPECT_FALSE(Link().HandlerRunning());
    EXPECT_FALSE(Link().VolumeOpen());
    // Moved directly rather than through the helper: the handler has stopped, and a minute of
    // clock time must not bring further chunks. The GetPreference after it is ignored as well.
    Clock().Advance(60000);
    GetPreference();
    EXPECT_TRUE(Take().empty());

    // The listener was never removed, so it hears the restarted link without a new Connect.
    StartBluetooth();
    EXPECT_TRUE(IsBluetoothRunning());
    EXPECT_EQ(Link().HandlerStarts(), 2);
    GetPreference();
    // WaitFor counts from the listener's beginning: the two chunks before the stop plus this one
    // result make 3.
    ASSERT_TRUE(listener_.WaitFor(3));
    EXPECT_EQ(Take(), (Messages{BtResult(29, {0, 1, 0, 1, 1})}));

    // FreeDLL stops it as well.
    FreeDLL();
    EXPECT_FALSE(Link().HandlerRunning());
    EXPECT_FALSE(IsBluetoothRunning());
}

TEST_F(BluetoothPhoneTest, DeviceWithoutBluetoothNeverStarts) {
    // Replaces the profile set by the fixture's constructor with one that lacks the Bluetooth
    // feature.
    UseProfile(platform::DeviceProfile::Make(2, platform::kFeatureTmc));
    EXPECT_FALSE(HasBluetooth());
    StartBluetooth();
    EXPECT_FALSE(IsBluetoothRunning());
    EXPECT_EQ(Link().HandlerStarts(), 0);
}

TEST_F(BluetoothPhoneTest, PreferenceAndMode) {
    StartBluetooth();
    // Posted before a listener is connected. Its result is delivered to nobody and is not kept for
    // the one that connects afterwards.
    GetPreference();
    Settle();
    ASSERT_TRUE(Connect(&listener_));
    EXPECT_TRUE(Take().empty());

    // The data of result 29 starts with status, ready flag and mode. SetMode(2) turns {0, 1, 0, 1,
    // 1} into {0, 1, 2, 1, 1}; SetMode(7) is refused and the mode stays 2.
    GetPreference();
    SetMode(2);
    GetPreference();
    SetMode(7);
    GetPreference();
    // SetReady acts on the link directly, not through the action queue. Without settling first, a
    // GetPreference posted earlier could already report the link as not ready.
    Settle();
    Link().SetReady(false);
    GetPreference();
    ASSERT_TRUE(listener_.WaitFor(6));
    const Messages messages = Take();
    EXPECT_EQ(messages, (Messages{BtResult(29, {0, 1, 0, 1, 1}), BtResult(30), BtResult(29, {0, 1, 2, 1, 1}),
                                  BtResult(30, {kFailed}), BtResult(29, {0, 1, 2, 1, 1}),
                                  BtResult(29, {0, 0, 2, 1, 1})}));
    // Looks at the raw fields behind BtResult: a result has code 128, names its action separately,
    // and its length is the number of data bytes.
    const auto first = listener_.Copies().front();
    EXPECT_EQ(first.code, 128u);
    EXPECT_EQ(first.action, 29u);
    EXPECT_EQ(first.length, 5u);
}

TEST_F(BluetoothPhoneTest, ListenersHearEveryMessageInOneOrder) {
    Start();
    RecordingBluetoothListener second;
    ASSERT_TRUE(Connect(&second));
    // The callbacks append on the link's side while the test thread goes on, hence the mutex. The
    // test reads the list after Settle, when nothing is being delivered.
    std::vector<int> order;
    std::mutex orderMutex;
    listener_.action = [&](const BluetoothMessage&) {
        std::lock_guard lock(orderMutex);
        order.push_back(1);
    };
    second.action = [&](const BluetoothMessage&) {
        std::lock_guard lock(orderMutex);
        order.push_back(2);
    };
    GetPreference();
    GetBTVersion();
    SetDeviceName();
    Settle();
    EXPECT_EQ(listener_.Messages(),
              (Messages{BtResult(29, {0, 1, 0, 1, 1}), BtResult(37, {0, SimulatedHandsFreeLink::kVersionMajor,
                                                                     SimulatedHandsFreeLink::kVersionMinor}),
                        BtResult(32)}));
    EXPECT_EQ(second.Messages(), listener_.Messages());
    // Both listeners get a message before the next one goes out, in the order in which they
    // connected: three messages give three pairs of 1, 2.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(Link().DeviceName(), "qelmo");

    // Removing the last listener stops the forwarding; the next one hears only what follows.
    EXPECT_TRUE(Disconnect(&second));
    EXPECT_TRUE(Disconnect(&listener_));
    GetPreference();
    Settle();
    ASSERT_TRUE(Connect(&listener_));
    GetBTVersion();
    // The listener's action still refers to locals of this test, so the last message has to be
    // delivered before they go out of scope.
    Settle();
    // Three messages from before plus the version result. The GetPreference posted while nobody
    // was connected is in neither count.
    EXPECT_EQ(listener_.Count(), 4u);
    EXPECT_EQ(second.Count(), 3u);
}

TEST_F(BluetoothPhoneTest, SearchReportsEachPhoneInRange) {
    Link().AddPhone(DemoPhone());
    platform::SimulatedPhone away = DemoPhone();
    away.address = kAwayAddress;
    away.inRange = false;
    Link().AddPhone(away);
    Link().AddPhone(NamelessPhone());
    Start();
    SearchDevice();
    EXPECT_EQ(Take(), (Messages{BtResult(35)}));
    // Three steps are enough for the two phones in range and the closing event 142. The phone out
    // of range shares the demo phone's name, but its address never appears.
    for (int i = 0; i < 3; ++i) Advance(SimulatedHandsFreeLink::kSearchStepMs);
    EXPECT_EQ(Take(), (Messages{BtEvent(141, NameAndId(kDemoAddress, "Demo Phone")),
                                BtEvent(141, NameAndId(kNamelessAddress, "")), BtEvent(142)}));

    // Cancelled after the first phone: no second one.
    SearchDevice();
    Advance(SimulatedHandsFreeLink::kSearchStepMs);
    // Cancelling is answered by 36 and still closes the search with 142. The ten further steps
    // would reveal a phone reported after the end.
    CancelSearch();
    Advance(10 * SimulatedHandsFreeLink::kSearchStepMs);
    EXPECT_EQ(Take(), (Messages{BtResult(35), BtEvent(141, NameAndId(kDemoAddress, "Demo Phone")), BtResult(36),
                                BtEvent(142)}));
    // The search is already over, so this is refused and no second 142 is sent.
    CancelSearch();
    EXPECT_EQ(Take(), (Messages{BtResult(36, {kFailed})}));
}

TEST_F(BluetoothPhoneTest, PairingWithThePinOnTheDevice) {
    Link().AddPhone(DemoPhone());
    Start();
    // No phone has been connected yet, so there is no name or address to give.
    GetDeviceNameAndID();
    EXPECT_EQ(Take(), (Messages{BtResult(33, {kFailed})}));

    ConnectDemoPhone();
    EXPECT_TRUE(Link().HasLinkKey(kDemoAddress));
    GetDeviceNameAndID();
    EXPECT_EQ(Take(), (Messages{BtResult(33, NameAndId(kDemoAddress, "Demo Phone"))}));

    // Paired: no PIN the second time.
    DisconnectFromMP();
    ConnectToMP(kDemoAddress.data());
    EXPECT_EQ(Take(), (Messages{BtResult(25), BtEvent(136), BtResult(24), BtEvent(137), BtEvent(132)}));

    // Deleting every key brings the PIN back; a wrong PIN is refused and pairs nothing.
    DisconnectFromMP();
    const uint8_t everyKey[6] = {};
    DelLinkKey(everyKey);
    ConnectToMP(kDemoAddress.data());
    // The entry itself is accepted, result 34 without a failure status; the refusal comes
    // afterwards as event 138.
    InputPIN("0000", 4);
    EXPECT_EQ(Take(), (Messages{BtResult(25), BtEvent(136), BtResult(40), BtResult(24), BtEvent(147), BtResult(34),
                                BtEvent(138)}));
    EXPECT_FALSE(Link().HasLinkKey(kDemoAddress));
    // The wrong PIN ended the attempt. Even the right one is refused now, because nothing is
    // waiting for a PIN.
    InputPIN("1234", 4);
    EXPECT_EQ(Take(), (Messages{BtResult(34, {kFailed})}));
}

TEST_F(BluetoothPhoneTest, PairingWithThePinOnThePhone) {
    Link().AddPhone(NamelessPhone());
    Start();
    ConnectToMP(kNamelessAddress.data());
    // Event 146 instead of 147 says that the PIN belongs on the phone, so the InputPIN that
    // follows fails without ending the attempt.
    EXPECT_EQ(Take(), (Messages{BtResult(24), BtEvent(146)}));
    InputPIN("1234", 4);
    EXPECT_EQ(Take(), (Messages{BtResult(34, {kFailed})}));
    Advance(kAnswerDelayMs);
    EXPECT_EQ(Take(), (Messages{BtEvent(137), BtEvent(132)}));
    EXPECT_TRUE(Link().HasLinkKey(kNamelessAddress));
    GetDeviceNameAndID();
    EXPECT_EQ(Take(), (Messages{BtResult(33, NameAndId(kNamelessAddress, ""))}));
}

TEST_F(BluetoothPhoneTest, ConnectionAttemptsThatFail) {
    platform::SimulatedPhone away = DemoPhone();
    away.address = kAwayAddress;
    away.inRange = false;
    Link().AddPhone(away);
    Link().AddPhone(DemoPhone());
    Start();

    // Unknown address; null posts nothing.
    const uint8_t unknown[6] = {9, 9, 9, 9, 9, 9};
    ConnectToMP(unknown);
    ConnectToMP(nullptr);
    EXPECT_EQ(Take(), (Messages{BtResult(24, {kFailed})}));
    // Confirms that the null address never became an action: the log holds just the attempt with
    // the unknown address.
    EXPECT_EQ(Link().ActionLog().size(), 1u);

    // Out of range: accepted, refused after the page timeout.
    ConnectToMP(kAwayAddress.data());
    EXPECT_EQ(Take(), (Messages{BtResult(24)}));
    Advance(SimulatedHandsFreeLink::kPageTimeoutMs);
    EXPECT_EQ(Take(), (Messages{BtEvent(138)}));

    // A pending attempt is cancelled; nothing pending is an error.
    ConnectToMP(kDemoAddress.data());
    // Ends the attempt that waits for its PIN: 31 answers the cancel and 138 reports the failed
    // connection. The second cancel finds nothing pending.
    CancelConnection();
    CancelConnection();
    EXPECT_EQ(Take(), (Messages{BtResult(24), BtEvent(147), BtResult(31), BtEvent(138), BtResult(31, {kFailed})}));

    // A scripted failure gives its status once and has no effect.
    Link().FailNext(24, 5);
    ConnectToMP(kDemoAddress.data());
    EXPECT_EQ(Take(), (Messages{BtResult(24, {5})}));
    ConnectToMP(kDemoAddress.data());
    EXPECT_EQ(Take(), (Messages{BtResult(24), BtEvent(147)}));
}

TEST_F(BluetoothPhoneTest, OutgoingCall) {
    Link().AddPhone(DemoPhone());
    Start();
    ConnectDemoPhone();
    // The link reports event 144 with 2 while an outgoing call is being set up, with 1 while a
    // call rings, and with 0 once that phase is over. Event 133 carries the number.
    PlaceCall("+4930555011", 11);
    EXPECT_EQ(Take(), (Messages{BtResult(17), BtEvent(144, {2}), BtEvent(133, Bytes("+4930555011"))}));
    Advance(kAnswerDelayMs);
    // Answering gives 131 for the call, 139 for its audio and 144 back to 0. Ending a call with
    // audio here gives the counterparts 132 and 140.
    EXPECT_EQ(Take(), (Messages{BtEvent(131), BtEvent(139), BtEvent(144, {0})}));
    MakeDTMF('5');
    MakeDTMF('#');
    EndCall();
    EXPECT_EQ(Take(), (Messages{BtResult(19), BtResult(19), BtResult(18), BtEvent(132), BtEvent(140)}));
    EXPECT_EQ(Link().Tones(), "5#");
    EXPECT_EQ(Link().Dialled(), (std::vector<std::string>{"+4930555011"}));

    // The other party hangs up; audio moved to the phone first: no 140.
    PlaceCall("0301234567", 10);
    Advance(kAnswerDelayMs);
    AudioDisconnect();
    // Discards the messages of dialling, answering and moving the audio, so the next check sees
    // the hang-up alone.
    Take();
    Link().RemoteHangUp();
    EXPECT_EQ(Take(), (Messages{BtEvent(132)}));
    EndCall();
    EXPECT_EQ(Take(), (Messages{BtResult(18, {kFailed})}));
}

TEST_F(BluetoothPhoneTest, IncomingCalls) {
    Link().AddPhone(DemoPhone());
    Start();
    ConnectDemoPhone();
    // What an incoming call sends before anyone reacts; the three scenarios below begin with it.
    const Messages ring{BtEvent(144, {1}), BtEvent(130), BtEvent(133, Bytes("0301234567"))};

    Link().Ring("0301234567");
    EXPECT_EQ(Take(), ring);
    AcceptCall();
    EXPECT_EQ(Take(), (Messages{BtResult(20), BtEvent(131), BtEvent(139), BtEvent(144, {0})}));
    EndCall();
    EXPECT_EQ(Take(), (Messages{BtResult(18), BtEvent(132), BtEvent(140)}));

    Link().Ring("0301234567");
    // Rejecting clears the ringing state without 131 or 139, since the call was never active. When
    // the caller gives up, the same 144 comes without a result.
    RejectCall();
    Messages expected = ring;
    expected.push_back(BtResult(21));
    expected.push_back(BtEvent(144, {0}));
    EXPECT_EQ(Take(), expected);

    Link().Ring("0301234567");
    Link().CallerGivesUp();
    expected = ring;
    expected.push_back(BtEvent(144, {0}));
    EXPECT_EQ(Take(), expected);
    // The ringing call is gone, so both answers are refused and no event follows.
    AcceptCall();
    RejectCall();
    EXPECT_EQ(Take(), (Messages{BtResult(20, {kFailed}), BtResult(21, {kFailed})}));
}

TEST_F(BluetoothPhoneTest, BadDialStringsPinsAndTonesAreRefused) {
    Link().AddPhone(DemoPhone());
    Start();
    ConnectDemoPhone();
    // Characters outside the dial set, an empty number, and lengths over 32. The last entry has a
    // zero byte inside its 8 characters; its literal is split because "\0234" would be read as one
    // octal escape and a 4.
    const std::vector<std::string> numbers{"030;ATH\r", "abc", "", std::string(40, '1'), std::string(33, '1'),
                                           std::string("0301\0" "234", 8)};
    for (const std::string& number : numbers) {
        // The length is passed explicitly, so the zero byte counts as a character of the number
        // and does not end it early.
        PlaceCall(number.data(), static_cast<unsigned>(number.size()));
        EXPECT_EQ(Take(), (Messages{BtResult(17, {kFailed})})) << number;
    }
    // A null pointer posts nothing, so there is not even a failure result, unlike the refused
    // strings above.
    PlaceCall(nullptr, 5);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Link().Dialled().empty());

    // 32 characters of every allowed kind are a number; a tone outside the set is not.
    const std::string longest = "+0123456789*#pw+0123456789*#pw00";
    ASSERT_EQ(longest.size(), 32u);
    PlaceCall(longest.data(), 32);
    Advance(kAnswerDelayMs);
    MakeDTMF('x');
    MakeDTMF('D');
    Messages messages = Take();
    // Six messages from dialling and answering (17, 144, 133, 131, 139, 144), then the two tone
    // results at indexes 6 and 7.
    ASSERT_EQ(messages.size(), 8u);
    EXPECT_EQ(messages[0], BtResult(17));
    EXPECT_EQ(messages[6], BtResult(19, {kFailed}));
    EXPECT_EQ(messages[7], BtResult(19));
    EXPECT_EQ(Link().Tones(), "D");
    // Ends the call and drops its messages, so that the pairing check below starts with the
    // disconnection.
    EndCall();
    Take();

    // A 17-byte PIN is refused and leaves the attempt waiting for a good one.
    DisconnectFromMP();
    const uint8_t everyKey[6] = {};
    DelLinkKey(everyKey);
    ConnectToMP(kDemoAddress.data());
    InputPIN("12345678901234567", 17);
    // Adds no message to the expected list: a null PIN posts nothing, while the 17-byte one before
    // it is answered with a failure.
    InputPIN(nullptr, 4);
    InputPIN("1234", 4);
    EXPECT_EQ(Take(), (Messages{BtResult(25), BtEvent(136), BtResult(40), BtResult(24), BtEvent(147),
                                BtResult(34, {kFailed}), BtResult(34), BtEvent(137), BtEvent(132)}));
}

TEST_F(BluetoothPhoneTest, PhoneBookTransfer) {
    platform::SimulatedPhone phone = DemoPhone();
    std::string card = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:";
    // Pads the card to a known size: the opening lines take 28 characters and the closing part 11,
    // so 1195 fillers bring it to 1234.
    card += std::string(1234 - card.size() - 11, 'n');
    card += "\r\nEND:VCARD";
    ASSERT_EQ(card.size(), 1234u);
    phone.vCards = {card};
    // 1234 bytes in pieces of 200 make six full chunks and one of 34, hence seven transfer steps.
    phone.chunkSize = 200;
    Link().AddPhone(phone);
    Start();
    GetTeleInfo();
    EXPECT_EQ(Take(), (Messages{BtResult(26, {kFailed})}));  // no phone known yet

    // The phone of the last connection, no longer connected.
    ConnectDemoPhone();
    DisconnectFromMP();
    Take();
    GetTeleInfo();
    for (int i = 0; i < 7; ++i) Advance(SimulatedHandsFreeLink::kTransferStepMs);
    Messages messages = Take();
    // Result 26, seven chunks with code 134 and the closing 135, which comes in the same step as
    // the last chunk.
    ASSERT_EQ(messages.size(), 9u);
    EXPECT_EQ(messages.front(), BtResult(26));
    EXPECT_EQ(messages.back(), BtEvent(135));
    // Joining the chunks and comparing with the card shows that no byte is lost, repeated or out
    // of order.
    std::string joined;
    for (size_t i = 1; i < 8; ++i) {
        EXPECT_EQ(messages[i].code, 134u);
        joined.append(messages[i].data.begin(), messages[i].data.end());
    }
    EXPECT_EQ(joined, card);

    // Cancelled after the second chunk.
    GetTeleInfo();
    Advance(SimulatedHandsFreeLink::kTransferStepMs);
    Advance(SimulatedHandsFreeLink::kTransferStepMs);
    CancelTeleInfo();
    Advance(20 * SimulatedHandsFreeLink::kTransferStepMs);
    messages = Take();
    // Result 26, two chunks and result 27. A cancelled transfer sends no 135, however far the
    // clock runs on.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[3], BtResult(27));
    CancelTeleInfo();
    EXPECT_EQ(Take(), (Messages{BtResult(27, {kFailed})}));

    // A push comes unasked, connected or not.
    Link().PushVCards(kDemoAddress);
    for (int i = 0; i < 7; ++i) Advance(SimulatedHandsFreeLink::kTransferStepMs);
    messages = Take();
    // One message fewer than a requested transfer, because a push answers no action and so has no
    // result 26.
    ASSERT_EQ(messages.size(), 8u);
    EXPECT_EQ(messages.front().code, 134u);
    EXPECT_EQ(messages.back(), BtEvent(135));
}

TEST_F(BluetoothPhoneTest, SpeakerVolume) {
    Start();
    unsigned volume = 0;
    GetOutVolume(&volume);
    EXPECT_EQ(volume, SimulatedHandsFreeLink::kStartVolume);
    // A null pointer is tolerated and changes nothing; the following calls work as usual.
    GetOutVolume(nullptr);
    SetOutVolume(15);
    GetOutVolume(&volume);
    EXPECT_EQ(volume, 15u);
    // The call volume control's steps: level x 15 / 10 for levels 1 to 10.
    for (unsigned level = 1; level <= 10; ++level) {
        // Integer division, so level 1 gives 1, level 3 gives 4 and level 10 gives 15. The volume
        // calls take effect at once and need no Settle.
        SetOutVolume(level * 15 / 10);
        GetOutVolume(&volume);
        EXPECT_EQ(volume, level * 15 / 10);
    }
    // The loop ended at 15, and after these two out-of-range values the volume still reads 15.
    SetOutVolume(0);
    SetOutVolume(16);
    GetOutVolume(&volume);
    EXPECT_EQ(volume, 15u);
}

TEST_F(BluetoothPhoneTest, ListenerMayPostActionsFromItsCall) {
    Link().AddPhone(DemoPhone());
    Start();
    ConnectDemoPhone();
    // The reconnection after a phone-book transfer: reset and connect from inside the call.
    listener_.action = [](const BluetoothMessage& message) {
        // Without this check the messages caused by the reset and the new connection would trigger
        // another reset, and so on without end.
        if (message.code != 135) return;
        Reset();
        const uint8_t address[6] = {0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13};
        ConnectToMP(address);
    };
    Link().PushVCards(kDemoAddress);
    Advance(SimulatedHandsFreeLink::kTransferStepMs);
    // This phone has no cards, so the push consists of 135 alone. The reconnection asks for no
    // PIN: Reset drops the connection with 136 but keeps the link key.
    EXPECT_EQ(Take(), (Messages{BtEvent(135), BtResult(39), BtEvent(136), BtResult(24), BtEvent(137), BtEvent(132)}));
    EXPECT_TRUE(Link().HasLinkKey(kDemoAddress));
}

TEST_F(BluetoothPhoneTest, StopFromInsideTheCallEndsTheMessages) {
    Start();
    // Stopping from the link's own callback must not wait for that callback to finish, or it would
    // wait for itself.
    listener_.action = [](const BluetoothMessage&) { StopBluetooth(); };
    GetPreference();
    GetBTVersion();
    ASSERT_TRUE(listener_.WaitFor(1));
    EXPECT_FALSE(IsBluetoothRunning());
    GetPreference();
    StartBluetooth();
    // Cleared before the next action is posted; otherwise its result would stop the link again.
    listener_.action = nullptr;
    GetBTVersion();
    ASSERT_TRUE(listener_.WaitFor(2));
    const Messages messages = listener_.Messages();
    EXPECT_EQ(messages.front(), BtResult(29, {0, 1, 0, 1, 1}));
    EXPECT_EQ(messages.back().action, 37u);
    // The first version request was still queued at the stop and is not made up for after the
    // restart. The 37 here answers the second one.
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(BluetoothPhoneTest, StopFromAListenerWhileAnotherThreadStopsReturnsAtOnce) {
    using namespace std::chrono_literals;
    Start();
    // The order is forced in three steps: the listener reports that it is inside its call, the
    // test lets it go on once the other thread is stopping, and the listener reports that its own
    // stop has returned.
    std::promise<void> entered;
    std::promise<void> proceed;
    std::promise<void> listenerStopped;
    std::shared_future<void> mayProceed = proceed.get_future().share();
    std::atomic<bool> first{true};
    listener_.action = [&](const BluetoothMessage&) {
        // Lets the first message alone through. A second pass would set the same promises again,
        // which throws.
        if (!first.exchange(false)) return;
        entered.set_value();
        // Bounded waits turn a missed signal into a failed test instead of one that hangs.
        if (mayProceed.wait_for(10s) != std::future_status::ready) return;
        StopBluetooth();
        listenerStopped.set_value();
    };
    GetPreference();
    ASSERT_EQ(entered.get_future().wait_for(10s), std::future_status::ready);
    std::thread stopper([] { StopBluetooth(); });
    // The stopper is inside the stop once the link no longer counts as running; the stop
    // then waits for the listener's thread.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (IsBluetoothRunning() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    proceed.set_value();
    // Without the fix both stops wait for each other: the test ends here (the stopper
    // thread cannot be joined).
    ASSERT_EQ(listenerStopped.get_future().wait_for(10s), std::future_status::ready);
    // After the join the other stop has finished too, so the state checked below is final.
    stopper.join();
    listener_.action = nullptr;
    EXPECT_FALSE(IsBluetoothRunning());
    EXPECT_FALSE(Link().HandlerRunning());
    EXPECT_FALSE(Link().VolumeOpen());
    EXPECT_EQ(listener_.Messages(), (Messages{BtResult(29, {0, 1, 0, 1, 1})}));

    // Stopped for good: a new start works as before.
    StartBluetooth();
    GetBTVersion();
    ASSERT_TRUE(listener_.WaitFor(2));
    EXPECT_EQ(listener_.Messages().back().action, 37u);
}

TEST_F(BluetoothPhoneTest, ListenerMayFreeTheLibrary) {
    Start();
    listener_.action = [](const BluetoothMessage&) { FreeDLL(); };
    GetPreference();
    GetBTVersion();
    ASSERT_TRUE(listener_.WaitFor(1));
    // The library was freed inside the first message, so the queued version request must stay
    // undelivered even after everything has settled.
    Settle();
    EXPECT_EQ(listener_.Messages(), (Messages{BtResult(29, {0, 1, 0, 1, 1})}));
    EXPECT_FALSE(Link().HandlerRunning());
    EXPECT_FALSE(IsBluetoothRunning());
    listener_.action = nullptr;
}

TEST_F(BluetoothPhoneTest, ShippedDemoPhoneRingsTwoMinutesAfterConnecting) {
    std::vector<platform::SimulatedPhone> phones;
    std::string error;
    // ConnectDemoPhone works with the shipped script only while that script keeps the demo phone's
    // address and the PIN 1234.
    ASSERT_TRUE(platform::LoadPhoneScript(testsupport::SourceFile("data/device/phone.ini"), phones, error)) << error;
    for (const auto& phone : phones) Link().AddPhone(phone);
    Start();
    ConnectDemoPhone();
    // 119999 + 1 ms is exactly two minutes: nothing may come one millisecond early, and the ring
    // is due on the last one. Connecting itself uses up no clock time.
    Advance(119999);
    EXPECT_TRUE(Take().empty());
    Advance(1);
    EXPECT_EQ(Take(), (Messages{BtEvent(144, {1}), BtEvent(130), BtEvent(133, Bytes("0301234567"))}));
    AcceptCall();
    Advance(1000);
    EndCall();
    EXPECT_EQ(Take(), (Messages{BtResult(20), BtEvent(131), BtEvent(139), BtEvent(144, {0}), BtResult(18),
                                BtEvent(132), BtEvent(140)}));
}

TEST(BluetoothMessageTest, CopiesOwnTheirData) {
    uint8_t bytes[3] = {1, 2, 3};
    // Built from a pointer, the message merely refers to the caller's bytes. Copying it makes an
    // owned duplicate, as the changed first byte shows: the copy still holds 1.
    BluetoothMessage view(128, bytes, 3, 29);
    EXPECT_EQ(view.ownsData, 0);
    BluetoothMessage copy(view);
    bytes[0] = 9;
    ASSERT_NE(copy.data, nullptr);
    EXPECT_NE(copy.data, view.data);
    EXPECT_EQ(copy.ownsData, 1);
    EXPECT_EQ((std::vector<uint8_t>(copy.data, copy.data + copy.length)), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(copy.action, 29u);

    // With length 0 the pointer passed in is not kept, so data is null.
    BluetoothMessage empty(132, bytes, 0, 0);
    EXPECT_EQ(empty.data, nullptr);
    // Assigning over a message that owns data must give that data up and take over the empty
    // state, ownership flag included.
    copy = empty;
    EXPECT_EQ(copy.data, nullptr);
    EXPECT_EQ(copy.ownsData, 0);
    EXPECT_EQ(copy.code, 132u);
    // Copied after bytes[0] became 9. Assigning a message to itself must not release the data it
    // is about to copy.
    BluetoothMessage again(view);
    again = again;
    EXPECT_EQ(again.data[0], 9);
}

}  // namespace
