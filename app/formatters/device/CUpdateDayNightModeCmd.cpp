#include "app/formatters/device/CUpdateDayNightModeCmd.h"

#include <memory>
#include <optional>

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/device/DayNightRequest.h"
#include "app/formatters/device/DeviceComponents.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/position/IGPSManager.h"
#include "libs/hwabstraction/Backlight.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "platform/drivers/StreamDriver.h"

namespace {

constexpr const wchar_t* kMapStyleKey = L"/Settings/Display/Mapstyle";
constexpr const wchar_t* kBrightnessKey = L"/Settings/Display/Brightness";
constexpr const wchar_t* kBrightnessDayKey = L"/Settings/Display/BrightnessDay";
constexpr const wchar_t* kBrightnessNightKey = L"/Settings/Display/BrightnessNight";
constexpr int32_t kDayStyle = 0;
constexpr int32_t kNightStyle = 1;
constexpr int32_t kAutomaticStyle = 2;
constexpr int32_t kBrightnessByDayAndNight = 2;
constexpr unsigned kBacklightDevice = 3;
constexpr unsigned kBrightnessMaximum = 100;
constexpr uint8_t kUnanswered = 0xFF;

// True by day, false by night, none when the driver cannot tell.
std::optional<bool> AskDriverForDaylight(IGPSManager* gps) {
    std::unique_ptr<platform::StreamDriverHandle> driver =
        platform::StreamDriverHandle::Open(platform::kBacklightDriverName);
    if (!driver) return std::nullopt;
    if (gps == nullptr || gps->IsRestartPending()) return std::nullopt;
    const quor::IntfPtr<IGPSPosition> position = gps->GetPositionObject();
    if (!position || position->GetFixKind() != IGPSPosition::kFix) return std::nullopt;
    const GPSPositionData* data = position->GetData();
    if (data == nullptr) return std::nullopt;
    const std::optional<DayNightRequest> request = BuildDayNightRequest(*data);
    if (!request) return std::nullopt;
    uint8_t answer = kUnanswered;
    if (!driver->IoControl(platform::kBacklightDayNight, request->data(), static_cast<uint32_t>(request->size()),
                           &answer, sizeof answer)) {
        return std::nullopt;
    }
    return answer != 0;
}

void ApplyDayNight(IMapControl& map, bool night, bool brightnessControl) {
    map.SetNightMode(night);
    if (brightnessControl) {
        const int32_t level = night ? UserSettingInt(kBrightnessNightKey, 0) : UserSettingInt(kBrightnessDayKey, 7);
        static_cast<void>(SetBrightness(static_cast<unsigned>(level < 0 ? 0 : level * 10), kBrightnessMaximum));
    }
    map.Redraw(false);
}

}  // namespace

void CUpdateDayNightModeCmd::Do() {
    RunCaught("CUpdateDayNightModeCmd", [] {
        const DeviceComponents core = CurrentDeviceComponents();
        if (!core.coreAvailable || !core.map) return;
        const bool brightnessControl =
            GetDeviceType() == kBacklightDevice && UserSettingInt(kBrightnessKey, 0) == kBrightnessByDayAndNight;
        const int32_t style = UserSettingInt(kMapStyleKey, kAutomaticStyle);
        if (style == kDayStyle || style == kNightStyle) {
            ApplyDayNight(*core.map.Get(), style == kNightStyle, brightnessControl);
            return;
        }
        if (const std::optional<bool> daylight = AskDriverForDaylight(core.gps.Get())) {
            ApplyDayNight(*core.map.Get(), !*daylight, brightnessControl);
        }
    });
    RemoveFromCommandHandler(this);
}
