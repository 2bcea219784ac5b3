/*
 * Adapts a RouteCalculator to the calculation core that the router service drives. Create wraps a
 * new calculator and returns an empty pointer when either allocation fails. The caller sets road
 * graph, map path and observer first, then calls Search, which translates the request and returns
 * the calculator's code unchanged.
 */
#include "engine/routing/service/RouteCalculatorCore.h"

#include <new>

#include "engine/routing/service/IRouterRoadGraph.h"

RouteCalculationPtr RouteCalculatorCore::Create() {
    RouteCalculatorPtr calculator = RouteCalculator::Create();
    if (!calculator) return RouteCalculationPtr();
    return RouteCalculationPtr(new (std::nothrow) RouteCalculatorCore(std::move(calculator)));
}

// The observer is not owned and must stay valid until it is replaced. Null detaches the relay, so
// the calculator has no listener left to call.
void RouteCalculatorCore::SetObserver(ICalculationProgress* observer) {
    relay_.observer = observer;
    calculator_->SetProgressListener(observer != nullptr ? &relay_ : nullptr);
}

void RouteCalculatorCore::SetRoadGraph(std::shared_ptr<IRouterRoadGraph> graph) {
    calculator_->SetMapDatabase(graph ? graph->GetNetwork() : nullptr);
}

void RouteCalculatorCore::SetMapPath(const std::wstring& path) {
    // A map without zones is routed without them.
    static_cast<void>(calculator_->LoadZones(path));
}

// Values pass over unconverted, only under other field names: avoidTraffic 1 becomes
// considerTraffic 1, and kind 3 stays 3.
RouteCalcRequest RouteCalculatorCore::ToCalcRequest(const RouteRequest& request) {
    RouteCalcRequest out;
    out.considerTraffic = request.avoidTraffic;
    out.allowReuse = request.reroute;
    out.restrictedStartCheck = request.calculationFlag;
    out.kind = request.kind;
    out.passThroughA = request.rerouteAgain;
    out.passThroughB = request.reservedFlag;
    out.startBothWays = request.startBothWays;
    return out;
}

int RouteCalculatorCore::Search(const LinkPosition& start, const LinkPosition& destination,
                                const RouteRequest& request) {
    return calculator_->Calculate(start, destination, ToCalcRequest(request));
}
