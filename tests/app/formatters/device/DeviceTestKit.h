#pragma once
// What the device command tests share: the formatter kit with the user settings loaded,
// fakes of the application functionality, the map control, the GPS manager and its
// position object in place of the core's, the device's loudspeaker recorded, the
// backlight and device information simulators installed and the hardware library fresh.
// Every fake call lands in one log, in order.
#include <memory>
#include <string>
#include <vector>

#include "app/formatters/device/DeviceComponents.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/position/IGPSManager.h"
#include "platform/drivers/BacklightSimulator.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/support/MapControlStub.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FormatterKit.h"
#include "tests/support/QuietAppFunctionality.h"

namespace devicekit {

using CallLog = std::vector<std::string>;

class FakeApp final : public QuietAppFunctionality {
public:
    explicit FakeApp(CallLog& log) : log_(log) {}

    void PlayEventSound(int type) override { log_.push_back("Cue(" + std::to_string(type) + ")"); }
    void SetVolume(int percent) override {
        volume = percent;
        log_.push_back("App.SetVolume(" + std::to_string(percent) + ")");
    }
    int GetVolume() override { return volume; }
    void SetMute(uint8_t on) override { log_.push_back("App.SetMute(" + std::to_string(on) + ")"); }

    int volume = 40;

private:
    CallLog& log_;
};

class FakeMap final : public testsupport::MapControlStub {
public:
    explicit FakeMap(CallLog& log) : log_(log) {}
    void SetHighlightedElements(const std::vector<RouteBlockEntry>&) override {}
    void Redraw(bool immediate) override { log_.push_back("Redraw(" + std::to_string(immediate) + ")"); }
    IBitmapContextFPtr LockMapBitmap() override { return {}; }
    void UnlockMapBitmap() override {}
    GeoRect GetVisibleArea() override { return {}; }
    bool ShowAreaInScreenRect(const GeoRect&, const ScreenRect*) override { return false; }
    quor::IntfPtr<IRouteDrawingSurface> CreateDrawingSurface(int, int) override { return nullptr; }
    MapListeners& GetMapListeners() override { return listeners_; }
    void SetNightMode(bool night) override { log_.push_back("SetNightMode(" + std::to_string(night) + ")"); }

private:
    CallLog& log_;
    MapListeners listeners_;
};

class FakePosition final : public IGPSPosition {
public:
    int GetFixKind() const override { return fixKind; }
    const GPSPositionData* GetData() override { return &data; }

    int fixKind = IGPSPosition::kFix;
    GPSPositionData data;
};

class FakeGps final : public IGPSManager {
public:
    quor::IntfPtr<IGPSPosition> GetPositionObject() override {
        if (!position) return nullptr;
        return quor::MakeIntfPtr<IGPSPosition>(position.get(), position);
    }
    bool IsRestartPending() const override { return restartPending; }

    std::shared_ptr<FakePosition> position = std::make_shared<FakePosition>();
    bool restartPending = false;
};

class RecordingAudio final : public DeviceAudio {
public:
    explicit RecordingAudio(CallLog& log) : log_(log) {}
    void SetVolume(unsigned percent) override { log_.push_back("Device.SetVolume(" + std::to_string(percent) + ")"); }
    void SetMutedVolume(unsigned percent) override {
        log_.push_back("Device.SetMutedVolume(" + std::to_string(percent) + ")");
    }
    void Mute(bool mute) override { log_.push_back("Device.Mute(" + std::to_string(mute) + ")"); }

private:
    CallLog& log_;
};

class DeviceCommandsTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The user settings document with this body (inside its root element).
    void LoadUserSettings(const std::string& body);
    // The device type the hardware library reports from now on.
    void UseDeviceType(uint32_t type);
    // The components the commands see: each may be left out; without a core, none.
    void UseComponents(bool core, bool app, bool map, bool gps);
    // Queues the command and runs the handler until nothing waits; whether it is gone.
    bool RunToEnd(CGUICommand* command);
    int32_t StoredInt(const wchar_t* key, int32_t fallback = -999);

    CallLog log;
    std::shared_ptr<FakeApp> appFake = std::make_shared<FakeApp>(log);
    std::shared_ptr<FakeMap> mapFake = std::make_shared<FakeMap>(log);
    std::shared_ptr<FakeGps> gpsFake = std::make_shared<FakeGps>();
    RecordingAudio audio{log};
    std::shared_ptr<platform::DeviceInfoSimulator> deviceInfo;
    std::shared_ptr<platform::BacklightSimulator> backlight;
};

}  // namespace devicekit
