/*
 * Names the matcher's types so that a header can hold pointers or references to them without
 * pulling in their definitions, and defines the counted pointers to its three interfaces. Code
 * that creates these objects or calls their members needs the full headers.
 */
#pragma once
// Forward declarations of the map matcher's building blocks.
#include "foundation/pointers/RefCntPtr.h"

class LinearFalloff;
struct MatchWeights;
struct MatcherSettings;
struct RoadSegment;
class AreaMetric;
class IMapElementSource;
class MapDatabaseElementSource;
class SegmentSource;
class NearestSegmentList;
class MapArea;
struct RouteItemRecord;
class IRouteItemCursor;
class RouteSegments;
struct MatchCandidateBase;
struct MatchCandidate;
struct MatchedPosition;
class PositionHistory;
class IRoadGraph;
struct RoadGraphLink;
class RoutingNetworkRoadGraph;
struct ElementChainEntry;
struct PathSampler;
class MotionInterpolator;
class MapMatcher;

using IMapElementSourcePtr = quor::RefCntPtr<IMapElementSource>;
using IRouteItemCursorPtr = quor::RefCntPtr<IRouteItemCursor>;
using IRoadGraphPtr = quor::RefCntPtr<IRoadGraph>;
