#pragma once
// What the junction picture's drawer needs to know about the junction's surroundings, and
// how close to a pictured junction the picture appears. Properties are the country rules'
// general properties (decimal texts).
#include <cstdint>

#include "engine/guidance/Forward.h"
#include "engine/guidance/rules/GuidanceMap.h"
#include "engine/mapdb/route/RouteElement.h"

class CountryRules;

// Classes of the map's road elements.
inline constexpr int kFirstRoadElementType = 1001;
inline constexpr int kLastRoadElementType = 1100;

// Environments of a junction picture.
inline constexpr int32_t kJunctionInTunnel = 4;
inline constexpr int32_t kJunctionUrban = 0;
inline constexpr int32_t kJunctionOther = 2;

// "JunctionViewFactor" as a number in [0, 2]; 1 when absent.
float JunctionViewFactor(const GuidanceTextMap& properties);
// A tunnel object (classes 1604-1605) near the element's first point runs between the
// element's two ends.
bool IsTunnelElement(IGuidanceMap& map, int32_t element, const GuidanceTextMap& properties);
// Outside the USA the item's city bit decides; there (or in an unknown country) the count
// of roads around the element's first point.
bool IsUrbanItem(IGuidanceMap& map, const CountryRules& rules, const RouteElement& item,
                 const GuidanceTextMap& properties);
