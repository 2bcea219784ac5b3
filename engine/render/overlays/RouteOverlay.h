#pragma once
// Draws the calculated routes: walks their points, drops the stretches that cannot be seen
// and the points that lie too close together on the screen, and has the engine draw the
// remaining runs as shapes of the route's style class.
#include <cstdint>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/render/engine/MapOverlays.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class RouteOverlay final : public IRouteOverlay {
public:
    RouteOverlay(MapDrawingEngine& engine, MapDatabasePtr levelDatabase);

    // The route section at the vehicle: the first id on the route, else the second.
    void OnPosition(const PositionInfo& record) override;
    // From the vehicle's section on.
    void DrawAhead(IDrawingContext* target, const RouteDisplayListPtr& routes, int styleClass) override;
    // From each route's first point.
    void DrawWhole(IDrawingContext* target, const RouteDisplayListPtr& routes, int styleClass) override;

    int32_t RouteSectionId() const { return routeSectionId_; }

private:
    template <class Walk>
    void CollectRuns(Walk& walk, int styleClass);
    bool SegmentSeen(const GeoPoint& a, const GeoPoint* b, const GeoRect& view, bool tilted);
    void Flush(int styleClass);

    MapDrawingEngine& engine_;
    MapDatabasePtr levelDatabase_;
    int32_t routeSectionId_ = -1;
    std::vector<GeoPoint> run_;
};

std::unique_ptr<IRouteOverlay> MakeRouteOverlay(MapDrawingEngine& engine, const MapDatabasePtr& levelDatabase);
