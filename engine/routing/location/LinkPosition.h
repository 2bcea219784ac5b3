#pragma once
// One position matched onto a link: the point on the link, the link's reference vertex, the
// link id and the distance in metres along the link from that vertex.
#include <cstdint>
#include <limits>

#include "foundation/geo/GeoPoint.h"

struct LinkPosition {
    static constexpr float kNoCoordinate = std::numeric_limits<float>::max();

    GeoPoint matched{kNoCoordinate, kNoCoordinate};
    GeoPoint reference{kNoCoordinate, kNoCoordinate};
    int32_t linkId = -1;
    float offset = 0.0f;
    int32_t tag = 0;
    // Metres of the link's shape, measured as the offset is; 0 when not known. The graph
    // stores link lengths in 5 m steps, too coarse for the part of an end link beyond the
    // position.
    float shapeLength = 0.0f;

    bool operator==(const LinkPosition&) const = default;
    bool HasLink() const { return linkId != -1; }
};
