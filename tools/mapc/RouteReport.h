#pragma once
// Routing diagnostics of the map compiler: the shortest car route over the compiled road
// graph between two places, as segment names, lengths and turn angles. A plain search over
// the links mapc writes (one-way directions, access, turn restrictions, no turning back
// but at dead ends), for developers checking a map without the device's route calculation.
#include <optional>
#include <string>
#include <vector>

#include "tools/mapc/RoutingStage.h"

namespace mapc {

struct RouteStep {
    int link = 0;           // index into the graph's links
    bool forward = true;    // along the link's drawing direction
    int metres = 0;
    int turn = 0;           // degrees at the step's start, right positive; 0 for the first
};

// The graph node nearest to a place: "lat,lon" in degrees, or a street name (its first
// segment's start). None when the place names nothing.
std::optional<int> FindPlace(const RoadGraph& graph, const std::string& place);

// The steps from node a to node b; none when no route exists.
std::optional<std::vector<RouteStep>> ShortestRoute(const RoadGraph& graph, int a, int b);

// One line per step ("name TAB metres TAB turn"), then "total TAB metres".
std::string FormatRoute(const RoadGraph& graph, const std::vector<RouteStep>& steps);

}  // namespace mapc
