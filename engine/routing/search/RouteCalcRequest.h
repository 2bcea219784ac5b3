#pragma once
// What the router asks of one route calculation beside start and destination.
#include <cstdint>

struct RouteCalcRequest {
    // Kinds 0 and 1 publish a new route at once; other kinds leave it in the working list
    // until the route items are asked for with the adopt mode.
    static constexpr int32_t kPlain = 0;
    static constexpr int32_t kLimited = 1;
    static constexpr int32_t kDeferred = 2;

    uint8_t restrictedStartCheck = 0;  // a start node in a restricted area fails
    uint8_t allowReuse = 0;
    const void* context = nullptr;  // the router's own; not read here
    uint8_t considerTraffic = 1;
    int32_t kind = kPlain;
    // Handed unchanged to the route completion.
    uint8_t passThroughA = 0;
    uint8_t passThroughB = 0;
};
