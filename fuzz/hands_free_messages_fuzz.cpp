// libFuzzer entry for the hands-free messages between the hardware library and the link:
// the input is the link's phone file, a zero byte, then steps of one operation byte, one
// length byte and that many data bytes. Operations below 27 call the flat Bluetooth
// function of the action 16 + op (those that take data take this step's: a number, a PIN,
// a tone, a mode, an address); 27 to 32 make something happen on the phone (a ring from
// the number in the data, the caller giving up, a hang-up, a phone-book push, a phone
// leaving or entering range) or let the clock run on; 33 and 34 read and set the speaker
// volume; 35 stops Bluetooth and starts it again. Every message the library forwards is
// copied and read whole by a listener.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInputFiles.h"
#include "libs/hwabstraction/BluetoothMessage.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/IBluetoothListener.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/bluetooth/MPCodes.h"
#include "platform/bluetooth/PhoneScript.h"
#include "platform/bluetooth/SimulatedHandsFreeLink.h"
#include "platform/drivers/DeviceInfoDriver.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "platform/time/Clock.h"

namespace {

constexpr uint8_t kHandsFreeActionOps = 27;
constexpr size_t kHandsFreeMaxPhones = 8;
constexpr uint32_t kHandsFreeSettleMs = 8000;  // real time; a link that stays busy longer hangs
constexpr int kHandsFreeClockRounds = 32;
constexpr uint32_t kHandsFreeDeviceType = 2;

// Reads every byte of each message, as a listener that keeps it would.
class HandsFreeListener final : public IBluetoothListener {
public:
    void OnBluetoothMessage(const BluetoothMessage* message) override {
        if (message == nullptr || (message->data == nullptr) != (message->length == 0)) std::abort();
        const BluetoothMessage kept(*message);
        for (uint32_t i = 0; i < kept.length; ++i) sum_ += kept.data[i];
    }

private:
    uint32_t sum_ = 0;
};

void SettleLink(platform::SimulatedHandsFreeLink& link) {
    if (!link.WaitUntilIdle(kHandsFreeSettleMs)) std::abort();
}

// Lets the clock run on while steps are due, a bounded number of times; each time only once
// the link's thread waits on the clock (its wait is relative to the time it starts it).
void RunLinkClock(platform::VirtualClock& clock, platform::SimulatedHandsFreeLink& link, uint64_t stepMs) {
    for (int round = 0; round < kHandsFreeClockRounds && link.HasTimedSteps(); ++round) {
        if (!clock.WaitForWaiters(1, kHandsFreeSettleMs)) std::abort();
        clock.Advance(stepMs);
        SettleLink(link);
    }
}

// The flat function of an action, with the step's data where it takes some.
void CallAction(uint32_t action, const std::vector<uint8_t>& data) {
    std::array<uint8_t, 6> address{};
    std::copy_n(data.begin(), std::min(data.size(), address.size()), address.begin());
    const auto* text = reinterpret_cast<const char*>(data.data());
    const auto length = static_cast<unsigned>(data.size());
    const uint8_t first = data.empty() ? 0 : data[0];
    switch (action) {
        case BT_MP_ACTION_PLACECALL: PlaceCall(text, length); break;
        case BT_MP_ACTION_ENDCALL: EndCall(); break;
        case BT_MP_ACTION_MAKEDTMF: MakeDTMF(static_cast<char>(first)); break;
        case BT_MP_ACTION_ACCEPTCALL: AcceptCall(); break;
        case BT_MP_ACTION_REJECTCALL: RejectCall(); break;
        case BT_MP_ACTION_AUDIOCONNECT: AudioConnect(); break;
        case BT_MP_ACTION_AUDIODISCONNECT: AudioDisconnect(); break;
        case BT_MP_ACTION_CONNECTTOMP: ConnectToMP(address.data()); break;
        case BT_MP_ACTION_DISCONNECTFROMMP: DisconnectFromMP(); break;
        case BT_MP_ACTION_GETTELEINFOS: GetTeleInfo(); break;
        case BT_MP_ACTION_CANCELTELEINFOS: CancelTeleInfo(); break;
        case BT_MP_ACTION_GETPREFERENCE: GetPreference(); break;
        case BT_MP_ACTION_SETMODE: SetMode(first); break;
        case BT_MP_ACTION_CANCELCONNECTION: CancelConnection(); break;
        case BT_MP_ACTION_SETDEVICENAME: SetDeviceName(); break;
        case BT_MP_ACTION_GETDEVICENAMEANDID: GetDeviceNameAndID(); break;
        case BT_MP_ACTION_INPUTPINCODE: InputPIN(text, length); break;
        case BT_MP_ACTION_SEARCHDEVICE: SearchDevice(); break;
        case BT_MP_ACTION_CANCELSEARCH: CancelSearch(); break;
        case BT_MP_ACTION_GETBTVERSION: GetBTVersion(); break;
        case BT_MP_ACTION_RESET: Reset(); break;
        case BT_MP_ACTION_DELLINKKEY: DelLinkKey(address.data()); break;
        default: break;  // no flat function posts it
    }
}

void HappenOnPhone(uint8_t op, const std::vector<uint8_t>& data, const std::vector<platform::SimulatedPhone>& phones,
                   platform::SimulatedHandsFreeLink& link, platform::VirtualClock& clock) {
    const platform::SimulatedPhone* phone = phones.empty() || data.empty() ? nullptr : &phones[data[0] % phones.size()];
    switch (op - kHandsFreeActionOps) {
        case 0: link.Ring(std::string(data.begin(), data.end())); break;
        case 1: link.CallerGivesUp(); break;
        case 2: link.RemoteHangUp(); break;
        case 3:
            if (phone) link.PushVCards(phone->address);
            break;
        case 4:
            if (phone) link.SetPhoneInRange(phone->address, data.size() > 1 && (data[1] & 1));
            break;
        case 5: RunLinkClock(clock, link, data.empty() ? 5000 : data[0] * uint64_t{100}); break;
        case 6: {
            unsigned volume = 0;
            GetOutVolume(&volume);
            break;
        }
        case 7: SetOutVolume(data.empty() ? 0 : data[0]); break;
        case 8:
            StopBluetooth();
            StartBluetooth();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto deviceInfo = [] {
        (void)fuzzinput::DeviceRoot();
        return platform::DeviceInfoSimulator::Install(
            platform::DeviceProfile::Make(kHandsFreeDeviceType, platform::kFeatureBluetooth));
    }();
    (void)deviceInfo;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view script = fuzzinput::TakeZeroSeparated(rest);
    std::vector<platform::SimulatedPhone> phones;
    std::string error;
    if (!platform::ParsePhoneScript(script, phones, error)) phones.clear();
    if (phones.size() > kHandsFreeMaxPhones) phones.resize(kHandsFreeMaxPhones);

    platform::VirtualClock clock;
    platform::SimulatedHandsFreeLink& link = platform::SimulatedHandsFreeLink::Instance();
    link.Reset();
    for (const platform::SimulatedPhone& phone : phones) link.AddPhone(phone);
    HandsFreeListener listener;
    StartBluetooth();
    (void)Connect(&listener);

    const auto* steps = reinterpret_cast<const uint8_t*>(rest.data());
    size_t at = 0;
    while (at + 2 <= rest.size()) {
        const uint8_t op = steps[at];
        const size_t length = std::min<size_t>(steps[at + 1], rest.size() - at - 2);
        // An exactly sized copy, so that a read past the data is seen.
        const std::vector<uint8_t> bytes(steps + at + 2, steps + at + 2 + length);
        at += 2 + length;
        if (op < kHandsFreeActionOps) {
            CallAction(BT_MP_ACTION_NONE + op, bytes);
        } else {
            HappenOnPhone(op, bytes, phones, link, clock);
        }
        SettleLink(link);
    }
    RunLinkClock(clock, link, 5000);
    StopBluetooth();
    (void)Disconnect(&listener);
    FreeDLL();
    link.Reset();
    return 0;
}
