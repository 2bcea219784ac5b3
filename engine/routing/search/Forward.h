#pragma once
// Forward declarations of the route search's types.

struct LabelEntry;
class LabelTable;
struct SearchLabel;
class LabelPool;
class LabelHeap;
class LabelDepthRegistry;
class LabelCursor;
class LevelTransitionMap;
struct RouteSearchParams;
class RouteCalculator;
