#pragma once
// Shared pieces of the matcher tests: the process-wide metric reset around every case and
// points placed by metres.
#include <gtest/gtest.h>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "foundation/geo/GeoOffset.h"

namespace matcher_test {

// Near the equator (but not a null position) floats resolve positions to about a centimetre.
inline const GeoPoint kOrigin{1.5f, 1.5f};

// east and north in metres from p.
inline GeoPoint Moved(GeoPoint p, float east, float north) { return GeoOffsetPointF(p, east, north); }

inline MatchedPosition At(GeoPoint p) {
    MatchedPosition m;
    m.fix.longitude = p.x;
    m.fix.latitude = p.y;
    m.fix.positionState = 0;
    return m;
}

class MetricTest : public ::testing::Test {
protected:
    MetricTest() { AreaMetric::Instance().Reset(); }
    ~MetricTest() override { AreaMetric::Instance().Reset(); }
    // The metric of a 400 m area loaded at centre.
    static void UseAreaAt(GeoPoint centre) {
        AreaMetric::Instance().SetScale(400);
        AreaMetric::Instance().SetRect(AreaBoundsAround(centre, 200));
    }
};

}  // namespace matcher_test
