/*
 * Builds the two shared falloffs on first use; Course gives about 0.5 at 45 degrees.
 */
#include "engine/positioning/matcher/LinearFalloff.h"

const LinearFalloff& LinearFalloff::Course() {
    static const LinearFalloff falloff(-1.0f / 90.0f);
    return falloff;
}

const LinearFalloff& LinearFalloff::Distance() {
    static const LinearFalloff falloff(-1.0f / 80.0f);
    return falloff;
}
