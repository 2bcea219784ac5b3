/*
 * Answers three questions about a pictured junction: how far the trigger distance is stretched,
 * whether the road is in a tunnel, and whether it lies in a built-up area. UpdateJunctionView
 * calls these tests when it finds a picture. They keep no state; limits come from the property map
 * with defaults for absent keys, and shapes come from the map.
 */
#include "engine/guidance/advisor/JunctionViewTests.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/guidance/analyser/TurnGeometry.h"
#include "engine/guidance/rules/CountryRules.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"
#include "foundation/geo/GeoOffset.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

constexpr float kMaxJunctionViewFactor = 2.0f;
constexpr int32_t kDefaultTunnelSearch = 10;       // metres
constexpr int32_t kDefaultUrbanThreshold = 50;     // roads
constexpr int32_t kDefaultUrbanDiameter = 1000;    // metres
constexpr int kFirstTunnelType = 1604;
constexpr int kLastTunnelType = 1605;
// Squared degrees within which two ends count as one point.
constexpr float kSameEnd = 1.78e-8f;

// A property as a non-negative integer, or the fallback when absent.
int32_t Count(const GuidanceTextMap& properties, const wchar_t* key, int32_t fallback) {
    // A negative value becomes 0 rather than the fallback: "-5" gives 0, an absent key the
    // default.
    const auto found = properties.find(key);
    const int32_t value = found != properties.end() ? ParseInt(found->second.c_str()) : fallback;
    return value < 0 ? 0 : value;
}

bool FirstAndLast(IGuidanceElement& element, GeoPoint& first, GeoPoint& last) {
    const std::vector<GeoPoint> shape = element.GetShape();
    // A shape of one point passes, with both ends equal.
    if (shape.empty()) return false;
    first = shape.front();
    last = shape.back();
    return true;
}

}  // namespace

float JunctionViewFactor(const GuidanceTextMap& properties) {
    const auto found = properties.find(L"JunctionViewFactor");
    if (found == properties.end()) return 1.0f;
    // "2.5" gives 2 and "-1" gives 0. A factor of 0 makes the trigger distance 0, and the picture
    // then never becomes active.
    const float factor = ParseFloat(found->second.c_str());
    if (factor < 0.0f) return 0.0f;
    return factor > kMaxJunctionViewFactor ? kMaxJunctionViewFactor : factor;
}

bool IsTunnelElement(IGuidanceMap& map, int32_t elementId, const GuidanceTextMap& properties) {
    const GuidanceElementPtr element = map.GetElement(elementId);
    GeoPoint l;
    GeoPoint q;
    if (!element || !FirstAndLast(*element, l, q)) return false;
    const int32_t side = Count(properties, L"MaxTunnelSearchDistance", kDefaultTunnelSearch);
    for (const GuidanceElementPtr& tunnel :
         map.FindElements(GeoRectAround(l, side / 2), kFirstTunnelType, kLastTunnelType)) {
        GeoPoint e;
        GeoPoint i;
        if (!FirstAndLast(*tunnel, e, i)) continue;
        // The tunnel may be digitised in either direction, so both pairings of ends are tried. The
        // limit of 1.78e-8 squared degrees is about 0.00013 degrees, some 15 metres of latitude.
        if ((SquaredDistance(e, l) < kSameEnd && SquaredDistance(i, q) < kSameEnd) ||
            (SquaredDistance(i, l) < kSameEnd && SquaredDistance(e, q) < kSameEnd)) {
            return true;
        }
    }
    return false;
}

bool IsUrbanItem(IGuidanceMap& map, const CountryRules& rules, const RouteElement& item,
                 const GuidanceTextMap& properties) {
    std::wstring country;
    if (rules.GetCountryName(item.linkId, country) && country != L"USA") {
        return (item.attributes & RouteItemBits::City) != 0;
    }
    const int32_t threshold = Count(properties, L"RoadThresholdToCountAsUrban", kDefaultUrbanThreshold);
    const int32_t diameter = Count(properties, L"UrbanDiameter", kDefaultUrbanDiameter);
    const GuidanceElementPtr element = map.GetElement(item.linkId);
    GeoPoint first;
    GeoPoint last;
    // Without a shape the count is taken as 0, which reaches the threshold only if that is 0 as
    // well.
    if (!element || !FirstAndLast(*element, first, last)) return threshold == 0;
    const size_t roads = map.FindElements(GeoRectAround(first, diameter), kFirstRoadElementType, kLastRoadElementType).size();
    // With the default threshold, 50 roads are urban and 49 are not.
    return static_cast<int32_t>(roads) >= threshold;
}
