#pragma once
// The painters the map drawing engine draws over every frame: the vehicle symbol, the route
// overlay and the traffic items.
#include "engine/render/engine/MapOverlays.h"

class MapOverlayFactory : public IMapOverlayFactory {
public:
    std::unique_ptr<IVehicleSymbolPainter> MakeVehicleSymbol(MapDrawingEngine& engine, bool tilted,
                                                             IExternalSymbolPainter* painter) override;
    std::unique_ptr<IRouteOverlay> MakeRouteOverlay(MapDrawingEngine& engine,
                                                    const MapDatabasePtr& levelDatabase) override;
    std::unique_ptr<ITrafficItem> MakeTrafficItem(int32_t messageId, MapDrawingEngine& engine,
                                                  const MapDatabasePtr& levelDatabase) override;
};
