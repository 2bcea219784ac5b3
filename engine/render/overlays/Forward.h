#pragma once
// Forward declarations of the painters drawn over the main map in every frame.
#include <cstdint>

class VehicleSymbol;
class FlatVehicleSymbol;
class GroundVehicleSymbol;
class ExternalVehicleSymbol;
class IVehicleSymbolState;
class IExternalSymbolPainter;
class TrafficItem;
class TrafficElementSet;
class RouteOverlay;
class RouteSectionPointIterator;
class RouteItemPointIterator;
class MapOverlayFactory;
