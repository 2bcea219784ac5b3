/*
 * Turns the current GPS position into the popup's texts, and on command makes that position the
 * last target. GetData draws the fix state, times, coordinates, height, speed and address from one
 * position object, so they belong together. The helpers read the time pattern and the map bounds
 * when called, so a changed setting shows at the next fill.
 */
#include "app/formatters/status/CGPSInfoFormatter.h"

#include <array>
#include <string>

#include "app/formatters/status/GpsPositionSource.h"
#include "app/formatters/status/TimeTexts.h"
#include "app/formatters/target/CTargetFormatter.h"
#include "app/formatters/target/FixedNumberText.h"
#include "app/formatters/text/DistanceTexts.h"
#include "app/formatters/text/UnitDistance.h"
#include "app/formatters/text/UnitSettings.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/settings/SettingsStore.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeZone.h"

namespace {

constexpr wchar_t kDefaultTimePattern[] = L"%H:%M:%S";
// The receiver's values were printed into buffers of 32 characters.
constexpr size_t kValueBuffer = 32;
constexpr float kNoQuality = -1.0f;
constexpr float kImperialHeightSwitch = 1609.0f;

// Windows-1252 codes 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Expects a non-null, zero-terminated string. Byte 0x80 takes table entry 0, the euro sign, and
// 0x9F the last entry, 31; others, such as 0xE4, keep their code as the character.
std::wstring Windows1252ToWide(const char* text) {
    std::wstring wide;
    for (const char* at = text; *at != '\0'; ++at) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // miss the table range.
        const auto code = static_cast<unsigned char>(*at);
        wide += code >= 0x80 && code < 0xA0 ? static_cast<wchar_t>(kWindows1252High[code - 0x80])
                                            : static_cast<wchar_t>(code);
    }
    return wide;
}

std::wstring LongTimePattern() {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return kDefaultTimePattern;
    int32_t set = 0;
    // The set number selects the pattern's entry: 1 leads to
    // /Settings/TimeFormatString@ID='1'/Long. A failed read selects set 0.
    if (!store->GetInt(SettingsStore::kUserSettings, L"/Settings/TimeFormat", set)) set = 0;
    const std::wstring path = L"/Settings/TimeFormatString@ID='" + std::to_wstring(set) + L"'/Long";
    std::wstring pattern;
    // An empty pattern is treated like a missing one. The set number is a user setting, but the
    // patterns are looked up in the application settings.
    if (!store->GetString(SettingsStore::kApplicationSettings, path, pattern) || pattern.empty()) {
        return kDefaultTimePattern;
    }
    return pattern;
}

// Outside only with a usable fix that lies off the map and has no zero coordinate.
bool IsOutsideMap(int fixKind, const GPSPositionData& data) {
    // Written as a negated "greater than" so that a NaN quality is rejected too; -1 itself is not
    // usable either.
    if (fixKind != IGPSPosition::kFix || !(data.quality > kNoQuality)) return false;
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller) return false;
    const GeoRect rect = controller->Core().GetMapBounds();
    // The bounds are half open: x0 and y0 belong to the map, x1 and y1 do not. With x from 5 to
    // 15, longitude 5 is inside and 15 is outside.
    const bool inside = rect.x0 <= data.longitude && data.longitude < rect.x1 && rect.y0 <= data.latitude &&
                        data.latitude < rect.y1;
    return !inside && data.longitude != 0.0f && data.latitude != 0.0f;
}

std::wstring HeightText(int32_t metres, bool imperial) {
    const auto height = static_cast<float>(metres);
    if (imperial) {
        const UnitDistance d = MakeLocalImperialDistance(height, kImperialHeightSwitch, kImperialHeightSwitch);
        // One decimal from 1609 metres on, in step with the switch value passed above; 1608 metres
        // gets none.
        return d.GetNumberText(metres > 1608 ? 1 : 0) + L" " + d.GetUnitText();
    }
    const UnitDistance d = MakeMetricDistance(height);
    // 999 metres is shown without decimals, 1000 metres with one.
    return d.GetNumberText(metres > 999 ? 1 : 0) + L" " + d.GetUnitText();
}

std::wstring SpeedText(int32_t kmh, bool imperial) {
    if (imperial) {
        const UnitSpeed v = MakeImperialSpeed(static_cast<float>(kmh));
        return v.GetNumberText(0) + L" " + v.GetUnitText();
    }
    const UnitSpeed v{static_cast<float>(kmh), 0};
    return v.GetNumberText(0) + L" " + v.GetUnitText();
}

// Without this, a record filled earlier would go on showing its old time and coordinates once the
// position is gone.
void ClearTexts(GPSInfoData& data) {
    for (CGUIString* text : {&data.gpsTimeText, &data.localTimeText, &data.longitudeText, &data.latitudeText,
                             &data.heightText, &data.headingText, &data.countText, &data.qualityText,
                             &data.speedText}) {
        *text = CGUIString();
    }
}

}  // namespace

bool CGPSInfoFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<GPSInfoData*>(&record);
    if (data == nullptr) return false;
    const quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    const GPSPositionData* fix = position ? position->GetData() : nullptr;
    if (fix == nullptr) {
        // State 1, not 0: 0 is kept for a position that itself reports kNoFix.
        data->fixState = 1;
        data->positionUnusable = true;
        ClearTexts(*data);
        return true;
    }
    const int fixKind = position->GetFixKind();
    data->fixState = fixKind == IGPSPosition::kNoFix ? 0 : fixKind == IGPSPosition::kFix ? 2 : 1;
    ITargetPtr target;
    position->GetTarget(target);
    // The order saves work: the map bounds are fetched only once there is a fix and a target.
    data->positionUnusable = fixKind != IGPSPosition::kFix || !target || IsOutsideMap(fixKind, *fix);

    const CNavTime gpsTime(static_cast<int64_t>(fix->time));
    CNavTime localTime = gpsTime;
    TimeZoneInfoPtr zone;
    // Without a time zone, local time stays equal to the receiver's time. The zone's name is
    // narrow text and has to be widened first.
    if (position->GetTimeZone(zone) && !zone.IsNull()) localTime = gpsTime + CNavTimeZone(Windows1252ToWide(zone.GetName()));
    const std::wstring pattern = LongTimePattern();
    data->gpsTimeText = WStringToGUIString(FormatNavTime(gpsTime, pattern.c_str()));
    data->localTimeText = WStringToGUIString(FormatNavTime(localTime, pattern.c_str()));

    data->longitudeText = WStringToGUIString(FixedNumberText(fix->longitude, 6, 0, kValueBuffer));
    data->latitudeText = WStringToGUIString(FixedNumberText(fix->latitude, 6, 0, kValueBuffer));
    // Read once, so height and speed are shown in the same unit system.
    const bool imperial = CurrentUnitSettings().imperial;
    data->heightText = WStringToGUIString(HeightText(fix->height, imperial));
    data->speedText = WStringToGUIString(SpeedText(fix->speed, imperial));
    data->headingText = WStringToGUIString(std::to_wstring(fix->heading) + L"\u00b0");
    data->countText = WStringToGUIString(std::to_wstring(fix->count));
    data->qualityText = WStringToGUIString(FixedNumberText(fix->quality, 1, 3, kValueBuffer));
    if (target) {
        CTargetFormatter lines(target);
        lines.GetEntries(data->addressLines, addressLines_);
    }
    return true;
}

void CSelectCurrentPositionCmd::Do() {
    if (const quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition()) {
        ITargetPtr target;
        position->GetTarget(target);
        const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        // Both are needed; with either missing, the country context and the last target stay as
        // they are.
        if (target && controller) {
            controller->SetCountryFederalState(target->GetSearchResult(false));
            controller->SetLastTarget(target);
        }
    }
    // Reached on every path, also when there was no position to select, so the command does not
    // stay behind with its handler.
    RemoveFromCommandHandler(this);
}
