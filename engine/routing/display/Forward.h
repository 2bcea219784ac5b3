#pragma once
// Forward declarations of the routing data handed to the display side.
#include "foundation/pointers/RefCntPtr.h"

struct LaneEntry;
struct LaneInfo;
class ILaneInfoHolder;
class LaneInfoHolder;
class RouteShape;
struct RouteShapeItem;
class RouteShapeSet;

using RouteShapePtr = quor::RefCntPtr<RouteShape>;
using RouteShapeSetPtr = quor::RefCntPtr<RouteShapeSet>;
