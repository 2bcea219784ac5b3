#pragma once
// Forward declarations of the routing engine's shared types.

struct GpsFix;
struct PositionInfo;
class IPositioningService;
struct RoutingOptions;
struct GpsModeConfig;
struct GPSPositionData;
struct PositionStreetInfo;
class IGPSManager;
class IGPSPosition;
