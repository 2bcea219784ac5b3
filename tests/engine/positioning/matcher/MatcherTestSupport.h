#pragma once
// Shared pieces of the matcher tests: the process-wide metric reset around every case and
// points placed by metres.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/JumpCheckRecord.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoOffset.h"

namespace matcher_test {

// Near the equator (but not a null position) floats resolve positions to about a centimetre.
inline const GeoPoint kOrigin{1.5f, 1.5f};

// east and north in metres from p.
inline GeoPoint Moved(GeoPoint p, float east, float north) { return GeoOffsetPointF(p, east, north); }

// A point east and north metres from the origin, and the distance between two in metres.
inline GeoPoint P(float east, float north) { return Moved(kOrigin, east, north); }
inline double Metres(GeoPoint a, GeoPoint b) { return GeoDistance(a.x, a.y, b.x, b.y); }

inline MatchedPosition At(GeoPoint p) {
    MatchedPosition m;
    m.fix.longitude = p.x;
    m.fix.latitude = p.y;
    m.fix.positionState = 0;
    return m;
}

// A good fix at p: position, course and speed valid, hdop 1.
inline GpsFix FixAt(GeoPoint p, int speed, int course, uint32_t utcTime = 1000, float hdop = 1.0f) {
    GpsFix f;
    f.longitude = p.x;
    f.latitude = p.y;
    f.positionState = 0;
    f.speed = static_cast<int16_t>(speed);
    f.speedState = 0;
    f.course = static_cast<int16_t>(course);
    f.courseState = 0;
    f.hdop = hdop;
    f.utcTime = utcTime;
    f.satellites = 7;
    return f;
}

// km/h that make the step from a to b in one second no position jump.
inline int SpeedBetween(GeoPoint a, GeoPoint b) {
    return static_cast<int>(std::lround(GeoDistance(a.x, a.y, b.x, b.y) * 3.6));
}

// The fixes a receiver log of RMC and GGA cycles gives, as a source's reading loop takes them.
inline std::vector<GpsFix> ParseRmcGgaLog(const std::string& log) {
    FormatDetector detector;
    detector.BuildDefaultFormats();
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    parser->SetFormat(detector.GetCandidates()[1].format);
    std::vector<GpsFix> fixes;
    const auto* bytes = reinterpret_cast<const uint8_t*>(log.data());
    for (size_t done = 0; done < log.size();) {
        done += parser->Feed(bytes + done, log.size() - done);
        if (!parser->IsComplete()) continue;
        parser->ParseFix(fixes.emplace_back());
        parser->Reset();
    }
    return fixes;
}

class MetricTest : public ::testing::Test {
protected:
    MetricTest() {
        AreaMetric::Instance().Reset();
        JumpCheckRecord::Instance().Reset();
    }
    ~MetricTest() override {
        AreaMetric::Instance().Reset();
        JumpCheckRecord::Instance().Reset();
    }
    // The metric of a 400 m area loaded at centre.
    static void UseAreaAt(GeoPoint centre) {
        AreaMetric::Instance().SetScale(400);
        AreaMetric::Instance().SetRect(AreaBoundsAround(centre, 200));
    }
};

}  // namespace matcher_test
