#pragma once
// How the map view is to be tilted, as its owner hands it over; equal when all fields are.
#include <cstdint>

struct PerspectiveSettings {
    bool enabled = false;
    int32_t tilt = 0;            // degrees
    int32_t viewDistance = 200;  // pixels; applied only when >= 0
    int32_t cutOffset = 0;       // extra depth of the cut row in pixels; applied only when >= 0
    int32_t detailBands = 1;     // applied only when > 0

    bool operator==(const PerspectiveSettings&) const = default;
};
