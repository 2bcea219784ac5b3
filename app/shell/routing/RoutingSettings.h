#pragma once
// The routing settings of the user's choices (routing option, route type, priorities,
// traffic), read from the settings store or from a route plan's own settings text, and
// handed to routing and the traffic manager before a calculation starts.
#include <array>
#include <cstdint>
#include <string>

class IRouting;
class ITMCManager;
class SettingsStore;

struct RoutingSettingsValues {
    static constexpr int kMaxVehicleType = 999;

    int32_t routingOption = 0;
    int32_t routeType = 0;
    int32_t highway = 0;
    int32_t tollroad = 0;
    int32_t ferry = 0;
    bool considerTMC = true;
    // 0 when the setting lies outside 0..999.
    int32_t vehicleType = 0;
    std::wstring openProfile;
    std::wstring cityProfile;
    // Open, City, Special.
    std::array<std::wstring, 3> optionFactors;
    std::array<std::wstring, 3> typeFactors;
    float routeTypeValue = 0.1f;
    // A choice without its priority row leaves the engine's own factor (1.0 or more), never
    // a factor of 0 that would close every motorway, toll road or ferry.
    float highwayPriority = 1.0f;
    float tollroadPriority = 1.0f;
    float ferryPriority = 1.0f;
    bool autoRecalculation = true;
};

// planSettings: the route plan's settings text (XML), empty for none; mapKind 1 reads the
// "_US" keys.
RoutingSettingsValues ReadRoutingSettings(SettingsStore& store, const std::wstring& planSettings, int mapKind);
// Either component may be null.
void ApplyRoutingSettings(const RoutingSettingsValues& values, IRouting* routing, ITMCManager* tmc);
