/*
 * Sets up and removes the surroundings of the device command tests: fakes behind the component and
 * audio overrides, simulators behind the hardware library. Between runs the helpers exchange
 * settings, device type or components, and RunToEnd takes a command through the handler.
 */
#include "tests/app/formatters/device/DeviceTestKit.h"

#include "libs/hwabstraction/LibraryLifetime.h"

namespace devicekit {

void DeviceCommandsTest::SetUp() {
    FormatterKitTest::SetUp();
    FreeDLL();
    deviceInfo = platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(1, 0));
    backlight = platform::BacklightSimulator::Install();
    OverrideDeviceAudioForTesting(&audio);
    UseComponents(true, true, true, true);
}

void DeviceCommandsTest::TearDown() {
    // The overrides go first, since they refer to fakes and to an audio object that belong to the
    // fixture and end with it.
    OverrideDeviceComponentsForTesting(std::nullopt);
    OverrideDeviceAudioForTesting(nullptr);
    FreeDLL();
    platform::BacklightSimulator::Uninstall();
    platform::DeviceInfoSimulator::Uninstall();
    FormatterKitTest::TearDown();
}

void DeviceCommandsTest::LoadUserSettings(const std::string& body) {
    WriteSettingsDocuments(device, L"\\Qelmo\\Settings", {.user = body});
    store->SetBasePath(L"\\Qelmo\\");
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
}

void DeviceCommandsTest::UseDeviceType(uint32_t type) {
    // The library is released before the profile changes, so that its next use takes up the new
    // type.
    FreeDLL();
    deviceInfo->SetProfile(platform::DeviceProfile::Make(type, 0));
}

void DeviceCommandsTest::UseComponents(bool core, bool app, bool map, bool gps) {
    DeviceComponents components;
    components.coreAvailable = core;
    if (core && app) components.app = quor::MakeIntfPtr<IAppFunctionality>(appFake.get(), appFake);
    if (core && map) components.map = quor::MakeIntfPtr<IMapControl>(mapFake.get(), mapFake);
    if (core && gps) components.gps = quor::MakeIntfPtr<IGPSManager>(gpsFake.get(), gpsFake);
    OverrideDeviceComponentsForTesting(components);
}

bool DeviceCommandsTest::RunToEnd(CGUICommand* command) {
    Queue(command);
    Pump();
    return !IsHeld(command);
}

int32_t DeviceCommandsTest::StoredInt(const wchar_t* key, int32_t fallback) {
    int32_t value = fallback;
    // A failed read yields the fallback, whatever GetInt may have left in value.
    if (!store->GetInt(SettingsStore::kUserSettings, key, value)) return fallback;
    return value;
}

}  // namespace devicekit
