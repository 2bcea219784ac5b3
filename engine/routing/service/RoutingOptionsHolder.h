#pragma once
// The routing options of the routing component with the operations that fill them from the
// settings. The component embeds one holder and forwards its option calls to it; a change
// that matters to a pending route is announced through the changed callback, on the
// caller's thread and without a lock.
#include <functional>

#include "engine/routing/RoutingOptions.h"
#include "engine/routing/service/RouteTypeSettings.h"
#include "foundation/records/RoutingPreferenceFactors.h"
#include "foundation/records/RoutingSpeedProfile.h"

using VehicleProfile = RoutingSpeedProfile;
using PreferenceFactors = RoutingPreferenceFactors;

class RoutingOptionsHolder {
public:
    static constexpr int kFactors = RoutingPreferenceFactors::kFactors;

    void SetOptionsChangedCallback(std::function<void()> callback) { changed_ = std::move(callback); }

    void SetRouteTypeSettings(const RouteTypeSettings& settings);
    const RouteTypeSettings* GetRouteTypeSettings() const { return &settings_; }
    // Speeds and vehicle type only; the name and the valid flag are not kept.
    void SetVehicleProfile(const VehicleProfile& profile);
    void GetVehicleProfile(VehicleProfile& out) const;
    void SetPreferenceFactors(const PreferenceFactors& factors);
    void GetPreferenceFactors(PreferenceFactors& out) const;
    // Indexes outside 0-19 are ignored and read as 0.0.
    void SetPreferenceFactor(int index, float value);
    float GetPreferenceFactor(int index) const;
    bool ArePreferenceFactorsSet() const { return factorsSet_; }

    // The record as it goes to the router: the derived flag is worked out here, before each
    // calculation, not when a factor is set.
    const RoutingOptions& PrepareForCalculation();
    const RoutingOptions& GetOptions() const { return options_; }
    RoutingOptions& GetOptions() { return options_; }

private:
    void RaiseChanged() const;

    RoutingOptions options_;
    RouteTypeSettings settings_;
    bool factorsSet_ = false;
    std::function<void()> changed_;
};
