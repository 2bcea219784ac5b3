#include "app/shell/routing/RoutingSettings.h"

#include <cwchar>

#include "engine/routing/component/IRouting.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/records/RoutingPreferenceFactors.h"
#include "foundation/records/RoutingSpeedProfile.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/xml/XmlDocument.h"

namespace {

constexpr const wchar_t* kRoutingOptionKey = L"/Settings/Routing/RoutingOption";
constexpr const wchar_t* kRouteTypeKey = L"/Settings/Routing/RouteType";
constexpr const wchar_t* kHighwayKey = L"/Settings/Routing/Highway";
constexpr const wchar_t* kTollroadKey = L"/Settings/Routing/Tollroad";
constexpr const wchar_t* kFerryKey = L"/Settings/Routing/Ferry";
constexpr const wchar_t* kConsiderTmcKey = L"/Settings/Routing/ConsiderTMC";
constexpr const wchar_t* kAutoRecalculationKey = L"/Settings/TMC/AutoRecalculation";
constexpr const wchar_t* kOptionFormat = L"/Settings/Routing/RoutingOption@ID='%i'/%ls";
constexpr const wchar_t* kRouteTypeFormat = L"/Settings/Routing/RouteType@ID='%i'/%ls";
constexpr const wchar_t* kPriorityFormat = L"/Settings/Routing/Highway/Priority@ID='%i'/Value";
constexpr const wchar_t* kFactorNames[] = {L"Open", L"City", L"Special"};
// Road-class factors that the priorities replace.
constexpr int kFerryFactor = 16;
constexpr int kTollroadFactor = 17;
constexpr int kHighwayFactors[] = {8, 0};
constexpr int kTmcAutomatic = 1;
constexpr int kTmcAsk = 2;

std::wstring Key(const wchar_t* format, int32_t id, const std::wstring& leaf = std::wstring()) {
    wchar_t buffer[160];
    const int length = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, static_cast<int>(id), leaf.c_str());
    return length > 0 ? std::wstring(buffer, static_cast<size_t>(length)) : std::wstring();
}

std::wstring Text(SettingsStore& store, const std::wstring& key) {
    std::wstring value;
    static_cast<void>(store.GetString(SettingsStore::kApplicationSettings, key, value));
    return value;
}

// The user's five choices and ConsiderTMC, from the plan's document when it parses.
void ReadChoices(SettingsStore& store, const std::wstring& planSettings, RoutingSettingsValues& v) {
    XmlDocument plan;
    const bool fromPlan = !planSettings.empty() && plan.Parse(planSettings.c_str(), nullptr) != nullptr && !plan.Error();
    const auto readInt = [&](const wchar_t* key, int32_t& out) {
        if (fromPlan) {
            static_cast<void>(store.GetIntIn(plan, key, out));
        } else {
            static_cast<void>(store.GetInt(SettingsStore::kUserSettings, key, out));
        }
    };
    readInt(kRoutingOptionKey, v.routingOption);
    readInt(kRouteTypeKey, v.routeType);
    readInt(kHighwayKey, v.highway);
    readInt(kTollroadKey, v.tollroad);
    readInt(kFerryKey, v.ferry);
    if (fromPlan) {
        static_cast<void>(store.GetBoolIn(plan, kConsiderTmcKey, v.considerTMC));
    } else {
        static_cast<void>(store.GetBool(SettingsStore::kUserSettings, kConsiderTmcKey, v.considerTMC));
    }
}

}  // namespace

RoutingSettingsValues ReadRoutingSettings(SettingsStore& store, const std::wstring& planSettings, int mapKind) {
    RoutingSettingsValues v;
    ReadChoices(store, planSettings, v);
    int32_t vehicleType = 0;
    static_cast<void>(store.GetInt(SettingsStore::kApplicationSettings, Key(kOptionFormat, v.routingOption, L"VehicleType"),
                                   vehicleType));
    v.vehicleType = vehicleType >= 0 && vehicleType <= RoutingSettingsValues::kMaxVehicleType ? vehicleType : 0;

    const std::wstring suffix = mapKind == 1 ? L"_US" : L"";
    v.openProfile = Text(store, Key(kOptionFormat, v.routingOption, L"SpeedProfile" + suffix + L"/Open"));
    v.cityProfile = Text(store, Key(kOptionFormat, v.routingOption, L"SpeedProfile" + suffix + L"/City"));
    for (size_t i = 0; i < v.optionFactors.size(); ++i) {
        v.optionFactors[i] =
            Text(store, Key(kOptionFormat, v.routingOption, L"PreferenceFactor" + suffix + L"/" + kFactorNames[i]));
        v.typeFactors[i] = Text(store, Key(kRouteTypeFormat, v.routeType, std::wstring(L"PreferenceFactor/") + kFactorNames[i]));
    }
    static_cast<void>(
        store.GetFloat(SettingsStore::kApplicationSettings, Key(kRouteTypeFormat, v.routeType, L"Value"), v.routeTypeValue));
    static_cast<void>(store.GetFloat(SettingsStore::kApplicationSettings, Key(kPriorityFormat, v.highway), v.highwayPriority));
    static_cast<void>(store.GetFloat(SettingsStore::kApplicationSettings, Key(kPriorityFormat, v.ferry), v.ferryPriority));
    static_cast<void>(
        store.GetFloat(SettingsStore::kApplicationSettings, Key(kPriorityFormat, v.tollroad), v.tollroadPriority));
    static_cast<void>(store.GetBool(SettingsStore::kUserSettings, kAutoRecalculationKey, v.autoRecalculation));
    return v;
}

void ApplyRoutingSettings(const RoutingSettingsValues& v, IRouting* routing, ITMCManager* tmc) {
    if (tmc != nullptr) tmc->SetRecalculationMode(v.autoRecalculation ? kTmcAutomatic : kTmcAsk);
    if (routing == nullptr) return;
    RoutingSpeedProfile profile;
    static_cast<void>(profile.Fill(v.vehicleType, v.cityProfile, v.openProfile));
    RoutingPreferenceFactors option;
    static_cast<void>(option.Fill(v.optionFactors[0], v.optionFactors[1], v.optionFactors[2]));
    RoutingPreferenceFactors type;
    static_cast<void>(type.Fill(v.typeFactors[0], v.typeFactors[1], v.typeFactors[2]));
    option.MultiplyBy(type);
    routing->SetVehicleProfile(profile);
    routing->SetPreferenceFactors(option);
    // A priority of 1.0 or more leaves the engine's own factor.
    if (v.ferryPriority < 1.0f) routing->SetPreferenceFactor(kFerryFactor, v.ferryPriority);
    if (v.tollroadPriority < 1.0f) routing->SetPreferenceFactor(kTollroadFactor, v.tollroadPriority);
    if (v.highwayPriority < 1.0f) {
        for (const int factor : kHighwayFactors) routing->SetPreferenceFactor(factor, v.highwayPriority);
    }
    routing->SetRouteTypeSettings(RouteTypeSettings{v.routeTypeValue, v.considerTMC});
}
