// A drive along the fixture roads from a receiver log with 10-15 m of noise: through a
// crossing, past a road 5 m beside the driven one, through a tunnel without usable fixes
// on the route, and a stop.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/positioning/matcher/MapMatcher.h"
#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/support/MatchMapFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace matcher_test {
namespace {

using testsupport::MatchMapFixture;
using testsupport::TrackPoint;

constexpr double kSpeed = 54.0;  // km/h: 15 m/s
constexpr double kStep = 15.0;
constexpr double kStart = -300.0;
constexpr int kTunnelFrom = 34;  // first second without usable fix
constexpr int kTunnelSeconds = 20;
constexpr int kStopFrom = 60;
constexpr int kSeconds = 66;

// East of the origin the vehicle is on the second road.
double TrueEast(int second) { return kStart + kStep * std::min(second, kStopFrom); }

// Noise that wanders slowly, as a receiver's does: 10 to 15 m in a turning direction.
struct Noise {
    std::mt19937 random{7};
    double angle = 0.5;
    double Uniform() { return static_cast<double>(random()) / 4294967296.0; }
    void Next(double& east, double& north) {
        angle += (Uniform() - 0.5) * 0.6;
        const double magnitude = 10.0 + 5.0 * Uniform();
        east = magnitude * std::cos(angle);
        north = magnitude * std::sin(angle);
    }
};

std::vector<GpsFix> ReceiverFixes() {
    Noise noise;
    std::vector<TrackPoint> track;
    for (int t = 0; t < kSeconds; ++t) {
        double east = 0.0, north = 0.0;
        noise.Next(east, north);
        const bool tunnel = t >= kTunnelFrom && t < kTunnelFrom + kTunnelSeconds;
        if (tunnel) north += 40.0;  // reflections in the tunnel mouth
        const GeoPoint p = P(static_cast<float>(TrueEast(t) + east), static_cast<float>(north));
        TrackPoint& point = track.emplace_back();
        point.secondsOfDay = 10 * 3600 + t;
        point.longitude = p.x;
        point.latitude = p.y;
        point.speedKmh = t >= kStopFrom ? 0.0 : kSpeed;
        point.course = 90.0;
        point.hdop = tunnel ? 50.0 : 1.2;
    }
    testsupport::NmeaLogOptions options;
    options.layout = testsupport::NmeaLayout::RmcGga;
    testsupport::NmeaLogWriter writer(options);
    const std::string log = writer.Write(track);

    return ParseRmcGgaLog(log);
}

void DriveThrough(MapMatcher& matcher, const std::vector<GpsFix>& fixes, int seconds, int32_t first, int32_t second,
                  int32_t beside) {
    GeoPoint stopped;
    GeoPoint lastGood;
    double lastSpeed = 0.0;  // km/h as the receiver reported it
    for (int t = 0; t < seconds; ++t) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(matcher.Match({fixes[static_cast<size_t>(t)]}));
        MatchedPosition latest;
        ASSERT_TRUE(matcher.GetLatestMatch(latest));
        const MatchCandidate& best = latest.Best();
        const double trueEast = TrueEast(t);
        const bool tunnel = t >= kTunnelFrom && t < kTunnelFrom + kTunnelSeconds;
        EXPECT_NE(best.segmentId, beside);
        if (tunnel) {
            // Moved along the route from the last good match, by the time since it.
            EXPECT_EQ(best.deadReckoned, 1);
            EXPECT_EQ(best.segmentId, second);
            EXPECT_NEAR(Metres(best.point, lastGood), lastSpeed / 3.6 * (t - kTunnelFrom + 1), 0.5);
            continue;
        }
        EXPECT_EQ(best.deadReckoned, 0);
        EXPECT_EQ(latest.drDistance, 0.0f);
        if (std::fabs(trueEast) > 20.0) EXPECT_EQ(best.segmentId, trueEast < 0 ? first : second);
        else EXPECT_TRUE(best.segmentId == first || best.segmentId == second) << best.segmentId;
        EXPECT_NEAR(best.point.y, kOrigin.y, 1e-6);
        if (t < kStopFrom) {
            lastGood = best.point;
            lastSpeed = best.speed;
            EXPECT_NEAR(Metres(best.point, P(static_cast<float>(trueEast), 0)), 0.0, 16.0);
        } else if (t == kStopFrom) {
            stopped = best.point;
        } else {
            EXPECT_EQ(best.point, stopped);
        }
    }
}

TEST_F(MetricTest, NoisyDriveStaysOnItsRoads) {
    MatchMapFixture map;
    const int32_t first = map.AddRoad({P(-400, 0), P(-200, 0), P(0, 0)});
    const int32_t second = map.AddRoad({P(0, 0), P(400, 0), P(900, 0)});
    map.AddRoad({P(0, 0), P(0, 300)});
    map.AddRoad({P(0, -300), P(0, 0)});
    const int32_t beside = map.AddRoad({P(40, 5), P(160, 5)});
    map.AddElement(MatchMapFixture::kTunnelCode, {P(200, -5), P(520, 5)});
    map.AddRouteItem(first);
    map.AddRouteItem(second);

    const std::vector<GpsFix> fixes = ReceiverFixes();
    ASSERT_EQ(fixes.size(), static_cast<size_t>(kSeconds));
    // Without a route only the look-ahead paths keep the match off the neighbouring road,
    // which is nearer at times; that run ends at the tunnel, where the route is needed.
    for (const bool withRoute : {true, false}) {
        SCOPED_TRACE(withRoute ? "with route" : "without route");
        JumpCheckRecord::Instance().Reset();
        MapMatcher matcher(map.Source(), map.Graph(), 0);
        matcher.SetGpsMode(3);
        if (withRoute) matcher.SetRoute(map.Route());
        DriveThrough(matcher, fixes, withRoute ? kSeconds : kTunnelFrom, first, second, beside);
    }
}

}  // namespace
}  // namespace matcher_test
