/*
 * Computes a piece's heading, optionally adjusted to its one-way code, and reverses a piece by
 * swapping its ends and flipping that code together, so that the permitted direction on the ground
 * stays the same.
 */
#include "engine/positioning/matcher/RoadSegment.h"

#include <utility>

#include "foundation/geo/GeoDistance.h"

int16_t RoadSegment::Heading(bool directional, bool ignoreOneWay) const {
    int h = static_cast<int>(GeoBearing(start, end));
    if (!directional) return static_cast<int16_t>(h);
    // Turns sloping pieces round: a westward 270 becomes 90, an eastward 90 becomes 270.
    const bool backward = directionCode == kOneWayBackward && !ignoreOneWay;
    if (end.x < start.x) {
        if (h < 180) h += 180;
        if (backward && h >= 181) h -= 180;
    } else if (end.x > start.x) {
        if (h > 180) h -= 180;
        if (backward && h <= 179) h += 180;
    } else {
        h = end.y > start.y ? 360 : 180;
    }
    return static_cast<int16_t>(h);
}

void RoadSegment::Reverse() {
    std::swap(start, end);
    directionCode = FlipDirectionCode(directionCode);
}
