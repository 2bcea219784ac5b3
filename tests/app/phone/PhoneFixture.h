#pragma once
// The phone's tests: the formatter kit (GUI root, command handler and pump, filler
// registry, settings store, "ERROR: " capture) with the real Bluetooth manager as the
// program's access, over the simulated hands-free link on a virtual clock, on a device
// with a Bluetooth module and Bluetooth started.
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "app/phone/CBluetoothManagerImpl.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "libs/hwabstraction/BluetoothMessage.h"
#include "platform/bluetooth/SimulatedHandsFreeLink.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "platform/time/Clock.h"
#include "tests/support/formatters/FormatterKit.h"

namespace phonetest {

constexpr BluetoothAddress kDemoAddress{0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13};
constexpr BluetoothAddress kNamelessAddress{0x00, 0x0E, 0x07, 0x3C, 0x5A, 0x91};

platform::SimulatedPhone DemoPhone();
platform::SimulatedPhone NamelessPhone();

// A record as the link hands it: it does not own its bytes, which live in the builder.
class MessageBuilder {
public:
    MessageBuilder(uint32_t code, std::vector<uint8_t> bytes, uint32_t action = 0);
    MessageBuilder(const MessageBuilder& other)
        : bytes_(other.bytes_), code_(other.code_), action_(other.action_), length_(other.length_),
          nullData_(other.nullData_) {}
    MessageBuilder& operator=(const MessageBuilder&) = delete;
    // A result (code 128) of the action.
    static MessageBuilder Result(uint32_t action, std::vector<uint8_t> bytes = {0});
    static MessageBuilder Event(uint32_t code, std::vector<uint8_t> bytes = {});
    // A stated length over bytes that are not there (or none at all).
    MessageBuilder& StateLength(uint32_t length, bool nullData = false);
    const BluetoothMessage* Get();

private:
    std::vector<uint8_t> bytes_;
    uint32_t code_;
    uint32_t action_;
    uint32_t length_;
    bool nullData_ = false;
    BluetoothMessage message_;
};

// Status, address, name flag and the zero-terminated name.
std::vector<uint8_t> NameAndId(uint8_t status, const BluetoothAddress& address, bool named, const std::string& name);

class PhoneTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CBluetoothManagerImpl& Manager() { return *manager; }
    platform::SimulatedHandsFreeLink& Link() { return platform::SimulatedHandsFreeLink::Instance(); }
    // The link's thread has run everything posted.
    void Settle();
    void Feed(MessageBuilder message) { manager->OnBluetoothMessage(message.Get()); }
    // The waiting commands that run the manager operation of that action.
    int QueuedExecSync(int action);
    // Takes the queued operations off the handler, where a test must not wait for them.
    void DropQueuedExecSync();
    // A probe command registered with the manager for the kind.
    CGUICommand* Listen(int kind, const std::string& name);
    // Texts 803, 113 and 835 of a loaded language.
    void LoadPhoneTexts();
    // The user settings with the body inside <Bluetooth>, loaded into the store.
    void LoadBluetoothSettings(const std::string& body);
    std::wstring UserSettingsPath() const { return L"\\Qelmo\\Settings\\UserSettings.xml"; }

    // Starts the operation on a thread of its own (the GUI thread waiting) and returns
    // once it waits on the clock.
    template <class Operation>
    std::future<bool> StartWaiting(Operation operation) {
        std::future<bool> result = std::async(std::launch::async, operation);
        EXPECT_TRUE(clock.WaitForWaiters(1));
        return result;
    }

    platform::VirtualClock clock;
    std::shared_ptr<platform::DeviceInfoSimulator> deviceInfo;
    CountedPtr<CBluetoothManagerImpl> manager;
    std::vector<upper::MessageBoxRequest> boxes;
};

}  // namespace phonetest
