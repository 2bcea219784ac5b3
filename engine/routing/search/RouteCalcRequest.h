#pragma once
// What the onboard server asks of one route calculation besides the two end points.
#include <cstdint>

struct RouteCalcRequest {
    // A start whose far node lies in a restricted area fails; the start is left only
    // towards its far node.
    uint8_t restrictedStartCheck = 0;
    uint8_t allowReuse = 0;
    const void* context = nullptr;  // not read by the calculator
    uint8_t considerTraffic = 1;
    int32_t kind = 0;  // 0, 1 or 2
    uint8_t passThroughA = 0;
    uint8_t passThroughB = 0;
};
