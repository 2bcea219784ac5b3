#pragma once
// The POIs of a few chosen categories beside the calculated route ahead of the vehicle,
// nearest first along the route and a fixed number per category. A route recalculation
// ends the run: First must be called again.
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/routing/nearby/SearchBase.h"
#include "engine/routing/plan/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/threads/RecursiveLock.h"
#include "search/alongroute/CorridorResultIterator.h"
#include "search/alongroute/PreRecalcRouteDelegate.h"

class IRouteManager;
class RouteResult;

class POIAlongRouteSearchImpl final : public SearchBase {
public:
    // categories: POI category or subcategory results; quota: results per category.
    static SearchBasePtr Create(quor::IntfPtr<IRouteManager> routeManager, int32_t wideWidth, int32_t normalWidth,
                                std::vector<quor::IntfPtr<ISearchResult>> categories, int32_t quota);

    POIAlongRouteSearchImpl(quor::IntfPtr<IRouteManager> routeManager, int32_t wideWidth, int32_t normalWidth,
                            std::vector<quor::IntfPtr<ISearchResult>> categories, int32_t quota);
    // The configuration of other with fresh run state.
    POIAlongRouteSearchImpl(const POIAlongRouteSearchImpl& other);
    POIAlongRouteSearchImpl& operator=(const POIAlongRouteSearchImpl&) = delete;
    ~POIAlongRouteSearchImpl() override;

    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    bool CanStart() override;
    void Reset() override;
    std::unique_ptr<SearchBase> Clone() const override;

    // From the onboard server's thread before it recalculates the route.
    void OnPreRecalcRoute();

    // Metres from the point's projection onto the nearest segment to the polyline's end.
    static double RemainingItemLength(GeoPoint point, const std::vector<GeoPoint>& polyline);

private:
    [[nodiscard]] bool CurrentRoute(RouteResult& out);
    [[nodiscard]] bool WalkToVehicle(RouteIteratorPtr& route, int32_t& startOffset);
    void Unsubscribe();

    std::list<std::unique_ptr<PreRecalcRouteDelegate>> subscriptions_;
    quor::IntfPtr<IRouteManager> routeManager_;
    CorridorResultIterator corridor_;
    RecursiveLock routeLock_;
    std::atomic<bool> routeChanged_{false};
};
