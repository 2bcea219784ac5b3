// The map matcher's per-fix flow: batches, scores, standstill and bad fixes, jumps, the
// look-ahead path filter and matching that waits for a route.
#include "engine/positioning/matcher/MapMatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/support/MatchMapFixture.h"

namespace matcher_test {
namespace {

using testsupport::MatchMapFixture;

class MapMatcherTest : public MetricTest {
protected:
    // A road east-west through the origin.
    MapMatcherTest() { road_ = map_.AddRoad({P(-300, 0), P(300, 0)}); }

    std::unique_ptr<MapMatcher> Make(bool withGraph = false, int mode = 0) {
        return std::make_unique<MapMatcher>(map_.Source(), withGraph ? map_.Graph() : nullptr, mode);
    }
    static MatchedPosition Latest(MapMatcher& m) {
        MatchedPosition out;
        EXPECT_TRUE(m.GetLatestMatch(out));
        return out;
    }

    MatchMapFixture map_;
    int32_t road_ = 0;
};

TEST_F(MapMatcherTest, BatchMatchesItsNewestFixOnly) {
    auto m = Make();
    EXPECT_FALSE(m->Match({}));
    ASSERT_TRUE(m->Match({FixAt(P(-20, 3), 36, 90), FixAt(P(-10, 3), 36, 90), FixAt(P(0, 3), 36, 90)}));
    EXPECT_EQ(m->GetHistory().GetCount(), 3);
    const MatchedPosition latest = Latest(*m);
    EXPECT_EQ(latest.fix.longitude, P(0, 3).x);
    ASSERT_TRUE(latest.HasCandidate());
    EXPECT_TRUE(latest.matched);
    EXPECT_EQ(latest.Best().segmentId, road_);
    EXPECT_NEAR(latest.Best().distance, 3.0f, 1.0f);
    // The two earlier fixes went in unmatched: the newest matched entry is the third.
    MatchedPosition matched;
    ASSERT_TRUE(m->GetHistory().LatestMatched(matched));
    EXPECT_EQ(matched.fix.longitude, latest.fix.longitude);

    PositionInfo info;
    m->GetPosition(info);
    EXPECT_EQ(info.segmentId, road_);
    EXPECT_EQ(info.matchFlag, 1);
    EXPECT_EQ(info.longitude, P(0, 3).x);
    EXPECT_NEAR(info.matchedPoint.y, kOrigin.y, 1e-6);
}

TEST_F(MapMatcherTest, ScoresByCourseDistanceAndRoute) {
    auto m = Make();
    MatchedPosition cur;
    cur.fix = FixAt(kOrigin, 50, 90);
    MatchCandidate c;
    c.segmentId = road_;
    c.heading = 90;
    c.distance = 0.0f;
    ASSERT_TRUE(m->ScoreCandidate(MapMatcher::kOffRoute, cur, c));
    EXPECT_FLOAT_EQ(c.score, 0.7f);
    ASSERT_TRUE(m->ScoreCandidate(MapMatcher::kOnRoute, cur, c));
    EXPECT_FLOAT_EQ(c.score, 1.0f);

    c.distance = 10.0f;
    ASSERT_TRUE(m->ScoreCandidate(MapMatcher::kOffRoute, cur, c));
    const float at10 = c.score;
    c.distance = 20.0f;
    ASSERT_TRUE(m->ScoreCandidate(MapMatcher::kOffRoute, cur, c));
    EXPECT_GT(at10, c.score);

    // Too far is never kept; a weak score is not kept either; raw and repeated always are.
    c.distance = 71.0f;
    EXPECT_FALSE(m->ScoreCandidate(MapMatcher::kOnRoute, cur, c));
    c.distance = 60.0f;
    c.heading = 180;
    EXPECT_FALSE(m->ScoreCandidate(MapMatcher::kOffRoute, cur, c));
    EXPECT_TRUE(m->ScoreCandidate(MapMatcher::kRaw, cur, c));
    EXPECT_EQ(c.score, 0.0f);
    EXPECT_FALSE(m->ScoreCandidate(MapMatcher::kNoEarlierMatch, cur, c));
}

TEST_F(MapMatcherTest, WeightsFollowTheSpeed) {
    const struct {
        int speed;
        bool pedestrian;
        float courseWeight;
    } cases[] = {{9, false, 0.20f}, {10, false, 0.35f}, {50, true, 0.20f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        auto m = Make();
        m->SetWeights(MapMatcher::kPedestrianWeights, MatchWeights{0.20f, 0.45f, 0.35f});
        m->SetIgnoreOneWay(c.pedestrian);
        ASSERT_TRUE(m->Match({FixAt(P(0, 3), c.speed, 90)}));
        EXPECT_FLOAT_EQ(m->GetCurrentWeights().courseWeight, c.courseWeight);
        EXPECT_FLOAT_EQ(m->GetCurrentWeights().distanceWeight, c.pedestrian ? 0.45f : c.speed <= 9 ? 0.5f : 0.35f);
    }
}

TEST_F(MapMatcherTest, RouteWeightOnlyWithin50Metres) {
    map_.AddRouteItem(road_);
    const struct {
        float north;
        uint8_t onRoute;
        float score;
    } cases[] = {{49.0f, 1, 0.35f + 0.35f * (1.0f - 49.0f / 80.0f) + 0.30f},
                 {51.0f, 0, 0.35f + 0.35f * (1.0f - 51.0f / 80.0f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.north);
        auto m = Make();
        m->SetRoute(map_.Route());
        ASSERT_TRUE(m->Match({FixAt(P(0, c.north), 50, 90)}));
        const MatchedPosition latest = Latest(*m);
        EXPECT_EQ(latest.Best().onRoute, c.onRoute);
        EXPECT_NEAR(latest.Best().score, c.score, 0.01f);
    }
}

TEST_F(MapMatcherTest, FarPiecesDependOnWhetherTheVehicleWasOnTheRoad) {
    // On the road just before: the piece 71 m away is dropped and the raw fix is used.
    {
        auto m = Make();
        ASSERT_TRUE(m->Match({FixAt(P(-20, 10), 50, 90, 1000)}));
        ASSERT_TRUE(m->Match({FixAt(P(0, 71.5f), SpeedBetween(P(-20, 10), P(0, 71.5f)), 90, 1001)}));
        const MatchedPosition latest = Latest(*m);
        ASSERT_EQ(latest.candidates.size(), 1u);
        EXPECT_EQ(latest.Best().rawQuality, MatchCandidateBase::kRawQualityUsed);
        EXPECT_EQ(latest.Best().segmentId, -1);
        EXPECT_EQ(latest.Best().point, P(0, 71.5f));
    }
    // Off the road (the last match was raw): the piece is kept, as a raw candidate.
    {
        auto m = Make();
        ASSERT_TRUE(m->Match({FixAt(P(-20, 71.5f), 72, 90, 1000)}));
        ASSERT_EQ(Latest(*m).Best().rawQuality, MatchCandidateBase::kRawQualityUsed);
        ASSERT_TRUE(m->Match({FixAt(P(0, 71.5f), 72, 90, 1001)}));
        const MatchedPosition latest = Latest(*m);
        ASSERT_EQ(latest.candidates.size(), 1u);
        EXPECT_EQ(latest.Best().rawQuality, 0);
        EXPECT_EQ(latest.Best().segmentId, -1);
        EXPECT_EQ(latest.Best().score, 0.0f);
        EXPECT_NEAR(latest.Best().distance, 71.0f, 1.0f);
    }
}

TEST_F(MapMatcherTest, StandstillAndBadFixesRepeatTheLastMatch) {
    // 2 km/h after 30 km/h, and an unknown hdop: the previous point with the new speed.
    const struct {
        const char* what;
        int speed;
        float hdop;
        int16_t expectedSpeed;
    } cases[] = {{"standstill", 2, 1.0f, 2}, {"unknown hdop", 30, -1.0f, 30}, {"hdop too large", 30, 52.0f, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JumpCheckRecord::Instance().Reset();
        auto m = Make();
        ASSERT_TRUE(m->Match({FixAt(P(-10, 3), 30, 90, 1000)}));
        const MatchCandidate before = Latest(*m).Best();
        ASSERT_TRUE(m->Match({FixAt(P(-9, 8), c.speed, 90, 1001, c.hdop)}));
        const MatchCandidate after = Latest(*m).Best();
        EXPECT_EQ(after.point, before.point);
        EXPECT_EQ(after.segmentId, road_);
        EXPECT_EQ(after.speed, c.expectedSpeed);
        EXPECT_EQ(m->GetHistory().GetCount(), 2);
    }
    // 2 km/h right after start-up is matched normally.
    auto m = Make();
    ASSERT_TRUE(m->Match({FixAt(P(-9, 8), 2, 90)}));
    EXPECT_EQ(Latest(*m).Best().segmentId, road_);
    EXPECT_NEAR(Latest(*m).Best().distance, 8.0f, 1.0f);
    // Without any earlier match, a bad fix falls back to the raw position.
    auto fresh = Make();
    ASSERT_TRUE(fresh->Match({FixAt(P(-9, 8), 30, 90, 1000, -1.0f)}));
    EXPECT_EQ(Latest(*fresh).Best().rawQuality, MatchCandidateBase::kRawQualityUsed);
}

// Roads for the paths: A east to a crossing at the origin, B on east, C south; P runs
// parallel to B 35 m (or 65 m) north of it.
class MatcherPathTest : public MetricTest {
protected:
    void Build(float parallelNorth) {
        a_ = map_.AddRoad({P(-300, 0), P(0, 0)});
        b_ = map_.AddRoad({P(0, 0), P(300, 0)});
        map_.AddRoad({P(0, 0), P(0, -300)});
        p_ = map_.AddRoad({P(0, parallelNorth), P(300, parallelNorth)});
    }
    MatchMapFixture map_;
    int32_t a_ = 0, b_ = 0, p_ = 0;
};

TEST_F(MatcherPathTest, NearPathCandidateSilencesOthers) {
    const struct {
        float north;  // of the second fix; P lies 5 m further north
        bool pathWins;
    } cases[] = {{30.0f, true}, {60.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.north);
        JumpCheckRecord::Instance().Reset();
        map_ = MatchMapFixture{};
        Build(c.north + 5.0f);
        MapMatcher m(map_.Source(), map_.Graph(), 0);
        ASSERT_TRUE(m.Match({FixAt(P(-10, 0), 50, 90, 1000)}));
        const GeoPoint second = P(20, c.north);
        ASSERT_TRUE(m.Match({FixAt(second, SpeedBetween(P(-10, 0), second), 90, 1001)}));
        MatchedPosition latest;
        ASSERT_TRUE(m.GetLatestMatch(latest));
        std::vector<std::vector<GeoPoint>> paths;
        m.GetLookAheadPaths(paths);
        if (c.pathWins) {
            EXPECT_EQ(latest.Best().segmentId, b_);
            EXPECT_FALSE(paths.empty());
            bool parallelSilenced = false;
            for (const MatchCandidate& k : latest.candidates)
                if (k.segmentId == p_) parallelSilenced = k.score == 0.0f;
            EXPECT_TRUE(parallelSilenced);
        } else {
            EXPECT_EQ(latest.Best().segmentId, p_);
            EXPECT_GT(latest.Best().score, 0.0f);
            EXPECT_TRUE(paths.empty());
        }
    }
}

TEST_F(MatcherPathTest, JumpEmptiesHistoryAndClearsPaths) {
    Build(100.0f);
    // 200 m in a second at a reported 50 km/h is a jump; at 720 km/h it is not.
    const struct {
        int speed;
        int count;
    } cases[] = {{50, 1}, {720, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        JumpCheckRecord::Instance().Reset();
        MapMatcher m(map_.Source(), map_.Graph(), 0);
        ASSERT_TRUE(m.Match({FixAt(P(-20, 0), 50, 90, 1000)}));
        ASSERT_TRUE(m.Match({FixAt(P(180, 0), c.speed, 90, 1001)}));
        EXPECT_EQ(m.GetHistory().GetCount(), c.count);
        std::vector<std::vector<GeoPoint>> paths;
        m.GetLookAheadPaths(paths);
        EXPECT_EQ(paths.empty(), c.count == 1);
        // The fix after the jump is matched normally.
        MatchedPosition latest;
        ASSERT_TRUE(m.GetLatestMatch(latest));
        EXPECT_EQ(latest.Best().segmentId, b_);
    }
}

TEST_F(MapMatcherTest, RouteOnlyModeWaitsForAValidRoute) {
    auto m = Make(false, MapMatcher::kMatchOnRouteOnly);
    EXPECT_FALSE(m->Match({FixAt(P(0, 3), 36, 90)}));
    EXPECT_EQ(m->GetHistory().GetCount(), 0);
    // The earlier fixes of the batch still reach the history.
    EXPECT_FALSE(m->Match({FixAt(P(-10, 3), 36, 90), FixAt(P(0, 3), 36, 90)}));
    EXPECT_EQ(m->GetHistory().GetCount(), 1);
    map_.AddRouteItem(road_);
    m->SetRoute(map_.Route());
    EXPECT_TRUE(m->IsRouteValid());
    EXPECT_TRUE(m->Match({FixAt(P(10, 3), 36, 90)}));
    EXPECT_EQ(m->GetHistory().GetCount(), 2);
}

TEST_F(MapMatcherTest, GraphSetsTheAreaSizeAndResetKeepsSettings) {
    auto m = Make(true);
    EXPECT_EQ(m->GetSettings().areaSize, 200);
    m->SetRoadGraph(nullptr);
    EXPECT_EQ(m->GetSettings().areaSize, 400);
    m->SetRoadGraph(map_.Graph());
    EXPECT_EQ(m->GetSettings().areaSize, 200);
    m->SetGpsMode(3);
    ASSERT_TRUE(m->Match({FixAt(P(0, 3), 36, 90)}));
    m->ResetAll();
    EXPECT_EQ(m->GetHistory().GetCount(), 0);
    EXPECT_EQ(m->GetGpsMode(), 3);
    EXPECT_EQ(m->GetSettings().areaSize, 200);
    PositionInfo info;
    m->GetPosition(info);
    EXPECT_EQ(info.segmentId, -1);
    ASSERT_TRUE(m->Match({FixAt(P(10, 3), 36, 90)}));
    EXPECT_EQ(m->GetHistory().GetCount(), 1);
}

}  // namespace
}  // namespace matcher_test
