/*
 * Declares the adapter between the service's core interface and the calculator; most methods
 * forward directly. Parameters are read as a reference, changed in a copy by the caller, completed
 * with the speed table and handed back. Progress runs the other way, from the calculator through
 * the relay to the observer.
 */
#pragma once
// The route calculator as the router service's calculation core: the service's request
// becomes the calculator's, its observer the calculator's progress listener.
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/service/ICalculationProgress.h"
#include "engine/routing/service/IRouteCalculationCore.h"

class RouteCalculatorCore final : public IRouteCalculationCore {
public:
    explicit RouteCalculatorCore(RouteCalculatorPtr calculator) : calculator_(std::move(calculator)) {}
    // Empty when memory ran out.
    static RouteCalculationPtr Create();

    RouteElementList* GetItemList(int selector) override { return calculator_->GetItemList(selector); }
    IRouteRoadGraph* GetRoadGraph() override { return calculator_->GetRoadGraph(); }
    const RouteSearchParams& GetParameters() const override { return *calculator_->GetParams(); }
    void SetParameters(const RouteSearchParams& params) override { calculator_->SetParams(params); }
    // Works on the caller's copy, not on the calculator's own parameters, so SetParameters must
    // follow for the table to reach a search.
    void CompleteParameters(RouteSearchParams& params) const override { params.BuildSpeedTable(); }
    void SetObserver(ICalculationProgress* observer) override;
    void SetRoadGraph(std::shared_ptr<IRouterRoadGraph> graph) override;
    void SetMapPath(const std::wstring& path) override;
    int Search(const LinkPosition& start, const LinkPosition& destination, const RouteRequest& request) override;
    // Only the selector varies. The service uses it to choose between building the route of the
    // last search and adopting one that is already there.
    RouteElementList* GetRouteItems(int selector) override { return calculator_->GetRouteItems(0, 0, selector); }
    float GetLength() override { return calculator_->GetLength(); }
    float GetTimeHours() override { return calculator_->GetTravelTime(); }

    // The request the calculator gets for a service request.
    static RouteCalcRequest ToCalcRequest(const RouteRequest& request);

private:
    // The calculator is given this object's address, so it is a member and not a local. Without an
    // observer nothing counts as cancelled and progress is dropped.
    class Relay final : public RouteProgressListener {
    public:
        bool IsCancelled() override { return observer != nullptr && observer->IsCancelled(); }
        void ReportProgress(int percent) override {
            if (observer != nullptr) observer->ReportProgress(percent);
        }
        ICalculationProgress* observer = nullptr;
    };

    RouteCalculatorPtr calculator_;
    Relay relay_;
};
