#pragma once
// What the onboard server asks of one route calculation besides the two end points.
#include <cstdint>

struct RouteCalcRequest {
    // Kinds 0 and 1 publish a new route at once; other kinds leave it in the working list
    // until the route items are asked for with the adopt mode.
    static constexpr int32_t kPlain = 0;
    static constexpr int32_t kLimited = 1;
    static constexpr int32_t kDeferred = 2;

    // A start whose far node lies in a restricted area fails; the start is left only
    // towards its far node.
    uint8_t restrictedStartCheck = 0;
    uint8_t allowReuse = 0;
    const void* context = nullptr;  // not read by the calculator
    uint8_t considerTraffic = 1;
    int32_t kind = kPlain;  // 0, 1 or 2
    // Handed unchanged to the route completion.
    uint8_t passThroughA = 0;
    uint8_t passThroughB = 0;
    // The start has no known direction of travel (a point on the map, a search result): it
    // is left both ways even with the restricted-start check, whose area test still holds.
    uint8_t startBothWays = 0;

    bool StartLeftOneWay() const { return restrictedStartCheck != 0 && startBothWays == 0; }
};
