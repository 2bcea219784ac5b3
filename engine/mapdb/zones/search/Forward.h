#pragma once
// Forward declarations of the zone-bounded search steps and the search state they drive.

struct QueueItem;
struct NodeTableEntry;
struct TurnEntry;
class SearchQueue;
class LinkIterator;
class RouteSearchState;
class RouteSearchStep;
