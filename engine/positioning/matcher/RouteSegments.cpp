/*
 * Cuts a route into pieces, finds the route piece that corresponds to a map piece, and collects
 * the pieces ahead of a matched position. Load rebuilds segments_ in route order, and
 * FindRouteSegment and Walk scan it in that order, comparing element ids before the costlier
 * geometry.
 */
#include "engine/positioning/matcher/RouteSegments.h"

#include <cmath>
#include <utility>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/IRouteItemCursor.h"
#include "engine/positioning/matcher/MatcherGeometry.h"
#include "foundation/geo/GeoDistance.h"

namespace {

// Degrees within which a route piece counts as the same way as a map piece.
constexpr int kSameWayDegrees = 10;

// Both headings run from start to end, so the same stretch drawn the other way differs by 180
// degrees and does not count.
bool SameWay(const RoadSegment& a, const RoadSegment& b) {
    return HeadingDifference(a.Heading(false, false), b.Heading(false, false)) <= kSameWayDegrees;
}

bool SharesEndPoint(const RoadSegment& r, const RoadSegment& s) {
    return r.start == s.start || r.end == s.end || r.start == s.end || r.end == s.start;
}

}  // namespace

void RouteSegments::Load(IRouteItemCursorPtr route) {
    RecursiveLockGuard guard(lock_);
    ClearSegments();
    if (route != nullptr && route->IsValid()) {
        std::vector<GeoPoint> shape;
        // The current item is read before the first Next, so the item the cursor already stands on
        // is not skipped.
        for (bool more = true; more; more = route->Next()) {
            const RouteItemRecord item = route->Current();
            shape.clear();
            if (!route->GetShape(item, shape)) {
                ClearSegments();
                break;
            }
            const int32_t code = RoadSegment::DirectionCodeOf(item.attributes);
            // Written as k + 1 < size() because size() - 1 would wrap round for an empty shape.
            // Three points give pieces 1 and 2.
            for (size_t k = 0; k + 1 < shape.size(); ++k)
                AddSegment(item.elementId, shape[k], shape[k + 1], code, static_cast<int16_t>(k + 1));
        }
    }
    // HasSegments looks only at this copy, so it is refreshed after a failed load too.
    lastSegment_ = segments_.empty() ? RoadSegment{} : segments_.back();
    route = nullptr;
}

bool RouteSegments::FindRouteSegment(const RoadSegment& s, RoadSegment& found) const {
    bool inRun = false;
    bool any = false;
    float best = 0.0f;
    for (const RoadSegment& r : segments_) {
        if (r.id != s.id) {
            if (inRun) break;
            continue;
        }
        inRun = true;
        if (!SharesEndPoint(r, s) || !SameWay(r, s)) continue;
        // Adding up both ends favours a piece lying along s over one that merely touches it; on a
        // tie the earlier piece stays.
        const float e = AreaDistanceToSegment(r.start, s) + AreaDistanceToSegment(r.end, s);
        if (!any || e < best) {
            best = e;
            found = r;
            any = true;
        }
    }
    return any;
}

bool RouteSegments::Walk(const RoadSegment& s, GeoPoint point, float distance, std::vector<RoadSegment>& pieces,
                         bool& uTurn) {
    RecursiveLockGuard guard(lock_);
    pieces.clear();
    uTurn = false;
    bool found = false;
    float travelled = 0.0f;
    double previousBearing = 0.0;
    for (const RoadSegment& r : segments_) {
        if (!found) {
            if (r.id != s.id || !(r.end == s.end) || !SameWay(s, r)) continue;
            // Only the rest of s beyond the matched point counts, although the whole route piece
            // is collected.
            travelled = AreaDistance(point, s.end);
            pieces.push_back(r);
            previousBearing = GeoBearing(r.start, r.end);
            found = true;
        } else {
            travelled += AreaDistance(r.start, r.end);
            pieces.push_back(r);
            const double bearing = GeoBearing(r.start, r.end);
            const int turn = HeadingDifference(static_cast<int>(bearing), static_cast<int>(previousBearing));
            // The id test leaves out sharp turns between different elements. The previous piece
            // exists, since the first match has already pushed one.
            if (turn >= 179 && turn <= 181 && pieces[pieces.size() - 2].id == r.id) uTurn = true;
            previousBearing = bearing;
        }
        // Reaching the distance exactly does not stop the walk: with 40 metres left on s, a
        // distance of 100 and next pieces of 60 and 30, the last one is collected too.
        if (!(travelled <= distance)) break;
    }
    return !pieces.empty() && travelled >= distance;
}
