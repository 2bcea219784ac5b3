#pragma once
// The current route cut into road pieces in route order: whether a map piece lies on the
// route, and walks along the route for dead reckoning and motion prediction.
#include <vector>

#include "engine/positioning/matcher/SegmentSource.h"
#include "foundation/threads/RecursiveLock.h"

class RouteSegments : public SegmentSource {
public:
    RouteSegments() = default;

    // Replaces the pieces; a null route leaves none, and an item without shape discards
    // every piece loaded so far. The route is released afterwards.
    void Load(IRouteItemCursorPtr route);
    // The route piece of s's element that shares an end point with s and runs within 10
    // degrees of it, nearest first; only the first run of s's element on the route counts.
    [[nodiscard]] bool FindRouteSegment(const RoadSegment& s, RoadSegment& found) const;
    // Collects the route pieces from s (matched at point) on until distance metres are
    // covered. False when the route ends first or s is not on the route. uTurn tells
    // whether the route turned back on one element on the way.
    [[nodiscard]] bool Walk(const RoadSegment& s, GeoPoint point, float distance, std::vector<RoadSegment>& pieces,
                            bool& uTurn);

    bool HasSegments() const { return !lastSegment_.IsEmpty(); }
    const RoadSegment& GetLastSegment() const { return lastSegment_; }

private:
    RoadSegment lastSegment_;
    RecursiveLock lock_;
};
