#pragma once
// The painters that the engine draws over the map in each frame (vehicle symbol, route,
// traffic messages) and the factory that makes them. The engine only schedules them; the
// painters themselves live with the map layer's overlays.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/render/engine/Forward.h"
#include "foundation/pointers/RefCntPtr.h"

class DrawRequest;
class IDrawingContext;
class TmcMessageService;
struct PositionInfo;

class IVehicleSymbolPainter {
public:
    virtual ~IVehicleSymbolPainter() = default;
    virtual void Draw(IDrawingContext* target, const DrawRequest& request) = 0;
};

class IRouteOverlay {
public:
    static constexpr int kAheadStyle = 1001;
    static constexpr int kWholeStyle = 1002;

    virtual ~IRouteOverlay() = default;
    virtual void OnPosition(const PositionInfo& record) = 0;
    virtual void DrawAhead(IDrawingContext* target, const RouteDisplayListPtr& routes, int styleClass) = 0;
    virtual void DrawWhole(IDrawingContext* target, const RouteDisplayListPtr& routes, int styleClass) = 0;
};

class ITrafficItem {
public:
    virtual ~ITrafficItem() = default;
    // First pass, inside the map drawing.
    virtual void DrawLines(IDrawingContext* target, int displayFlags) = 0;
    // Second pass, over the map.
    virtual void DrawDecorations(IDrawingContext* target, int displayFlags) = 0;
};

// Each maker returns null when the painter cannot be made.
class IMapOverlayFactory {
public:
    virtual ~IMapOverlayFactory() = default;
    // painter may be null; when given, it draws the symbol in place of the built-in arrows.
    virtual std::unique_ptr<IVehicleSymbolPainter> MakeVehicleSymbol(MapDrawingEngine& engine, bool tilted,
                                                                     IExternalSymbolPainter* painter) = 0;
    virtual std::unique_ptr<IRouteOverlay> MakeRouteOverlay(MapDrawingEngine& engine,
                                                            const MapDatabasePtr& levelDatabase) = 0;
    virtual std::unique_ptr<ITrafficItem> MakeTrafficItem(int32_t messageId, MapDrawingEngine& engine,
                                                          const MapDatabasePtr& levelDatabase) = 0;
};
