#include "tests/support/DeviceFixture.h"

#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/audio/DeviceVolume.h"
#include "platform/audio/RadioLine.h"
#include "platform/bluetooth/SimulatedHandsFreeLink.h"
#include "platform/debug/DebugOutput.h"
#include "platform/input/DeviceButtons.h"
#include "platform/input/HotKeys.h"
#include "platform/input/KeyInput.h"
#include "platform/input/TouchPanel.h"
#include "platform/power/PowerSource.h"
#include "platform/power/SystemIdleTimer.h"
#include "platform/registry/Registry.h"
#include "platform/storage/StorageCard.h"

namespace {

constexpr uint32_t kDefaultDeviceType = 2;

void ResetDeviceState() {
    FreeDLL();
    platform::SimulatedHandsFreeLink::Instance().Reset();
    platform::SetDeviceVolume(platform::kMaxDeviceVolume);
    platform::SetRadioLineMuted(false);
    CNavTime::set24Hours(true);
    platform::ClearHotKeys();
    platform::ResetKeyInput();
    platform::ResetDeviceButtons();
    platform::ResetPowerSource();
    platform::ResetStorageCard();
    platform::ResetSystemIdleTimerSimulator();
    platform::ResetTouchPanel();
    platform::ClearMessageBoxes();
}

}  // namespace

DeviceFixture::DeviceFixture() : root_(std::make_unique<TempDeviceRoot>()) {
    platform::SystemTime start;
    start.year = 2024;
    start.month = 7;
    start.day = 1;
    start.hour = 12;
    EXPECT_TRUE(clock_.SetDate(start));
    EXPECT_TRUE(platform::ReloadRegistry());
    ResetDeviceState();
    deviceInfo_ = platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(kDefaultDeviceType, 0));
    backlight_ = platform::BacklightSimulator::Install();
}

DeviceFixture::~DeviceFixture() {
    ResetDeviceState();
    platform::DeviceInfoSimulator::Uninstall();
    platform::BacklightSimulator::Uninstall();
    root_.reset();
    // Back to the store of the previous root (none in a test run): nothing of this
    // test's registry reaches the next one.
    (void)platform::ReloadRegistry();
}

void DeviceFixture::UseProfile(const platform::DeviceProfile& profile) {
    FreeDLL();
    deviceInfo_->SetProfile(profile);
    platform::InstallStreamDriver(platform::kDeviceInfoDriverName, deviceInfo_);
}

void DeviceFixture::RemoveDeviceInfo() {
    FreeDLL();
    platform::DeviceInfoSimulator::Uninstall();
}
