/*
 * Fills the records for the route calculation screen, the trip indicator and the schematic
 * junction picture. Each GetData casts the record, collects the route plan or the guidance
 * progress, and turns metres and seconds into texts with the helpers at the top. Missing data is
 * mostly reported through hide flags with a true result, so the screen still gets a usable record.
 * Text fields that a path doesn't reach keep what the record held before, so a reader must look at
 * the flags first.
 */
#include "app/formatters/map/RouteOverviewFormatters.h"

#include <algorithm>
#include <array>
#include <cwctype>

#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/MapSettings.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/formatters/status/TimeTexts.h"
#include "app/formatters/text/DistanceTexts.h"
#include "app/formatters/text/UnitDistance.h"
#include "app/formatters/text/UnitSettings.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/IGPSPosition.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeSpan.h"
#include "libs/hwabstraction/NavClock.h"

namespace {

constexpr const wchar_t* kDistanceShownKey = L"/Settings/Display/Distance";
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kHourSeconds = 3600;
constexpr int64_t kTenDays = 10;
constexpr int64_t kTenHours = 10;
constexpr int32_t kMetricLow = 1000;
constexpr int32_t kMetricHigh = 10000;
// A mile is 1609.344 m and ten miles are 16093.44 m; both limits are cut to whole metres.
constexpr int32_t kMileMetres = 1609;
constexpr int32_t kImperialHigh = 16093;
constexpr double kMilesPerMetre = 0.000621371;
constexpr size_t kSpanBufferLength = 255;

std::wstring SpanText(uint32_t seconds, const wchar_t* pattern) {
    std::array<wchar_t, kSpanBufferLength> buffer{};
    // A failed format gives an empty text, not a partly filled buffer.
    if (!CNavTimeSpan(seconds).Format(buffer.data(), buffer.size(), pattern)) return {};
    return buffer.data();
}

std::wstring IntText(int32_t value) { return std::to_wstring(value); }

void SetRounded(DistanceText& text, const RoundedDistance& rounded) {
    text.valueText = IntText(rounded.value);
    text.unitText = DistanceUnitText(rounded.unit);
}

void SetMade(DistanceText& text, int32_t metres) {
    const DistanceTexts made = MakeDistanceTexts(static_cast<float>(metres));
    text.valueText = made.valueText;
    text.unitText = made.unitText;
}

}  // namespace

ClockTexts MakeClockTexts(const CNavTime& time, bool twentyFourHours) {
    ClockTexts texts;
    if (twentyFourHours) {
        // A single blank, not an empty text, stands in the AM/PM field of the 24-hour clock.
        texts.amPm = L" ";
        texts.time = FormatNavTime(time, L"%H:%M");
        return texts;
    }
    texts.amPm = FormatNavTime(time, L"%p");
    std::transform(texts.amPm.begin(), texts.amPm.end(), texts.amPm.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))); });
    texts.time = FormatNavTime(time, L"%h:%M");
    return texts;
}

// Drops the smaller units as the time grows, to keep the text short. Whole divisions choose the
// pattern: 35999 s is 9 full hours and shows hours and minutes, 36000 s shows hours only, 90000 s
// shows days and hours, and 864000 s, ten days, shows days only.
std::wstring DurationText(uint32_t seconds) {
    const int64_t days = seconds / kDaySeconds;
    if (days >= kTenDays) return SpanText(seconds, L"%dd");
    if (days >= 1) return SpanText(seconds, L"%dd%Hh");
    if (seconds / kHourSeconds >= kTenHours) return SpanText(seconds, L"%hh");
    return SpanText(seconds, L"%hh%M'");
}

DistanceText::DistanceText(int32_t m) : metres(m) {
    const UnitSettings units = CurrentUnitSettings();
    if (!units.imperial) {
        // Both limits are exclusive: 1001 to 9999 m go through MakeDistanceTexts, while 1000 and
        // 10000 m themselves are rounded.
        if (m > kMetricLow && m < kMetricHigh) {
            SetMade(*this, m);
        } else {
            SetRounded(*this, RoundMetricDistance(m));
        }
    } else if (units.languageId != UnitSettings::kUsEnglish) {
        // The same split in miles, again exclusive: 1610 to 16092 m are not rounded here.
        if (m > kMileMetres && m < kImperialHigh) {
            SetMade(*this, m);
        } else {
            SetRounded(*this, RoundImperialDistance(m));
        }
    } else if (m < kMileMetres) {
        // US English below one mile stays in miles instead of changing to a smaller unit: 800 m is
        // about 0.497 mi before NumberText formats it.
        valueText = NumberText(static_cast<float>(m * kMilesPerMetre), 1);
        unitText = L"mi";
    } else {
        SetRounded(*this, RoundImperialDistanceUS(m));
    }
}

bool CCalculateRouteModeFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<CalculateRouteModeData*>(&record);
    if (data == nullptr) return false;
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ScreenPoint centre{0, 0};
    if (manager) manager->GetCenterPoint(centre);
    data->centreX = centre.x;
    data->centreY = centre.y;
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : nullptr;
    const int count = plan ? plan->GetCount() : 0;
    // An empty plan shows no stops rather than a wrapped count.
    data->stopsText = WStringToGUIString(RouteText(kStopsText) + L" " + std::to_wstring(std::max(count - 1, 0)));
    const int length = plan ? plan->GetTotalLength() : 0;
    const bool calculating = manager && manager->IsRouteCalculationRunning();
    data->noRoute = length < 1;
    quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    const GPSPositionData* fix = position ? position->GetData() : nullptr;
    // Needs a fix, a finished route and a speed above the limit; a speed equal to kMovingSpeed is
    // not moving.
    data->moving = fix != nullptr && length >= 1 && !calculating && fix->speed > kMovingSpeed;
    const bool hide = calculating || data->noRoute;
    data->calculating = calculating;
    data->startDisabled = hide;
    data->alwaysFalse1 = false;
    data->alwaysFalse2 = false;
    data->calculatingToo = calculating;
    data->hideLength = hide;
    data->hideLength2 = hide;
    data->hideDuration = hide;
    data->hideArrival = hide;
    // Past this point the length is at least 1, which only a plan can give, and the plan came from
    // the controller. That is why both are used below without a null check; a change to the hide
    // condition must keep this.
    if (hide) return true;

    const DistanceTexts lengthTexts = MakeDistanceTexts(static_cast<float>(length));
    data->lengthValue = WStringToGUIString(lengthTexts.valueText);
    data->lengthUnit = WStringToGUIString(lengthTexts.unitText);
    const bool twentyFour = ReadTimeFormat(false) != 0;
    // A static call: it changes the format for CNavTime as a whole, not just for this record.
    CNavTime::set24Hours(twentyFour);
    // A negative total is raised to 0 before the cast; -1 would otherwise become 4294967295
    // seconds.
    const uint32_t seconds = static_cast<uint32_t>(std::max(plan->GetTotalTime(), 0));
    // The targets carry no time zone here: after the GPS has set the clock the arrival is
    // in GMT.
    CNavTime now;
    const bool gpsClock = controller->IsTimeSetFromGps();
    // If the clock can't be read, the arrival texts stay untouched, but the duration below is
    // still filled in.
    if (gpsClock ? GetGMTNavTime(now) : GetLocalNavTime(now)) {
        const ClockTexts clock = MakeClockTexts(now + CNavTimeSpan(seconds), twentyFour);
        data->arrivalTime = WStringToGUIString(clock.time);
        data->amPm = WStringToGUIString(clock.amPm);
    }
    data->duration = WStringToGUIString(DurationText(seconds));
    return true;
}

bool CTripIndicatorFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<TripIndicatorData*>(&record);
    if (data == nullptr) return false;
    const bool shown = UserSettingBool(kDistanceShownKey, true);
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : nullptr;
    RouteProgress progress;
    // The setting, the plan and the progress are all required. If one is missing, both fields are
    // hidden and the call still succeeds.
    if (!shown || !plan || !CurrentMapScreenEngine().GetRouteProgress(progress)) {
        data->first.hidden = true;
        data->second.hidden = true;
        return true;
    }
    data->second.hidden = false;
    data->second.second = false;
    CNavTime now;
    if (GetGMTNavTime(now)) {
        // Clamped for the same reason as the total time above: a negative value would wrap in the
        // unsigned type.
        const uint32_t seconds = static_cast<uint32_t>(std::max(progress.remainingTime, 0));
        const ClockTexts clock = MakeClockTexts(now + CNavTimeSpan(seconds), ReadTimeFormat(true) != 0);
        data->second.textD = WStringToGUIString(clock.time);
        data->second.textE = WStringToGUIString(clock.amPm);
    }
    data->second.beforeD = false;
    data->second.beforeC = true;
    const DistanceTexts distance = MakeDistanceTexts(static_cast<float>(progress.remainingDistance));
    data->second.textA = WStringToGUIString(distance.valueText);
    data->second.textB = WStringToGUIString(distance.unitText);
    return true;
}

bool CSchematicFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<SchematicData*>(&record);
    if (data == nullptr) return false;
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    // Tested before the progress, so an ended route still gives state 0 with its picture even when
    // no progress is available.
    if (manager && manager->HasRouteEnded()) {
        data->noPicture = false;
        data->state = 0;
        data->distanceValue = CGUIString();
        data->noSecondPicture = true;
        return true;
    }
    MapScreenEngine& engine = CurrentMapScreenEngine();
    RouteProgress progress;
    // No progress counts as success with both pictures off. Progress without guidance, just below,
    // sets the same two flags but returns false.
    if (!engine.GetRouteProgress(progress)) {
        data->noPicture = true;
        data->noSecondPicture = true;
        return true;
    }
    if (!CurrentRoutingFlags().guidanceActive) {
        data->noPicture = true;
        data->noSecondPicture = true;
        return false;
    }
    data->noFraction = true;
    const int16_t hundredths = progress.hundredths;
    const bool finalAdvice = !progress.adviceKinds.empty() && progress.adviceKinds.front() == RouteProgress::kFinalAdvice;
    // Distance and fraction take turns: with 40 hundredths and no final advice the texts are
    // emptied and the fraction becomes 0.4. At 0 or less, or for the final advice, the distance is
    // shown.
    if (finalAdvice || hundredths < 1) {
        const DistanceText distance(progress.schematicDistance);
        data->distanceValue = WStringToGUIString(distance.valueText);
        data->distanceUnit = WStringToGUIString(distance.unitText);
    } else {
        data->distanceValue = CGUIString();
        data->distanceUnit = CGUIString();
    }
    data->noPicture = false;
    // The final advice returns before the engine is asked for pictures, so state 1 doesn't depend
    // on them.
    if (finalAdvice) {
        data->state = 1;
        data->noSecondPicture = true;
        return true;
    }
    data->noSecondPicture = !engine.HasSchematicPicture(true);
    data->noPicture = !engine.HasSchematicPicture(false);
    data->state = 2;
    // Without the main picture noFraction stays true, even though the distance texts were emptied
    // above.
    if (!data->noPicture && hundredths > 0) {
        data->noFraction = false;
        data->fraction = static_cast<float>(hundredths) * 0.01f;
    }
    return true;
}
