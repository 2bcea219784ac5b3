/*
 * Forwards each factory call to the free function of the same name, which builds the painter and
 * returns it as its interface.
 */
#include "engine/render/overlays/MapOverlayFactory.h"

#include "engine/render/overlays/RouteOverlay.h"
#include "engine/render/overlays/TrafficItem.h"
#include "engine/render/overlays/VehicleSymbol.h"

std::unique_ptr<IVehicleSymbolPainter> MapOverlayFactory::MakeVehicleSymbol(MapDrawingEngine& engine, bool tilted,
                                                                            IExternalSymbolPainter* painter) {
    // The leading :: selects the free function; the bare name would find this member first and
    // call itself without end. The same holds for the two methods below.
    return ::MakeVehicleSymbol(engine, tilted, painter);
}

std::unique_ptr<IRouteOverlay> MapOverlayFactory::MakeRouteOverlay(MapDrawingEngine& engine,
                                                                   const MapDatabasePtr& levelDatabase) {
    return ::MakeRouteOverlay(engine, levelDatabase);
}

std::unique_ptr<ITrafficItem> MapOverlayFactory::MakeTrafficItem(int32_t messageId, MapDrawingEngine& engine,
                                                                 const MapDatabasePtr& levelDatabase) {
    return ::MakeTrafficItem(messageId, engine, levelDatabase);
}
