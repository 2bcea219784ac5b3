#pragma once
// The lanes of the next manoeuvre: the element they are on, the element they lead to
// (-1 for none) and one entry per lane.
#include <cstdint>
#include <vector>

#include "engine/routing/display/LaneEntry.h"

struct LaneInfo {
    int32_t fromElement = -1;
    int32_t toElement = -1;
    std::vector<LaneEntry> lanes;

    bool operator==(const LaneInfo&) const = default;
};
