/*
 * Supplies the simulated phones, the hand-made Bluetooth records and the set-up that the phone
 * tests share. SetUp() puts a device with Bluetooth in place, registers the phone module and takes
 * the manager, and only then starts Bluetooth and connects the manager to it. TearDown() stops
 * Bluetooth first and then undoes the rest. The link and the manager instance are shared between
 * tests, so both are reset at each end.
 */
#include "tests/app/phone/PhoneFixture.h"

#include <utility>

#include "app/phone/CZorvatExecSyncCommands.h"
#include "app/phone/PhoneRegistration.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace phonetest {

platform::SimulatedPhone DemoPhone() {
    platform::SimulatedPhone phone;
    phone.name = "Demo Phone";
    phone.address = {kDemoAddress[0], kDemoAddress[1], kDemoAddress[2],
                     kDemoAddress[3], kDemoAddress[4], kDemoAddress[5]};
    phone.pin = "1234";
    return phone;
}

platform::SimulatedPhone NamelessPhone() {
    platform::SimulatedPhone phone;
    phone.address = {kNamelessAddress[0], kNamelessAddress[1], kNamelessAddress[2],
                     kNamelessAddress[3], kNamelessAddress[4], kNamelessAddress[5]};
    phone.pinEntry = platform::PinEntry::OnPhone;
    return phone;
}

// The length is read from the member, since the parameter has already been moved from. This relies
// on bytes_ being declared before length_ in the class.
MessageBuilder::MessageBuilder(uint32_t code, std::vector<uint8_t> bytes, uint32_t action)
    : bytes_(std::move(bytes)), code_(code), action_(action), length_(static_cast<uint32_t>(bytes_.size())) {}

MessageBuilder MessageBuilder::Result(uint32_t action, std::vector<uint8_t> bytes) {
    return MessageBuilder(BT_MP_EVENT_NONE, std::move(bytes), action);
}

MessageBuilder MessageBuilder::Event(uint32_t code, std::vector<uint8_t> bytes) {
    return MessageBuilder(code, std::move(bytes));
}

MessageBuilder& MessageBuilder::StateLength(uint32_t length, bool nullData) {
    length_ = length;
    nullData_ = nullData;
    return *this;
}

// Fields set one by one: the record's own copy would take ownership of the bytes.
const BluetoothMessage* MessageBuilder::Get() {
    message_.code = code_;
    message_.action = action_;
    message_.length = length_;
    // An empty record also gives a null pointer. Otherwise the pointer leads into this builder,
    // which must outlive the use of the record.
    message_.data = nullData_ || bytes_.empty() ? nullptr : bytes_.data();
    return &message_;
}

// "Demo Phone" gives 19 bytes: status, six for the address, the flag, ten for the name from offset
// 8, and the closing zero. The flag is set independently of the name, so the two can disagree.
std::vector<uint8_t> NameAndId(uint8_t status, const BluetoothAddress& address, bool named, const std::string& name) {
    std::vector<uint8_t> record{status};
    record.insert(record.end(), address.begin(), address.end());
    record.push_back(named ? 1 : 0);
    record.insert(record.end(), name.begin(), name.end());
    record.push_back(0);
    return record;
}

void PhoneTest::SetUp() {
    FormatterKitTest::SetUp();
    FreeDLL();
    Link().Reset();
    deviceInfo = platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth));
    CBluetoothManagerImpl::ResetForTesting();
    RegisterPhone();
    // Message boxes are recorded and answered with a probe command. The callback captures this
    // fixture, so TearDown() has to clear the slot before the fixture is destroyed.
    upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) -> CGUICommand* {
        boxes.push_back(request);
        return probe.Make("box");
    });
    manager = CBluetoothManagerImpl::GetInstance();
    ASSERT_TRUE(manager);
    StartBluetooth();
    ASSERT_TRUE(IsBluetoothRunning());
    ASSERT_TRUE(Connect(manager.Get()));
}

void PhoneTest::TearDown() {
    // No message reaches the manager or the handler once they go.
    StopBluetooth();
    // The pointer is null when SetUp() stopped early. The result is ignored because a test may
    // have shut the manager down already.
    if (manager) static_cast<void>(Disconnect(manager.Get()));
    // The fixture's reference goes before the manager is reset, so it does not keep the old object
    // alive.
    manager = nullptr;
    UnregisterPhone();
    upper::messageBoxRequest.Clear();
    CBluetoothManagerImpl::ResetForTesting();
    Link().Reset();
    FreeDLL();
    platform::DeviceInfoSimulator::Uninstall();
    deviceInfo = nullptr;
    FormatterKitTest::TearDown();
}

void PhoneTest::Settle() { ASSERT_TRUE(Link().WaitUntilIdle()); }

int PhoneTest::QueuedExecSync(int action) {
    int count = 0;
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        const auto* sync = dynamic_cast<CZorvatExecSyncCommands*>(command);
        if (sync && sync->GetAction() == action) ++count;
    }
    return count;
}

void PhoneTest::DropQueuedExecSync() {
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        if (dynamic_cast<CZorvatExecSyncCommands*>(command)) Handler().RemoveCommand(command);
    }
}

CGUICommand* PhoneTest::Listen(int kind, const std::string& name) {
    CGUICommand* command = probe.Make(name);
    EXPECT_TRUE(manager->RegisterUpdateCommand(kind, command));
    return command;
}

// The 900 lines take in the highest text number the tests use, 835.
void PhoneTest::LoadPhoneTexts() { LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("text ", 900)); }

void PhoneTest::LoadBluetoothSettings(const std::string& body) {
    SettingsDocumentBodies bodies;
    bodies.user = "<Bluetooth>" + body + "</Bluetooth>\n";
    bodies.language = "<Language>1</Language>\n";
    WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
    // The base path is set before Load(), and the documents lie in the Settings folder beneath it.
    store->SetBasePath(L"\\Qelmo\\");
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
}

}  // namespace phonetest
