#pragma once
// The road pieces in a square around the fix, reloaded for every fix, and the tunnel query.
// A successful load also sets the process-wide area rectangle of the flat metric.
#include <cstdint>

#include <utility>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/SegmentSource.h"
#include "foundation/geo/GeoRect.h"

class MapArea : public SegmentSource {
public:
    // Type code ranges in the element source's form (the upper code excluded).
    static constexpr int32_t kRoadCodeFrom = 1001;
    static constexpr int32_t kRoadCodeTo = 1101;
    static constexpr int32_t kTunnelCodeFrom = 1604;
    static constexpr int32_t kTunnelCodeTo = 1606;

    explicit MapArea(IMapElementSourcePtr elementSource) : SegmentSource(std::move(elementSource)) {}

    void PrepareNearest(GeoPoint position) override;

    // Fills the pieces of the road elements in the square of side areaSize around cur's
    // fix. False when no piece was found, and always for a null fix position, which also
    // leaves the bounds and the metric's rectangle as they were. The anchor, the previous
    // point and the two flags steer the look-ahead paths, which this area does not keep.
    [[nodiscard]] bool Load(const RoadSegment& anchor, GeoPoint previousPoint, const MatchedPosition& cur,
                            int32_t areaSize, bool ignoreOneWay, bool allowPaths);
    void SetBounds(GeoPoint point, int32_t halfSize) { bounds_ = AreaBoundsAround(point, halfSize); }
    const GeoRect& GetBounds() const { return bounds_; }
    // A tunnel element in the square of side size / 2 metres around the point; the bounds
    // stay.
    bool IsNearTunnel(GeoPoint point, int32_t size);

private:
    GeoRect bounds_;
};
