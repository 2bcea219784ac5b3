/*
 * Finds how much of the matched link is still to drive, and turns the route items ahead into block
 * entries. The first function scans the link shape for a recorded segment end and leaves the
 * measuring to the polyline helpers; the second adds up whole item lengths. Neither keeps state
 * between calls.
 */
#include "engine/routing/server/RouteBlockAhead.h"

#include <algorithm>
#include <iterator>

#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/PolylineLength.h"

namespace {
// Bit 31 set, bit 30 clear: the router blocks the link whichever way it is driven.
constexpr uint32_t kBothDirections = 0x80000000u;
constexpr uint32_t kDirectionBit30 = 0x40000000u;
}  // namespace

double DistanceLeftOnLink(const PositionInfo& position, const std::vector<GeoPoint>& linkShape) {
    if (position.segmentId == -1) return 0.0;
    const GeoPoint* begin = linkShape.data();
    const GeoPoint* end = begin + linkShape.size();
    for (const GeoPoint& point : linkShape) {
        if (point == position.segmentStart) return PolylineLengthToEnd(position.matchedPoint, begin, end);
        if (point == position.segmentEnd) return PolylineLengthFromStart(position.matchedPoint, begin, end);
    }
    return 0.0;
}

std::vector<RouteBlockEntry> CollectBlockAhead(IRouteIterator* remaining, double alreadyCovered, int distance) {
    std::vector<RouteBlockEntry> entries;
    if (remaining == nullptr) return entries;
    double covered = alreadyCovered;
    // An item that crosses the limit is still blocked whole: with 120 covered, a distance of 500
    // and items of 200, 300 and 100, two entries result.
    for (bool more = remaining->IsValid(); more && covered < distance; more = remaining->Next()) {
        const RouteElement* item = remaining->Current();
        RouteBlockEntry entry;
        // Link 5 becomes 0x80000005; the mask comes last so that a bit 30 carried in by the id is
        // cleared too.
        entry.linkAndDirection = (static_cast<uint32_t>(item->linkId) | kBothDirections) & ~kDirectionBit30;
        entries.push_back(entry);
        covered += item->length;
    }
    return entries;
}
