#include "engine/positioning/matcher/MatcherGeometry.h"

#include <cmath>
#include <cstdlib>

int HeadingDifference(int a, int b) {
    const int d = std::abs(a - b);
    return d <= 180 ? d : 360 - d;
}

bool IsNullPosition(GeoPoint p) {
    // fmod instead of an integer cast: a wild coordinate must not overflow the cast.
    return std::fmod(std::trunc(p.x), 360.0f) == 0.0f && std::fmod(std::trunc(p.y), 90.0f) == 0.0f;
}
