/*
 * Spreads a leg's percentage over the whole route, giving each leg an equal share.
 */
#include "engine/routing/component/IRouteCalculationProgress.h"

namespace {
constexpr int kFullLeg = 100;
}

int IRouteCalculationProgress::ReportLegProgress(int percent) {
    const int count = legCount_;
    const int leg = currentLeg_;
    if (count == kUnset || leg == kUnset || count == 0) return -1;
    SetLegProgress(percent);
    // Leg 2 of 4 at 50 percent gives (200 + 50 - 100) / 4 = 37.
    SetOverallProgress((leg * kFullLeg + percent - kFullLeg) / count);
    return 0;
}
