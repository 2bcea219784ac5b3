#pragma once
// The road's gradient in percent, from the altitudes of fixes at least 50 m apart. Short
// steps keep the reference point, so the altitude noise of a slow drive does not count.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"

class RoadGradient {
public:
    static constexpr double kMinDistance = 50.0;    // metres
    static constexpr double kMaxDistance = 500.0;   // farther apart: the climb is not a gradient
    static constexpr double kMaxClimb = 100.0;      // metres
    static constexpr double kFlatClimb = 0.4;       // metres

    void Update(GeoPoint point, int32_t altitude);
    int32_t Get() const { return gradient_; }

private:
    int32_t gradient_ = 0;
    int32_t referenceAltitude_ = 0;
    GeoPoint reference_{0.0f, 0.0f};
};
