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

    bool operator==(const LinkPosition&) const = default;
    bool HasLink() const { return linkId != -1; }
};
