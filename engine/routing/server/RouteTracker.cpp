/*
 * Keeps the current route and an iterator to its remaining part, both guarded by the route lock.
 * Each new matched position is searched for on a clone of that iterator, which replaces the stored
 * one only on a hit. Listeners are called after the explicit Leave, so they don't run under the
 * hold taken here.
 */
#include "engine/routing/server/RouteTracker.h"

#include <cstdlib>

#include "engine/mapdb/route/RouteElement.h"

// Route and iterator change under one lock, so no position is matched against a mixture of two
// routes.
void RouteTracker::SetRoute(const RouteResult& result) {
    RecursiveLockGuard guard(routeLock_);
    remaining_ = result.CreateIterator();
    route_ = result;
}

RouteIteratorPtr& RouteTracker::GetRemainingRoute(RouteIteratorPtr& out) const {
    RecursiveLockGuard guard(routeLock_);
    out = remaining_ ? remaining_->Clone() : RouteIteratorPtr();
    return out;
}

RouteResult RouteTracker::GetRouteResult() const {
    RecursiveLockGuard guard(routeLock_);
    return route_;
}

bool RouteTracker::OnPosition(const PositionInfo& position) {
    if (position.segmentId == -1) return false;
    // An unchanged matched point raises no event, and false is returned whether or not the vehicle
    // is on the route.
    if (position.matchedPoint == last_.matchedPoint) return false;
    last_ = position;

    routeLock_.Enter();
    if (!remaining_ || !remaining_->IsValid()) {
        const bool hasRoute = static_cast<bool>(route_.route);
        routeLock_.Leave();
        if (!hasRoute) return false;
        NotifyOffRoute();
        return true;
    }
    // The search runs forwards only. If the link isn't found, the clone runs off the end while the
    // stored iterator keeps its place for the next position.
    RouteIteratorPtr walk = remaining_->Clone();
    bool onRoute = false;
    if (walk) {
        while (walk->IsValid() && walk->Current()->linkId != position.segmentId) {
            rememberedHeading_ = 0;
            walk->Next();
        }
        if (walk->IsValid()) {
            const int32_t current = walk->Current()->linkId;
            const int32_t next = walk->PeekNext()->linkId;
            // Two successive items on one link can't be told apart by id: a heading of 10
            // remembered and 190 now differ by 180, so the walk moves to the second item.
            if (current == next) {
                if (rememberedHeading_ == 0) {
                    rememberedHeading_ = position.matchedHeading;
                } else if (std::abs(position.matchedHeading - rememberedHeading_) >= kTurnBackDegrees) {
                    walk->Next();
                }
            }
        }
        onRoute = walk->IsValid() && walk->Current()->linkId == position.segmentId;
        if (onRoute) remaining_ = walk;
    }
    // Copied before the lock is released, as SetRoute may replace the member from then on.
    RouteIteratorPtr remaining = remaining_;
    routeLock_.Leave();

    if (position.matchFlag == 0 || !onRoute) {
        NotifyOffRoute();
        return true;
    }
    NotifyRouteProgress(remaining, &position);
    return false;
}

void RouteTracker::NotifyRouteProgress(RouteIteratorPtr remaining, const PositionInfo* position) {
    progress_.Raise(std::move(remaining), position);
}

void RouteTracker::NotifyOffRoute() { offRoute_.Raise(); }
