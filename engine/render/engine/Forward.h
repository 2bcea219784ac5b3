#pragma once
// Forward declarations of the main map's drawing engine, its thread and its controllers.
#include "engine/routing/display/Forward.h"
#include "foundation/pointers/RefCntPtr.h"

class MapDrawingEngine;
class IMapDrawingSite;
class DrawingThread;
class IDrawingThreadClient;
class DrawRequest;
class PositionDrawRequest;
class AnimatedDrawRequest;
class MainMapDrawFilter;
class ViewController;
class IDrawingSurface;
class MainDrawingSurface;
class IVehicleSymbolPainter;
class IExternalSymbolPainter;
class IRouteOverlay;
class ITrafficItem;
class IMapOverlayFactory;
struct AutoZoomEntry;
struct PerspectiveParams;

using ViewControllerPtr = quor::RefCntPtr<ViewController>;
// The routes the map shows: one shape per route result, taken by the routing side.
using RouteDisplayList = RouteShapeSet;
using RouteDisplayListPtr = quor::RefCntPtr<RouteDisplayList>;
