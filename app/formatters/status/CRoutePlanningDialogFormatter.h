#pragma once
// Which buttons of the route-planning dialog can be used.
#include <cstdint>

struct RoutePlanningDialogState {
    // 0 with a current fix; else 2 when no position was ever known (last one 0, 0), else 1.
    int32_t positionState = 2;
    uint8_t hasHome = 0;
    uint8_t hasFavorites = 0;
    uint8_t hasRecent = 0;
    uint8_t reserved1 = 0;
    uint8_t multiTargetA = 0;
    // The same condition again: the filler greys two different buttons by it.
    uint8_t multiTargetB = 0;
    uint8_t hasStoredRoutes = 0;
    uint8_t hasTargets = 0;
    uint8_t reserved2 = 0;
    uint8_t hasTmcMessages = 0;
    uint8_t hasPosition = 0;
};

class CRoutePlanningDialogFormatter {
public:
    // Reads every field afresh; true. Without a controller only the GPS and traffic fields
    // are set.
    bool GetData(RoutePlanningDialogState& state);
};
