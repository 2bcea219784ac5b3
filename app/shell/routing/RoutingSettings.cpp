/*
 * Reads the routing choices and the values that depend on them into one plain struct, then hands
 * that struct to the engine in a separate step. The choices come from the plan's document or the
 * user settings, and serve as row ids for the profiles, factors and priorities in the application
 * settings. Applying reads nothing from the store, so the struct is all that passes between the
 * two steps. Results of the store reads are dropped, so a value that a read leaves untouched keeps
 * its default from the struct.
 */
#include "app/shell/routing/RoutingSettings.h"

#include <string>
#include <string_view>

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
constexpr const wchar_t* kPriorityTable = L"/Settings/Routing/Highway/Priority";
constexpr const wchar_t* kFactorNames[] = {L"Open", L"City", L"Special"};
// Road-class factors that the priorities replace.
constexpr int kFerryFactor = 16;
constexpr int kTollroadFactor = 17;
constexpr int kHighwayFactors[] = {8, 0};
constexpr int kTmcAutomatic = 1;
constexpr int kTmcAsk = 2;

// "<table>@ID='<id>'/<leaf>": a value of one row of a settings table. Put together rather
// than formatted: a calculation start reads some twenty of them.
std::wstring Key(std::wstring_view table, int32_t id, std::wstring_view leaf) {
    // Table /Settings/Routing/Highway/Priority with id 2 and leaf Value gives
    // /Settings/Routing/Highway/Priority@ID='2'/Value. The 20 extra characters cover the 7 fixed
    // ones and up to 11 for the id with its sign, so the appends need no second allocation.
    std::wstring key;
    key.reserve(table.size() + leaf.size() + 20);
    key.append(table).append(L"@ID='").append(std::to_wstring(id)).append(L"'/").append(leaf);
    return key;
}

std::wstring Text(SettingsStore& store, const std::wstring& key) {
    std::wstring value;
    static_cast<void>(store.GetString(SettingsStore::kApplicationSettings, key, value));
    return value;
}

// The user's five choices and ConsiderTMC, from the plan's document when it parses.
void ReadChoices(SettingsStore& store, const std::wstring& planSettings, RoutingSettingsValues& v) {
    XmlDocument plan;
    // Decided once for all six values: a plan text that is empty or does not parse sends every
    // read to the user settings, and a parsed plan is never mixed with them.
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
    // Must come first, because the choices it fills in are the row ids in the keys built below.
    ReadChoices(store, planSettings, v);
    int32_t vehicleType = 0;
    static_cast<void>(store.GetInt(SettingsStore::kApplicationSettings,
                                   Key(kRoutingOptionKey, v.routingOption, L"VehicleType"), vehicleType));
    // Both ends are allowed: 999 is kept, while 1000 or -1 becomes 0.
    v.vehicleType = vehicleType >= 0 && vehicleType <= RoutingSettingsValues::kMaxVehicleType ? vehicleType : 0;

    // With map kind 1 and option 3 the open profile is read from
    // RoutingOption@ID='3'/SpeedProfile_US/Open. Only the routing option's keys take the suffix;
    // the route type's factors are read under the same key for every map kind.
    const std::wstring suffix = mapKind == 1 ? L"_US" : L"";
    v.openProfile = Text(store, Key(kRoutingOptionKey, v.routingOption, L"SpeedProfile" + suffix + L"/Open"));
    v.cityProfile = Text(store, Key(kRoutingOptionKey, v.routingOption, L"SpeedProfile" + suffix + L"/City"));
    for (size_t i = 0; i < v.optionFactors.size(); ++i) {
        v.optionFactors[i] =
            Text(store, Key(kRoutingOptionKey, v.routingOption, L"PreferenceFactor" + suffix + L"/" + kFactorNames[i]));
        v.typeFactors[i] =
            Text(store, Key(kRouteTypeKey, v.routeType, std::wstring(L"PreferenceFactor/") + kFactorNames[i]));
    }
    const auto readValue = [&store](const wchar_t* table, int32_t id, float& out) {
        static_cast<void>(store.GetFloat(SettingsStore::kApplicationSettings, Key(table, id, L"Value"), out));
    };
    readValue(kRouteTypeKey, v.routeType, v.routeTypeValue);
    // Highway, ferry and toll road choices all pick their row from this one table, so a changed
    // row affects each of the three that selects it.
    readValue(kPriorityTable, v.highway, v.highwayPriority);
    readValue(kPriorityTable, v.ferry, v.ferryPriority);
    readValue(kPriorityTable, v.tollroad, v.tollroadPriority);
    // Read from the user settings even when the plan supplied the other choices.
    static_cast<void>(store.GetBool(SettingsStore::kUserSettings, kAutoRecalculationKey, v.autoRecalculation));
    return v;
}

void ApplyRoutingSettings(const RoutingSettingsValues& v, IRouting* routing, ITMCManager* tmc) {
    // Done before the routing check, so the traffic manager gets its mode even when there is no
    // routing component.
    if (tmc != nullptr) tmc->SetRecalculationMode(v.autoRecalculation ? kTmcAutomatic : kTmcAsk);
    if (routing == nullptr) return;
    RoutingSpeedProfile profile;
    static_cast<void>(profile.Fill(v.vehicleType, v.cityProfile, v.openProfile));
    RoutingPreferenceFactors option;
    static_cast<void>(option.Fill(v.optionFactors[0], v.optionFactors[1], v.optionFactors[2]));
    RoutingPreferenceFactors type;
    static_cast<void>(type.Fill(v.typeFactors[0], v.typeFactors[1], v.typeFactors[2]));
    // Combines the route type's factors into the option's, since the engine is handed a single
    // set.
    option.MultiplyBy(type);
    routing->SetVehicleProfile(profile);
    // The whole set goes in before the single factors below, which replace entries in it; in the
    // opposite order the set would overwrite the priorities.
    routing->SetPreferenceFactors(option);
    // A priority of 1.0 or more leaves the engine's own factor.
    if (v.ferryPriority < 1.0f) routing->SetPreferenceFactor(kFerryFactor, v.ferryPriority);
    if (v.tollroadPriority < 1.0f) routing->SetPreferenceFactor(kTollroadFactor, v.tollroadPriority);
    // One highway priority goes to two road-class factors: 0.5 is set for both 8 and 0.
    if (v.highwayPriority < 1.0f) {
        for (const int factor : kHighwayFactors) routing->SetPreferenceFactor(factor, v.highwayPriority);
    }
    routing->SetRouteTypeSettings(RouteTypeSettings{v.routeTypeValue, v.considerTMC});
}
