#pragma once
// The matcher's flat metric: coordinate differences scaled by the distance scale over the
// span of the current area rectangle. One matcher runs in the process, so scale and
// rectangle are process-wide; they are used under the matcher module's lock.
#include <cstdint>

#include "engine/positioning/matcher/RoadSegment.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class AreaMetric {
public:
    static constexpr int32_t kInitialScale = 400;

    static AreaMetric& Instance();

    int32_t GetScale() const { return scale_; }
    void SetScale(int32_t scale) { scale_ = scale; }
    const GeoRect& GetRect() const { return rect_; }
    void SetRect(const GeoRect& rect) { rect_ = rect; }
    // Scale 400 and the rectangle of a 400 m square at (0, 0), so distances are defined
    // before the first load.
    void Reset();

    // Metres. Where the rectangle has no width or no height the planar great-circle
    // approximation is used instead.
    float Distance(GeoPoint p, GeoPoint q) const;

private:
    AreaMetric() { Reset(); }

    int32_t scale_ = kInitialScale;
    GeoRect rect_;
};

// The square from the point moved by -halfSize metres east and north to the point moved
// by +halfSize metres.
GeoRect AreaBoundsAround(GeoPoint centre, int32_t halfSize);

inline float AreaDistance(GeoPoint p, GeoPoint q) { return AreaMetric::Instance().Distance(p, q); }
// From the point of the segment closest to p, to p.
float AreaDistanceToSegment(GeoPoint p, const RoadSegment& segment);
