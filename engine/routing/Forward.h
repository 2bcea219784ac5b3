#pragma once
// Forward declarations of the routing engine's shared types.

struct GpsFix;
struct PositionInfo;
class IPositioningService;
struct RoutingOptions;
