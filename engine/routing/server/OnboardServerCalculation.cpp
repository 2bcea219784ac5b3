// Route calculations of the onboard server and the handlers of the services' events.
#include "engine/routing/server/OnboardServerImpl.h"

std::vector<RouteBlockEntry> OnboardServerImpl::BlockRouteAhead(int32_t, ICalculationProgress*, bool) {
    RecursiveLockGuard guard(mainLock_);
    return blockList_;
}

bool OnboardServerImpl::RefreshRoute(ICalculationProgress*) {
    RecursiveLockGuard guard(mainLock_);
    return EnsureRouterReady();
}

RouteResult& OnboardServerImpl::CalculateRouteToTargets(RouteResult& out, const PositionInfo*,
                                                        const std::vector<ILocationPartPtr>&, uint8_t, int*,
                                                        ICalculationProgress*, uint8_t) {
    RecursiveLockGuard guard(mainLock_);
    out = currentResult_;
    return out;
}

RouteResult& OnboardServerImpl::CalculateRoute(RouteResult& out, const PositionInfo*, ILocationPartPtr, uint8_t,
                                               ICalculationProgress*, uint8_t, uint8_t, uint8_t) {
    RecursiveLockGuard guard(mainLock_);
    out = currentResult_;
    return out;
}

void OnboardServerImpl::CancelRouteCalculation() {}

void OnboardServerImpl::StopWorker() {
    if (!worker_.IsRunning()) return;
    worker_.GetEvent().Set();
    stopEvent_.Set();
    (void)worker_.Join();
}

void OnboardServerImpl::OnPositionUpdate(const PositionInfo& position) {
    if (tracker_) (void)tracker_->OnPosition(position);
    PositionListeners().Raise(position);
}

void OnboardServerImpl::OnRouteProgress(RouteIteratorPtr, const PositionInfo*) {}

void OnboardServerImpl::OnOffRoute() {}

void OnboardServerImpl::OnTrafficOnRoute(int32_t id, bool) { TrafficOnRouteListeners().Raise(id); }

void OnboardServerImpl::OnTrafficChanged(int32_t id, bool) { TrafficChangedListeners().Raise(id); }
