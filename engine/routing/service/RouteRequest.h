#pragma once
// What the router asks of one search beside its two candidates.
#include <cstdint>

struct RouteRequest {
    uint8_t avoidTraffic = 0;
    // The caller allows the core to continue from its previous search.
    uint8_t reroute = 0;
    uint8_t calculationFlag = 0;  // from the options, just before the search
    // 0 for sections between targets; 3 adopts the route a background calculation left.
    int32_t kind = 0;
    uint8_t rerouteAgain = 0;
    uint8_t reservedFlag = 0;  // from the options, just before the search
    // The start location carries no direction of travel: the route may leave it both ways.
    uint8_t startBothWays = 0;

    static constexpr int32_t kAdoptBackgroundRoute = 3;
};
