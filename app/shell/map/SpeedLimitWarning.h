#pragma once
// The speed-limit record the map screen shows, with the warning state that follows it: the
// attention signal sounds once per excess over the tolerance and is re-armed when the
// excess falls to the tolerance or below, or no limit is known any more.
#include <cstdint>
#include <optional>

#include "engine/routing/component/SpeedLimitInfo.h"

struct SpeedLimitState {
    SpeedLimitInfo info;
    bool overLimit = false;
    bool warningGiven = false;
};

class SpeedLimitWarning {
public:
    // What the settings say; an empty part-limits value keeps the over-limit flag as it is.
    struct Settings {
        std::optional<bool> partSpeedLimits;
        int32_t insideCityTolerance = 10;
        int32_t outsideCityTolerance = 15;
    };

    // Stores the record; true when the attention signal is due now.
    [[nodiscard]] static bool Update(SpeedLimitState& state, const SpeedLimitInfo& info, const Settings& settings);
};
