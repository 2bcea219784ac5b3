/*
 * Builds the off-map candidate, leaving segment ids, distance and score at their defaults.
 */
#include "engine/positioning/matcher/MatchCandidate.h"

MatchCandidate MatchCandidate::Raw(const GpsFix& fix) {
    MatchCandidate c;
    c.point = GeoPoint{fix.longitude, fix.latitude};
    c.heading = fix.course;
    c.speed = fix.speed;
    return c;
}
