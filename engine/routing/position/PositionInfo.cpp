#include "engine/routing/position/PositionInfo.h"

int PositionInfo::GetFixState() const {
    float h = hdop;
    if (h >= 0.0f && longitude == 0.0f && latitude == 0.0f) h = kHdopUnknown;
    if (deadReckoned == 1) h = 0.0f;
    // Whole-number truncation decides between "no data" (-2) and "no fix" (-1); written as
    // ranges so that huge or NaN values never reach a float-to-int conversion.
    if (h > kHdopNoFix && h <= kHdopNoData) return kFixStateNoData;
    if (h >= 0.0f) return kFixStateFix;
    return kFixStateNoFix;
}
