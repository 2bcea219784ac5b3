#pragma once
// The routing component's events with their listener lists. Listeners subscribe with
// EventSource::Add; each list raises under its own two locks, so a listener may remove
// itself while it is called, and must copy what it needs from the records it is handed
// during the call.
#include <memory>

#include "engine/routing/events/EventSource.h"

class IAdvice;
class ILaneInfoHolder;
class SignPostInfo;
struct SpeedLimitInfo;

class RoutingEvents {
public:
    RoutingEvents() = default;
    RoutingEvents(const RoutingEvents&) = delete;
    RoutingEvents& operator=(const RoutingEvents&) = delete;
    virtual ~RoutingEvents() = default;

    EventSource<>& OptionsChanged() { return optionsChanged_; }
    EventSource<const SignPostInfo*>& SignPostChanged() { return signPostChanged_; }
    EventSource<const SpeedLimitInfo*>& SpeedLimitChanged() { return speedLimitChanged_; }
    EventSource<ILaneInfoHolder*>& LaneInfoChanged() { return laneInfoChanged_; }
    // True when a route is available, false when it was cancelled.
    EventSource<bool>& RouteCalculated() { return routeCalculated_; }
    EventSource<std::shared_ptr<IAdvice>>& AdviceChanged() { return adviceChanged_; }
    // True for the last target of the plan.
    EventSource<bool>& DestinationReached() { return destinationReached_; }
    EventSource<int>& RecalculationStarted() { return recalculationStarted_; }
    EventSource<>& RecalculationFinished() { return recalculationFinished_; }

private:
    EventSource<> optionsChanged_;
    EventSource<const SignPostInfo*> signPostChanged_;
    EventSource<const SpeedLimitInfo*> speedLimitChanged_;
    EventSource<ILaneInfoHolder*> laneInfoChanged_;
    EventSource<bool> routeCalculated_;
    EventSource<std::shared_ptr<IAdvice>> adviceChanged_;
    EventSource<bool> destinationReached_;
    EventSource<int> recalculationStarted_;
    EventSource<> recalculationFinished_;
};
