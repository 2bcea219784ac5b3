#pragma once
// Which element of a query walk lies nearest to the centre of a small rectangle: point
// elements first (once one is seen lines and areas no longer count), then the closest
// geometry, near-ties (scores within the tolerance) going to the greater draw class.
#include <cstdint>

#include "engine/mapdb/elements/ElementType.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRectMicro.h"

struct VisibilityTable;

class NearestElementQuery {
public:
    static constexpr uint32_t kNoScore = 0xFFFFFFFFu;

    NearestElementQuery(const GeoRectMicro& rect, float resolution, const VisibilityTable& visibility,
                        uint32_t maxType);

    // Whether a record may take part at all (type code and visibility).
    bool Accepts(const ElementType& type) const;
    // Offers one element (its box met the rectangle); true when it became the best.
    bool Offer(const ElementType& type, const GeoPointMicro* points, uint32_t count);
    bool HasBest() const { return bestScore_ != kNoScore; }
    const GeoRectMicro& Rect() const { return rect_; }

    // Squared distance from p to its projection onto ab.
    static uint64_t SquaredDistanceToSegment(GeoPointMicro p, GeoPointMicro a, GeoPointMicro b);

private:
    uint64_t SquaredDistance(const GeoPointMicro* points, uint32_t count);

    GeoRectMicro rect_;
    float resolution_;
    const VisibilityTable& visibility_;
    uint32_t maxType_;
    uint8_t bestClass_ = 0;
    uint32_t bestScore_ = kNoScore;
    uint32_t nearestSegment_ = 0;
    GeoPointMicro centre_;
    bool pointSeen_ = false;
    uint32_t tolerance_ = 1;
};
