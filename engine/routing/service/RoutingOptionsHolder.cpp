/*
 * Keeps the options record that goes into a calculation and raises the callback when a setter
 * alters a route type setting or a factor. Those setters compare first, so storing an equal value
 * again stays silent; the vehicle profile is copied without comparison or callback. One word of
 * the record is derived from a factor, so PrepareForCalculation has to run after the last factor
 * change and before the record is used.
 */
#include "engine/routing/service/RoutingOptionsHolder.h"

#include <algorithm>
#include <cstring>

void RoutingOptionsHolder::RaiseChanged() const {
    if (changed_) changed_();
}

void RoutingOptionsHolder::SetRouteTypeSettings(const RouteTypeSettings& settings) {
    if (settings.value == settings_.value && settings.considerTraffic == settings_.considerTraffic) return;
    settings_ = settings;
    // A change of considerTraffic alone is announced as well, though the record takes over just
    // the value.
    options_.routeTypeValue = settings.value;
    RaiseChanged();
}

void RoutingOptionsHolder::SetVehicleProfile(const VehicleProfile& profile) {
    std::copy(std::begin(profile.citySpeeds), std::end(profile.citySpeeds), options_.citySpeeds);
    std::copy(std::begin(profile.openRoadSpeeds), std::end(profile.openRoadSpeeds), options_.openRoadSpeeds);
    options_.vehicleType = profile.vehicleType;
}

void RoutingOptionsHolder::GetVehicleProfile(VehicleProfile& out) const {
    out.name.clear();
    out.valid = false;
    std::copy(std::begin(options_.citySpeeds), std::end(options_.citySpeeds), out.citySpeeds);
    std::copy(std::begin(options_.openRoadSpeeds), std::end(options_.openRoadSpeeds), out.openRoadSpeeds);
    out.vehicleType = options_.vehicleType;
}

void RoutingOptionsHolder::SetPreferenceFactors(const PreferenceFactors& factors) {
    // Set before the comparison, so factors equal to the stored ones still count as set. The
    // setter for a single factor leaves this flag alone.
    factorsSet_ = true;
    if (std::memcmp(factors.factors, options_.preferenceFactors, sizeof(options_.preferenceFactors)) == 0) return;
    std::memcpy(options_.preferenceFactors, factors.factors, sizeof(options_.preferenceFactors));
    RaiseChanged();
}

void RoutingOptionsHolder::GetPreferenceFactors(PreferenceFactors& out) const {
    out.valid = false;
    std::memcpy(out.factors, options_.preferenceFactors, sizeof(out.factors));
}

void RoutingOptionsHolder::SetPreferenceFactor(int index, float value) {
    if (index < 0 || index >= kFactors) return;
    if (options_.preferenceFactors[index] == value) return;
    options_.preferenceFactors[index] = value;
    RaiseChanged();
}

float RoutingOptionsHolder::GetPreferenceFactor(int index) const {
    if (index < 0 || index >= kFactors) return 0.0f;
    return options_.preferenceFactors[index];
}

const RoutingOptions& RoutingOptionsHolder::PrepareForCalculation() {
    // Strictly above 1.0: a factor of exactly 1.0 clears the word.
    options_.routerWords[RoutingOptions::kAvoidClassZeroWord] =
        options_.preferenceFactors[RoutingOptions::kAvoidClassZeroFactor] > 1.0f ? 1 : 0;
    return options_;
}
