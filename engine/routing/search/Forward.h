/*
 * Lets headers name the search's types in pointers and references without their definitions;
 * LabelEntry and SearchLabel are aliases, not types of their own.
 */
#pragma once
// Forward declarations of the route search's types.

struct NodeTableEntry;
using LabelEntry = NodeTableEntry;
class LabelTable;
struct QueueItem;
using SearchLabel = QueueItem;
class LabelPool;
class LabelHeap;
class LabelDepthRegistry;
class LabelCursor;
class LevelTransitionMap;
struct RouteSearchParams;
class RouteCalculator;
class RouteProgressListener;
class SearchNodeProperties;
class TurnIterator;
struct RouteCalcRequest;
