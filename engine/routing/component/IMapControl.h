#pragma once
// The map control as routing calls it: the blocked links it highlights on the map.
#include <vector>

#include "engine/tmc/RouteBlockEntry.h"

class IMapControl {
public:
    virtual ~IMapControl() = default;
    // Replaces the highlighted links; an empty list clears them.
    virtual void SetHighlightedElements(const std::vector<RouteBlockEntry>& links) = 0;
};
