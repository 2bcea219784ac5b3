#include "app/dialogs/settings/CDeviceCompassFormatter.h"

#include <cmath>
#include <utility>

#include "app/formatters/status/GpsPositionSource.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/position/IGPSPosition.h"
#include "foundation/settings/SettingsStore.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

constexpr int kPositionFix = 2;
constexpr int32_t kFullCircle = 360;
constexpr int32_t kSector = 45;
constexpr int32_t kDirections = 8;

CDeviceCompassFormatter::HeadingSource& HeadingOverride() {
    static CDeviceCompassFormatter::HeadingSource source;
    return source;
}

// A formatter never makes the core: without one there is no heading.
std::optional<double> MapHeading() {
    if (const CDeviceCompassFormatter::HeadingSource& source = HeadingOverride()) return source();
    if (!RariDidCoreImpl::HasInstance()) return std::nullopt;
    const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    const quor::IntfPtr<IMapControl> map = core ? core->GetMapControl(false) : nullptr;
    if (!map) return std::nullopt;
    return map->GetRotation();
}

bool CompassShown() {
    bool shown = true;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (store && store->GetBool(SettingsStore::kUserSettings, CDeviceCompassFormatter::kCompassSettingKey, shown)) {
        return shown;
    }
    return true;
}

}  // namespace

int32_t CompassDirectionOfHeading(double heading) {
    if (!std::isfinite(heading)) return CDirectionFieldFormatter::kNoFix;
    // Truncated as the heading is given, then brought into 0 to 359 so that no sector index
    // falls outside the table.
    const double truncated = std::trunc(std::fmod(heading, static_cast<double>(kFullCircle)));
    int32_t degrees = static_cast<int32_t>(truncated);
    if (degrees < 0) degrees += kFullCircle;
    // (degrees + 22.5) / 45 rounded down: eight sectors centred on the directions.
    const int32_t index = (degrees * 2 + kSector) / (kSector * 2);
    return (kDirections - index) % kDirections;
}

bool CDeviceCompassFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<DirectionFieldData*>(&record);
    if (data == nullptr) return false;
    if (auto* compass = dynamic_cast<DeviceCompassData*>(data)) compass->shown = CompassShown();
    const quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    const std::optional<double> heading =
        position && position->GetFixKind() == kPositionFix ? MapHeading() : std::nullopt;
    data->direction = heading ? CompassDirectionOfHeading(*heading) : kNoFix;
    return true;
}

void CDeviceCompassFormatter::SetHeadingSourceForTesting(HeadingSource source) {
    HeadingOverride() = std::move(source);
}
