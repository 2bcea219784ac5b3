/*
 * Compares each fix with a stored reference; once the two are far enough apart, the new fix
 * becomes the reference, even when its climb or distance yields no new gradient and the old value
 * stays.
 */
#include "engine/positioning/manager/RoadGradient.h"

#include <cmath>

#include "foundation/geo/GeoDistance.h"

void RoadGradient::Update(GeoPoint point, int32_t altitude) {
    if (reference_.x == 0.0f) {
        reference_ = point;
        referenceAltitude_ = altitude;
        return;
    }
    const double distance = GeoDistanceFlat(reference_, point.x, point.y);
    const double climb = static_cast<double>(altitude) - static_cast<double>(referenceAltitude_);
    if (!(distance >= kMinDistance)) return;
    reference_ = point;
    referenceAltitude_ = altitude;
    if (std::fabs(climb) < kFlatClimb) {
        gradient_ = 0;
        return;
    }
    if (distance <= kMaxDistance && std::fabs(climb) <= kMaxClimb) {
        // A climb of 7 m over 200 m is 3.5, stored as 3.
        const double percent = climb / distance * 100.0;
        if (percent > -100.0 && percent < 100.0) gradient_ = static_cast<int32_t>(percent);
    }
}
