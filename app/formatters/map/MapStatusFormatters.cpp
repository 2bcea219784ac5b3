/*
 * Fills the records from which the map screen shows its state: route options, signpost header,
 * speed, zoom step, GPS and calculation flags, the picked target and the next traffic message.
 * Apart from the start-up check, which ignores its record, the formatters cast the record to their
 * own type and return false for another one. They keep nothing between calls; the values are
 * fetched anew from the controller, the map control manager, the GPS position and the settings.
 * Missing sources mostly give neutral values, such as zoom index 0.
 */
#include "app/formatters/map/MapStatusFormatters.h"

#include <cstdio>
#include <cwchar>
#include <cwctype>

#include "app/formatters/map/MapSettings.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/formatters/text/DistanceTexts.h"
#include "app/formatters/text/UnitSettings.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/TmcManagerTypes.h"
#include "foundation/settings/SettingsStore.h"

namespace {

// The one fix kind that counts as valid here; the comparison is for equality, so higher kinds do
// not pass.
constexpr int kStatusValidFix = 2;
constexpr size_t kMaxColourDigits = 8;
constexpr size_t kSignPostKeyLength = 256;
constexpr double kMilesPerKilometre = 0.6213722222;
constexpr int32_t kMphUnit = 1;
constexpr const wchar_t* kTrafficSignsKey = L"/Settings/Display/TrafficSigns";
constexpr const wchar_t* kHeightSpeedKey = L"/Settings/Display/HeightSpeed";
constexpr const wchar_t* kStartupCompleteKey = L"/Settings/StartupSettingComplete";
// Result kinds whose names the picked target shows, in this order.
constexpr int kPickedNameKinds[] = {6, 15, 8, 10};

struct SignPostKeys {
    const wchar_t* foreground;
    const wchar_t* background;
};

// Indexed by the sign's style, so the order matters: 0 is Highway, 1 MainRoad and 2 Basic. The %i
// in each key takes the country number.
constexpr SignPostKeys kSignPostKeys[] = {
    {L"/Settings/SignPostInfo/Country@ID='%i'/Highway/FG", L"/Settings/SignPostInfo/Country@ID='%i'/Highway/BG"},
    {L"/Settings/SignPostInfo/Country@ID='%i'/MainRoad/FG", L"/Settings/SignPostInfo/Country@ID='%i'/MainRoad/BG"},
    {L"/Settings/SignPostInfo/Country@ID='%i'/Basic/FG", L"/Settings/SignPostInfo/Country@ID='%i'/Basic/BG"},
};

// Puts the country into the key pattern, so 49 gives Country@ID='49', and reads that application
// setting. A missing store gives an empty text, which ParseColourText later refuses.
std::wstring ApplicationText(const wchar_t* pattern, int32_t country) {
    wchar_t key[kSignPostKeyLength];
    std::swprintf(key, kSignPostKeyLength, pattern, static_cast<int>(country));
    std::wstring value;
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (store) static_cast<void>(store->GetString(SettingsStore::kApplicationSettings, key, value));
    return value;
}

// Hands the position object out as well, so that the caller can read its data while holding the
// reference. The pointer is set even when the result is false and may then be null.
bool HasValidFixNow(quor::IntfPtr<IGPSPosition>& position) {
    position = CurrentGpsPosition();
    return position && position->GetFixKind() == kStatusValidFix;
}

std::wstring FloatText(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    // Widening char by char is enough because the formatted number consists of plain ASCII
    // characters. The text has six decimals: 8.5 becomes 8.500000.
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

// Reads one to eight hexadecimal digits without a prefix. On false the output keeps its old value,
// so callers can rely on it just after true.
bool ParseColourText(const std::wstring& text, uint32_t& out) {
    // Eight digits are exactly 32 bits; a ninth would push the first ones out of the value.
    if (text.empty() || text.size() > kMaxColourDigits) return false;
    uint32_t value = 0;
    for (const wchar_t c : text) {
        if (!std::iswxdigit(static_cast<wint_t>(c))) return false;
        // The check above leaves just digits and the letters a to f in either case, and in the
        // character order the digits come first.
        const uint32_t digit = c <= L'9' ? static_cast<uint32_t>(c - L'0')
                                         : static_cast<uint32_t>(std::towlower(static_cast<wint_t>(c)) - L'a' + 10);
        // For 1A the value goes from 0 to 1 and then to 1 * 16 + 10 = 26.
        value = value * 16 + digit;
    }
    out = value;
    return true;
}

bool CMapOptionsFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<MapOptionsData*>(&record);
    if (data == nullptr) return false;
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : nullptr;
    const bool ended = manager && manager->HasRouteEnded();
    const int length = plan ? plan->GetTotalLength() : 0;
    const RoutingFlags routing = CurrentRoutingFlags();
    const bool active = routing.guidanceActive;
    data->routeActive = active;
    // A start needs a plan with some length, a route that has not ended and no guidance under way.
    // Without a plan the length is 0, so the answer is no.
    data->canStartRoute = length >= 1 && !ended && !active;
    quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
    data->hasTrafficMessages = tmc && tmc->GetStatus().count != 0;
    data->hasPosition = static_cast<bool>(CurrentGpsPosition());
    data->notBlocked = routing.routeBlocked ? 0 : 1;
    if (active) {
        data->routeOptionsOff = false;
        data->routeOptionsOff2 = false;
        // With 3 targets, index 1 gives 2 < 3, so another target follows; index 2 gives 3 < 3,
        // which is false, so this is the last. A missing plan counts as being at the last target.
        data->atLastTarget = !(plan && plan->GetCurrentIndex() + 1 < plan->GetCount());
    } else {
        data->routeOptionsOff = true;
        data->routeOptionsOff2 = true;
        data->atLastTarget = true;
    }
    return true;
}

bool CHeaderFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<HeaderData*>(&record);
    if (data == nullptr) return false;
    SignPostInfo info;
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (manager) static_cast<void>(manager->GetSignPostInfo(info));
    if (!info.HasSign()) {
        data->hidden = true;
        return true;
    }
    if (!UserSettingBool(kTrafficSignsKey, true)) return true;
    std::wstring foregroundText;
    std::wstring backgroundText;
    // The style is checked before it is used as an index. An unknown style leaves both texts
    // empty, which leads to the default colours below.
    if (info.style >= 0 && info.style < static_cast<int32_t>(std::size(kSignPostKeys))) {
        const SignPostKeys& keys = kSignPostKeys[info.style];
        foregroundText = ApplicationText(keys.foreground, info.country);
        backgroundText = ApplicationText(keys.background, info.country);
    }
    uint32_t foreground = 0;
    uint32_t background = 0;
    // The colours are taken as a pair. If one text is missing or unreadable, both defaults are
    // used, so a configured foreground is not mixed with a default background.
    if (ParseColourText(foregroundText, foreground) && ParseColourText(backgroundText, background)) {
        data->foreground = foreground;
        data->background = background;
    } else {
        data->background = kDefaultBackground;
        data->foreground = kDefaultForeground;
    }
    data->hidden = false;
    // The names cross over: the sign's second text goes into the record's first field, and its
    // first text into the second field.
    data->text = WStringToGUIString(info.secondText);
    std::wstring second = info.firstText;
    // Of the extra texts just the first is shown, appended after a blank.
    if (!info.extraTexts.empty()) second += L" " + info.extraTexts.front();
    data->secondText = WStringToGUIString(second);
    return true;
}

bool CMapSpeedFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<MapSpeedData*>(&record);
    if (data == nullptr) return false;
    const bool show = UserSettingBool(kHeightSpeedKey, true);
    // During guidance the speed field is hidden whatever the setting says.
    if (CurrentRoutingFlags().guidanceActive) {
        data->hidden = true;
        return true;
    }
    quor::IntfPtr<IGPSPosition> position;
    // The position pointer is declared outside this expression so that it still holds the GPS
    // object while the raw data pointer is read below.
    const GPSPositionData* fix = HasValidFixNow(position) ? position->GetData() : nullptr;
    data->hidden = fix == nullptr || !show;
    // A hidden field leaves the value and unit in the record as they were, so readers must look at
    // the hidden flag first.
    if (data->hidden) return true;
    const int32_t speed = fix->speed;
    if (CurrentUnitSettings().imperial) {
        UnitSpeed mph;
        // The stored speed is in km/h, as the metric branch shows it unchanged. For the imperial
        // display 100 becomes about 62.14.
        mph.value = static_cast<float>(speed * kMilesPerKilometre);
        mph.unit = kMphUnit;
        data->value = WStringToGUIString(mph.GetNumberText(0));
        data->unit = WStringToGUIString(mph.GetUnitText());
    } else {
        data->value = WStringToGUIString(std::to_wstring(speed));
        data->unit = CGUIString(L"km/h");
    }
    return true;
}

bool CZoomLevelFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<ZoomLevelData*>(&record);
    if (data == nullptr) return false;
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    // Without a manager the index is 0, which cannot be told apart from a real step 0.
    data->index = static_cast<int16_t>(manager ? manager->GetResolutionStepIndex() : 0);
    return true;
}

bool CCheckGPSSignalFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<FlagData*>(&record);
    if (data == nullptr) return false;
    quor::IntfPtr<IGPSPosition> position;
    // The flag is true when the signal is missing, so a missing position object sets it as well.
    data->flag = !HasValidFixNow(position);
    return true;
}

bool CCheckCalculationFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<FlagData*>(&record);
    if (data == nullptr) return false;
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    data->flag = manager && manager->IsRouteCalculationRunning();
    return true;
}

bool COnMapSelectedTargetFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<OnMapTargetData*>(&record);
    if (data == nullptr) return false;
    ITargetPtr target = CurrentRouteEngine().MapTarget();
    if (!target) {
        data->none = true;
        data->coordinates = CGUIString();
        data->name = CGUIString();
        return true;
    }
    data->none = false;
    GeoPoint position{0.0f, 0.0f};
    // A failed read resets the point, so a half-written position is not shown; the text then reads
    // 0.000000 / 0.000000.
    if (!target->GetPosition(&position)) position = GeoPoint{0.0f, 0.0f};
    data->coordinates = WStringToGUIString(FloatText(position.x) + L" / " + FloatText(position.y));
    std::wstring name;
    for (const int kind : kPickedNameKinds) {
        // The first kind with a name wins, in the order 6, 15, 8, 10. If none has one, the name
        // stays empty.
        if (const wchar_t* text = target->GetAncestorName(kind)) {
            name = text;
            break;
        }
    }
    data->name = WStringToGUIString(name);
    return true;
}

bool CTMCNextManualCollisionFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<MessageKeyData*>(&record);
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // The record and controller are checked before the pop, so no message is taken without a place
    // for its key.
    if (data == nullptr || !controller) return false;
    return controller->PopPendingTMCMessage(data->key);
}

bool CStartupSettingCompleteFormatter::GetData(FormatterRecord&) {
    // The answer lies in the return value alone. A missing setting reads as 0, so the start-up
    // settings count as not complete.
    return UserSettingInt(kStartupCompleteKey, 0) != 0;
}
