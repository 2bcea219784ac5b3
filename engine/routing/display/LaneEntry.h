#pragma once
// One lane before a junction, in lane order, and whether the route recommends it.
#include <cstdint>

struct LaneEntry {
    int32_t kind = 9;
    uint8_t recommended = 0;

    bool operator==(const LaneEntry&) const = default;
};
