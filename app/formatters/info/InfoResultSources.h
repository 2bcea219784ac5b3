#pragma once
// The search results that the info popup's formatters show, by where they come from: the
// result proxy, the search manager's selection, the controller's last target, the country
// at the current position and the targets of the route plan. Each is null when its source
// is missing.
#include <cstdint>

#include "engine/routing/nearby/Forward.h"

// The info popup's modes: where its entries come from.
namespace infomode {
constexpr int32_t kChoose = 1;  // resolved at construction
constexpr int32_t kSearchResults = 2;
constexpr int32_t kSelectedResult = 3;
constexpr int32_t kLastTarget = 4;
constexpr int32_t kCurrentCountry = 5;
constexpr int32_t kRoutePlan = 6;
constexpr int32_t kLegend = 7;  // the body: a title only
}  // namespace infomode

// Mode 1: 2 while the search manager holds a current search, else 3.
int32_t ResolveInfoMode(int32_t mode);

// Null for an unknown ID and for a result of kind -1.
GeoResultPtr ProxyResult(int32_t id);
// The proxy ID of the selected result; 0 for none.
int32_t SelectedResultId();
GeoResultPtr SelectedResult();
GeoResultPtr LastTargetResult();
// The country (kind 0) of the search result of the target at the current position.
GeoResultPtr CurrentCountryResult();
// 0 without a route plan.
int32_t RoutePlanTargetCount();
GeoResultPtr RoutePlanTargetResult(int32_t index);
