/*
 * Finds the route item nearest to a point and removes the targets that lie before it. Item indexes
 * count from where the iterator stands on entry, and both functions move it, so the second needs
 * an iterator set to the same starting item as the first had.
 */
#include "engine/routing/server/TargetReanchor.h"

#include <cstddef>

#include "foundation/geo/PlanarGeometry.h"

NearestRouteItem FindNearestRouteItem(IRouteIterator* walk, GeoPoint p) {
    NearestRouteItem nearest;
    nearest.point = p;
    if (walk == nullptr || !walk->IsValid()) return nearest;
    bool started = false;
    float best = 0.0f;
    int index = 0;
    for (bool more = true; more; more = walk->Next(), ++index) {
        const std::vector<GeoPoint>& shape = walk->Current()->polyline;
        // Items without a shape still raise the index, which keeps it in step with the walk.
        if (shape.empty()) continue;
        if (!started) {
            // The route's first shape point is where the search starts.
            started = true;
            best = SquaredDistance(p, shape.front());
            nearest.index = index;
            nearest.point = shape.front();
        }
        for (size_t i = 1; i < shape.size(); ++i) {
            const GeoPoint q = ClosestPointOnSegment(p, shape[i - 1], shape[i]);
            const float d = SquaredDistance(p, q);
            // A tie goes to the later item: at the point shared by items 2 and 3 the result is 3,
            // so item 2 counts as passed.
            if (d <= best) {
                best = d;
                nearest.index = index;
                nearest.point = q;
            }
        }
    }
    return nearest;
}

void DropPassedTargets(std::vector<ILocationPartPtr>& targets, IRouteIterator* walk, int itemIndex, GeoPoint p) {
    size_t passed = 0;
    if (walk != nullptr) {
        // Targets are matched in order, at most one per item, and the item at itemIndex isn't
        // checked. With targets on links 4 and 9, items 4, 7, 9 and itemIndex 2, just the first
        // target goes.
        for (int index = 0; index < itemIndex && passed < targets.size() && walk->IsValid(); ++index) {
            const ILocationPartPtr& target = targets[passed];
            if (target && walk->Current()->linkId == target->GetLinkId()) ++passed;
            if (!walk->Next()) break;
        }
    }
    targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(passed));
    // A last remaining target is kept however far away it is.
    if (targets.size() < 2) return;
    size_t nearest = 0;
    bool found = false;
    float best = 0.0f;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        GeoPoint point;
        targets[i]->GetPoint(point);
        const float d = SquaredDistance(p, point);
        if (!found || d < best) {
            found = true;
            best = d;
            nearest = i;
        }
    }
    targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(nearest));
}
