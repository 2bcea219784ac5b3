/*
 * Fills the result kind registry with creation functions, so that a kind number can be turned into
 * an empty result object. Classes that know their own kind share one function template, while POI
 * categories and subcategories share a class and need the number passed on. It has to run before
 * stored chains are parsed, because the parser relies on the registered kinds.
 */
#include <new>

#include "engine/routing/nearby/ResultKindRegistry.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoAddressPointResult.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"
#include "search/results/GeoPositionResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"

namespace {
// Each instantiation is a plain function without state, so its address can be registered. The
// number is ignored because the class already fixes it: GeoStreetResult's default constructor
// passes its own kind, 9, to its base. Kind therefore needs a public default constructor.
template <class Kind>
GeoResult* MakeAddressKind(int /*kind*/) {
    // Yields null instead of throwing when the object's memory cannot be allocated, so callers
    // have to expect null.
    return new (std::nothrow) Kind();
}
// Categories and subcategories share a class, made with their code.
GeoResult* MakePoiCategoryKind(int kind) { return new (std::nothrow) GeoPoiCategoryResult(kind); }
}  // namespace

// A class must be registered under the kind its constructor sets, or a request for one kind would
// return an object that reports another.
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
    (void)RegisterResultKind(GeoStreetElementResult::kKind, &MakeAddressKind<GeoStreetElementResult>);
    (void)RegisterResultKind(GeoStreetResult::kKind, &MakeAddressKind<GeoStreetResult>);
    (void)RegisterResultKind(GeoCrossingResult::kKind, &MakeAddressKind<GeoCrossingResult>);
    (void)RegisterResultKind(GeoPoiCategoryResult::kCategoryKind, &MakePoiCategoryKind);
    (void)RegisterResultKind(GeoPoiCategoryResult::kSubcategoryKind, &MakePoiCategoryKind);
    // The factory's POIs have origin 1.
    (void)RegisterResultKind(GeoPoiResult::kKind, &MakeAddressKind<GeoPoiResult>);
    (void)RegisterResultKind(GeoHouseNumberResult::kKind, &MakeAddressKind<GeoHouseNumberResult>);
    (void)RegisterResultKind(GeoAddressPointResult::kKind, &MakeAddressKind<GeoAddressPointResult>);
}
