/*
 * Turns the map's corridor hits into candidates that can be sorted by their place along the route.
 * Making a candidate loads its element, drops repeats through the caller's set and computes a
 * ranking in metres. The comparison orders candidates by that ranking and breaks ties with the
 * hit's own values.
 */
#include "search/alongroute/CorridorCandidate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/mapdb/overlay/IMapElement.h"

namespace {

// The map states the distances; a value that is no number or out of range counts as 0 or
// the limit rather than being converted blindly.
int32_t WholeMetres(double metres) {
    // Infinities end here as well and become 0, not the limit. Finite values are cut and clamped:
    // 12.9 gives 12, and 3e9 gives 2147483647.
    if (!std::isfinite(metres)) return 0;
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::clamp(metres, kLow, kHigh));
}

}  // namespace

std::optional<CorridorCandidate> CorridorCandidate::Make(const CorridorHit& hit, ICorridorMap& map,
                                                         std::set<int32_t>& seen, const std::vector<int32_t>& offsets) {
    IMapElementPtr element = map.GetElement(hit.elementId);
    if (!element) return std::nullopt;
    // The element's own id is the key, so the first hit on an element wins and later ones are
    // dropped, even if they lie closer.
    if (!seen.insert(element->GetId()).second) return std::nullopt;
    const bool inChunk = hit.polyline >= 0 && static_cast<size_t>(hit.polyline) < offsets.size();
    // With offsets {0, 5000}, a hit on polyline 1 at 320.9 along and 45.7 away ranks 320 + 45 +
    // 5000 = 5365. The sum is 64 bits wide, so adding cannot overflow.
    const int64_t ranking = static_cast<int64_t>(WholeMetres(hit.along)) + WholeMetres(hit.distance) +
                            (inChunk ? offsets[static_cast<size_t>(hit.polyline)] : 0);
    CorridorCandidate candidate{hit, std::move(element), static_cast<int32_t>(static_cast<uint32_t>(ranking))};
    return candidate;
}

bool CorridorCandidate::Less::operator()(const CorridorCandidate& a, const CorridorCandidate& b) const {
    // The ranking holds the low 32 bits of the sum, so it must be compared unsigned: 2147483657 is
    // stored as a negative number but still sorts after 2147483647.
    if (a.ranking != b.ranking) return static_cast<uint32_t>(a.ranking) < static_cast<uint32_t>(b.ranking);
    if (a.hit.polyline != b.hit.polyline) return a.hit.polyline < b.hit.polyline;
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    return static_cast<uint32_t>(a.hit.elementId) < static_cast<uint32_t>(b.hit.elementId);
}

int32_t PreferredSide(ICorridorMap& map, IMapElement& element) {
    const int32_t code = map.GetSecondaryPoiCode(element);
    // Codes in the swap list give 0, all others 1.
    return std::find(std::begin(kSideSwapCodes), std::end(kSideSwapCodes), code) != std::end(kSideSwapCodes) ? 0 : 1;
}
