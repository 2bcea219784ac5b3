// Tunnel mode: how far the position moves along the route on poor fixes, when it does not
// move, and the count of seconds across midnight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/positioning/matcher/MapMatcher.h"
#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/support/MatchMapFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace matcher_test {
namespace {

using testsupport::MatchMapFixture;

constexpr float kPoorHdop = 50.0f;
// Too poor to be matched against the map as well.
constexpr float kUnusableHdop = 60.0f;

class DeadReckoningTest : public MetricTest {
protected:
    // A route east along a road in pieces of 20 m from -100 to 500 m.
    DeadReckoningTest() {
        std::vector<GeoPoint> points;
        // This gives 31 points. The road and the route both end at 500 m, which the test of a
        // route ending in the tunnel relies on.
        for (int e = -100; e <= 500; e += 20) points.push_back(P(static_cast<float>(e), 0));
        road_ = map_.AddRoad(points);
        map_.AddRouteItem(road_);
    }

    std::unique_ptr<MapMatcher> Make(int gpsMode) {
        auto m = std::make_unique<MapMatcher>(map_.Source(), nullptr, 0);
        m->SetGpsMode(gpsMode);
        m->SetRoute(map_.Route());
        return m;
    }
    static MatchCandidate Best(MapMatcher& m) {
        MatchedPosition latest;
        EXPECT_TRUE(m.GetLatestMatch(latest));
        // Without a candidate the result is a default one, so a missing match shows up in the
        // caller's comparisons instead of reading an absent entry.
        return latest.HasCandidate() ? latest.Best() : MatchCandidate{};
    }

    MatchMapFixture map_;
    int32_t road_ = 0;
};

TEST_F(DeadReckoningTest, PoorFixesMoveAlongTheRouteFromTheLastGoodMatch) {
    auto m = Make(3);
    ASSERT_TRUE(m->Match({FixAt(P(0, 4), 72, 90, 1000)}));
    const MatchCandidate good = Best(*m);
    ASSERT_EQ(good.segmentId, road_);

    // The receiver's position drifts away in the tunnel; it is not used.
    ASSERT_TRUE(m->Match({FixAt(P(-30, 60), 10, 200, 1002, kPoorHdop)}));
    MatchedPosition latest;
    ASSERT_TRUE(m->GetLatestMatch(latest));
    EXPECT_TRUE(latest.drApplies);
    EXPECT_FLOAT_EQ(latest.drDistance, 40.0f);
    EXPECT_NEAR(Metres(good.point, latest.Best().point), 40.0, 0.3);
    EXPECT_GT(latest.Best().point.x, good.point.x);
    EXPECT_EQ(latest.Best().deadReckoned, 1);
    EXPECT_EQ(latest.Best().onRoute, 1);
    EXPECT_EQ(latest.Best().speed, 72);
    PositionInfo info;
    m->GetPosition(info);
    EXPECT_EQ(info.deadReckoned, 1);

    ASSERT_TRUE(m->Match({FixAt(P(-30, 60), 10, 200, 1003, kPoorHdop)}));
    ASSERT_TRUE(m->GetLatestMatch(latest));
    // The distance counts from the last good match, not from the previous reckoned position: 3 s
    // at 20 m/s are 60 m.
    EXPECT_FLOAT_EQ(latest.drDistance, 60.0f);
    EXPECT_NEAR(Metres(good.point, latest.Best().point), 60.0, 0.3);

    // The first good fix after the gap is matched normally.
    ASSERT_TRUE(m->Match({FixAt(P(80, 3), 72, 90, 1004)}));
    ASSERT_TRUE(m->GetLatestMatch(latest));
    EXPECT_FALSE(latest.drApplies);
    EXPECT_EQ(latest.drDistance, 0.0f);
    EXPECT_EQ(latest.Best().deadReckoned, 0);
    EXPECT_NEAR(Metres(latest.Best().point, P(80, 0)), 0.0, 0.3);
}

TEST_F(DeadReckoningTest, CasesThatRepeatTheLastMatch) {
    // The tunnel element lies within about 5 m of the origin, while the cases below start at 100
    // m, too far away for mode 2.
    const int32_t tunnel = map_.AddElement(MatchMapFixture::kTunnelCode, {P(-5, -5), P(5, 5)});
    (void)tunnel;
    struct Case {
        const char* what;
        int gpsMode;
        GpsFix poor;
        bool moves;
    };
    GpsFix noSpeed = FixAt(P(100, 10), 36, 90, 1002, kUnusableHdop);
    // The good match before it had a speed of 72, yet mode 4 does not fall back on that when the
    // fix has none.
    noSpeed.speedState = -1;
    GpsFix distanceOnly = FixAt(P(100, 10), 36, 90, 1002, kPoorHdop);
    // For such a record the travelled distance decides, not the mode: even in mode 1, 30 m move
    // the position while 0 m repeat the last match.
    distanceOnly.positionState = -2;
    distanceOnly.distance = 0.0f;
    GpsFix distance30 = distanceOnly;
    distance30.distance = 30.0f;
    const Case cases[] = {
        {"mode 1 never reckons", 1, FixAt(P(100, 10), 36, 90, 1002, kUnusableHdop), false},
        {"mode 2 far from a tunnel", 2, FixAt(P(100, 10), 36, 90, 1002, kUnusableHdop), false},
        {"mode 4 without a speed", 4, noSpeed, false},
        {"mode 4 with the fix's speed", 4, FixAt(P(100, 10), 36, 90, 1002, kPoorHdop), true},
        {"distance-only record of 0 m", 1, distanceOnly, false},
        {"distance-only record of 30 m", 1, distance30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This record is a single instance shared by all matchers, so what one case leaves in it
        // would otherwise carry over into the next.
        JumpCheckRecord::Instance().Reset();
        auto m = Make(c.gpsMode);
        // Mode 2 starts 100 m from the tunnel element.
        ASSERT_TRUE(m->Match({FixAt(P(100, 3), 72, 90, 1000)}));
        const MatchCandidate good = Best(*m);
        ASSERT_TRUE(m->Match({c.poor}));
        const MatchCandidate now = Best(*m);
        EXPECT_EQ(now.deadReckoned, c.moves ? 1 : 0);
        // A repeated match has to keep exactly the same point, hence the comparison without a
        // tolerance when nothing moves.
        if (c.moves)
            EXPECT_GT(now.point.x, good.point.x);
        else
            EXPECT_EQ(now.point, good.point);
    }
    // Near the tunnel element, mode 2 reckons.
    auto m = Make(2);
    ASSERT_TRUE(m->Match({FixAt(P(0, 3), 72, 90, 1000)}));
    // One second at the good match's 72 km/h gives the 20 m expected below; the poor fix's 36 km/h
    // would give only 10 m.
    ASSERT_TRUE(m->Match({FixAt(P(0, 50), 36, 90, 1001, kPoorHdop)}));
    EXPECT_EQ(Best(*m).deadReckoned, 1);
    EXPECT_NEAR(Metres(Best(*m).point, P(20, 0)), 0.0, 0.3);
}

TEST_F(DeadReckoningTest, RouteEndingInsideTheTunnelStopsThere) {
    auto m = Make(3);
    ASSERT_TRUE(m->Match({FixAt(P(400, 3), 72, 90, 1000)}));
    // Ten seconds at 20 m/s would lead 200 m on to 600 m, but the route ends at 500 m. The
    // position stops at that end with speed 0 and still counts as reckoned.
    ASSERT_TRUE(m->Match({FixAt(P(400, 3), 72, 90, 1010, kPoorHdop)}));
    const MatchCandidate now = Best(*m);
    EXPECT_EQ(now.point, P(500, 0));
    EXPECT_EQ(now.speed, 0);
    EXPECT_EQ(now.deadReckoned, 1);
}

TEST_F(DeadReckoningTest, SecondsCountAcrossMidnight) {
    // The receiver's sentences: the good fix at 23:59:59, the poor one two seconds later on
    // the next day.
    testsupport::TrackPoint before;
    before.secondsOfDay = 23 * 3600 + 59 * 60 + 59;
    before.longitude = P(0, 3).x;
    before.latitude = P(0, 3).y;
    before.speedKmh = 72.0;
    before.course = 90;
    // The copy keeps the place of the good fix, so any movement found later comes from reckoning
    // and not from the receiver.
    testsupport::TrackPoint after = before;
    // By time of day alone the clock falls from 86399 to 1. Only the date in the RMC sentence
    // makes the difference two seconds; the poor hdop travels in the GGA sentence.
    after.secondsOfDay = 1;
    after.hdop = kPoorHdop;
    const std::string log = testsupport::NmeaLogWriter::Rmc(before, false, "311226") +
                            testsupport::NmeaLogWriter::Gga(before, false) +
                            testsupport::NmeaLogWriter::Rmc(after, false, "010127") +
                            testsupport::NmeaLogWriter::Gga(after, false);
    const std::vector<GpsFix> fixes = ParseRmcGgaLog(log);
    // An RMC and a GGA sentence of the same time together make one fix.
    ASSERT_EQ(fixes.size(), 2u);
    ASSERT_EQ(fixes[1].utcTime - fixes[0].utcTime, 2u);

    auto m = Make(3);
    ASSERT_TRUE(m->Match({fixes[0]}));
    const MatchCandidate good = Best(*m);
    // Taken from the matched speed rather than the 72 written above, because RMC carries knots and
    // the conversion may round. At 72 km/h this would be 40 m.
    const double travelled = good.speed / 3.6 * 2.0;
    ASSERT_TRUE(m->Match({fixes[1]}));
    EXPECT_EQ(Best(*m).deadReckoned, 1);
    EXPECT_NEAR(Metres(good.point, Best(*m).point), travelled, 0.3);
}

}  // namespace
}  // namespace matcher_test
