#pragma once
// Follows the vehicle along the current route: for every matched position it moves its
// iterator to the item the vehicle drives on and tells its listeners where on the route the
// vehicle is, or that it has left the route.
#include <cstdint>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/events/EventSource.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "foundation/threads/RecursiveLock.h"

class RouteTracker : public EventTarget {
public:
    using ProgressEvents = EventSource<RouteIteratorPtr, const PositionInfo*>;
    using OffRouteEvents = EventSource<>;

    explicit RouteTracker(int value = 0) : value_(value) {}
    RouteTracker(const RouteTracker&) = delete;
    RouteTracker& operator=(const RouteTracker&) = delete;

    void SetRoute(const RouteResult& result);
    // A clone of the remaining-route iterator; null without a route.
    RouteIteratorPtr& GetRemainingRoute(RouteIteratorPtr& out) const;
    RouteResult GetRouteResult() const;

    // True when the off-route listeners were told.
    bool OnPosition(const PositionInfo& position);
    void NotifyRouteProgress(RouteIteratorPtr remaining, const PositionInfo* position);
    void NotifyOffRoute();

    ProgressEvents& ProgressListeners() { return progress_; }
    OffRouteEvents& OffRouteListeners() { return offRoute_; }
    int GetValue() const { return value_; }

private:
    // A route that turns back on the link it runs along is told apart by this much turn.
    static constexpr int kTurnBackDegrees = 135;

    ProgressEvents progress_;
    OffRouteEvents offRoute_;
    mutable RecursiveLock routeLock_;
    RouteResult route_{RouteResult::kNoRoute};
    RouteIteratorPtr remaining_;
    PositionInfo last_;
    // Heading first seen on an item whose link the next item uses again; 0: none.
    int16_t rememberedHeading_ = 0;
    int value_;
};

using RouteProgressTracker = RouteTracker;
