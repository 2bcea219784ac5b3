#pragma once
// Forward declarations of the route records that the routing network fills and reads.
struct RouteElement;
struct RouteElementList;
struct SegmentEntry;
struct SegmentList;
struct SideRoadEntry;
struct JunctionQuery;
struct TurnInfo;
class RouteProgress;
class IRouteIterator;
struct RouteShapeKey;
class ItemListLock;
