/*
 * Decides per record whether the excess counts as over the limit, and lets warningGiven turn that
 * lasting condition into one signal.
 */
#include "app/shell/map/SpeedLimitWarning.h"

bool SpeedLimitWarning::Update(SpeedLimitState& state, const SpeedLimitInfo& info, const Settings& settings) {
    state.info = info;
    if (info.limit == -1) {
        state.warningGiven = false;
        return false;
    }
    // A conditional limit follows the setting; an unconditional one counts at once.
    if (info.condition != 0) {
        if (settings.partSpeedLimits.has_value()) state.overLimit = *settings.partSpeedLimits;
    } else {
        state.overLimit = true;
    }
    if (state.overLimit) {
        // The inside-city flag is the link's attribute bit.
        const int32_t tolerance = info.linkFlag ? settings.insideCityTolerance : settings.outsideCityTolerance;
        // A tolerance of 0 switches the warning off. With 10, an excess of 10 is still accepted
        // and 11 is over.
        state.overLimit = tolerance != 0 && tolerance < info.excess;
    }
    if (!state.overLimit) {
        state.warningGiven = false;
        return false;
    }
    if (state.warningGiven) return false;
    state.warningGiven = true;
    return true;
}
