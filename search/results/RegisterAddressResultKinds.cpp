#include <new>

#include "engine/routing/nearby/ResultKindRegistry.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoPositionResult.h"

namespace {
template <class Kind>
GeoResult* MakeAddressKind(int /*kind*/) {
    return new (std::nothrow) Kind();
}
}  // namespace

void RegisterAddressResultKinds() {
    (void)RegisterResultKind(GeoResult::kCountry, &MakeAddressKind<GeoCountryResult>);
    (void)RegisterResultKind(GeoAreaLevel9Result::kKind, &MakeAddressKind<GeoAreaLevel9Result>);
    (void)RegisterResultKind(GeoResult::kFederalState, &MakeAddressKind<GeoFederalStateResult>);
    (void)RegisterResultKind(GeoAreaLevel3Result::kKind, &MakeAddressKind<GeoAreaLevel3Result>);
    (void)RegisterResultKind(GeoAreaLevel20Result::kKind, &MakeAddressKind<GeoAreaLevel20Result>);
    (void)RegisterResultKind(GeoCityResult::kKind, &MakeAddressKind<GeoCityResult>);
    (void)RegisterResultKind(GeoPlaceResult::kKind, &MakeAddressKind<GeoPlaceResult>);
    (void)RegisterResultKind(GeoAreaLevel1Result::kKind, &MakeAddressKind<GeoAreaLevel1Result>);
    (void)RegisterResultKind(GeoPositionResult::kKind, &MakeAddressKind<GeoPositionResult>);
    (void)RegisterResultKind(GeoNamedPositionResult::kKind, &MakeAddressKind<GeoNamedPositionResult>);
}
