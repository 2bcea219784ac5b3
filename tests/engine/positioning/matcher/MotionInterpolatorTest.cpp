// Motion prediction: distances, speeds and headings of the ten samples, and when there is
// no prediction.
#include "engine/positioning/matcher/MotionInterpolator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/positioning/matcher/MapArea.h"
#include "engine/positioning/matcher/PathSampler.h"
#include "engine/positioning/matcher/RouteSegments.h"
#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/support/MatchMapFixture.h"

namespace matcher_test {
namespace {

using testsupport::MatchMapFixture;

// A point d metres from p towards the compass heading.
GeoPoint Towards(GeoPoint p, double heading, float d) {
    // std::sin and std::cos take radians.
    const double r = heading * 3.14159265358979323846 / 180.0;
    // A compass heading counts clockwise from north, so the sine gives the east part and the
    // cosine the north part: heading 90 with d = 5 moves 5 m east and 0 m north.
    return Moved(p, static_cast<float>(std::sin(r) * d), static_cast<float>(std::cos(r) * d));
}

// Speed and heading are set on the single candidate and not on the fix, so a prediction made from
// this position has to take them from the candidate.
MatchedPosition OnPiece(const RoadSegment& s, GeoPoint point, int speed, int heading, bool onRoute = false) {
    MatchedPosition m = At(point);
    MatchCandidate c;
    c.point = point;
    c.segment = s;
    c.segmentId = c.segmentId2 = s.id;
    c.segmentStart = s.start;
    c.segmentEnd = s.end;
    c.onMapPiece = 1;
    c.onRoute = onRoute ? 1 : 0;
    c.speed = static_cast<int16_t>(speed);
    c.heading = static_cast<int16_t>(heading);
    m.candidates.push_back(c);
    return m;
}

class MotionInterpolatorTest : public MetricTest {
protected:
    // area_ gets its source while the map has no roads yet; a test adds its roads first and then
    // calls LoadArea.
    MotionInterpolatorTest() : area_(map_.Source()) {}

    // A failed ASSERT here leaves only this helper, and the calling test runs on with an area that
    // did not load.
    void LoadArea() { ASSERT_TRUE(area_.Load(RoadSegment{}, GeoPoint{}, At(kOrigin), 400, false, false)); }
    // index counts from 0 within one road. The && evaluates index-- only when the id matches, so
    // pieces of other roads in the area do not use it up. A road or index that is not there gives
    // a default piece instead of a failure at this point.
    RoadSegment PieceOf(int32_t id, size_t index) const {
        for (const RoadSegment& s : area_.GetSegments())
            if (s.id == id && index-- == 0) return s;
        return RoadSegment{};
    }

    // The order of declaration matters: area_ is initialised from map_.Source(), so map_ must be
    // constructed before it.
    MatchMapFixture map_;
    MapArea area_;
    // Stays empty, meaning no route, except in the test that loads it.
    RouteSegments route_;
};

// The speed change of the last second is carried on into the coming one. From 36 to 54 km/h is 10
// to 15 m/s, so the distance is 15 + 5 / 2 = 17.5 m. The sample speeds run in tenths from the
// previous speed towards the current one, rounded: 36 + 18 * 1 / 10 = 37.8 gives 38, and the last
// is 36 + 18 * 9 / 10 = 52.2, so 52.
TEST_F(MotionInterpolatorTest, SamplesSpreadOverTheDistanceOfTheComingSecond) {
    const int32_t road = map_.AddRoad({P(-100, 0), P(-50, 0), P(-5, 0), P(100, 0)});
    LoadArea();
    const struct {
        int previous;
        int speed;
        double distance;
        std::vector<int16_t> speeds;
    } cases[] = {
        {36, 36, 10.0, {36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
        {36, 54, 17.5, {36, 38, 40, 41, 43, 45, 47, 49, 50, 52}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        // A new interpolator for each case, so that the previous speed comes from the first Update
        // below and not from the case before.
        MotionInterpolator interpolator(area_, route_);
        interpolator.Update(OnPiece(PieceOf(road, 1), P(-60, 0), c.previous, 90), false);
        // Across the piece end at -5 m.
        const GeoPoint start = P(-12, 0);
        interpolator.Update(OnPiece(PieceOf(road, 1), start, c.speed, 90), false);
        ASSERT_TRUE(interpolator.HasPrediction());
        EXPECT_FLOAT_EQ(interpolator.GetPredictedDistance(), static_cast<float>(c.distance));
        for (int i = 0; i < MotionInterpolator::kSamples; ++i) {
            SCOPED_TRACE(i);
            // Ten samples make nine steps: sample 0 is the start itself and sample 9 lies at the
            // full distance. With 10 m a step is 1.11 m, and the piece end 7 m ahead falls between
            // samples 6 and 7.
            EXPECT_NEAR(Metres(start, interpolator.PredictedPoints()[i]), c.distance * i / 9.0, 0.05);
            EXPECT_NEAR(interpolator.PredictedPoints()[i].y, start.y, 1e-6);
            EXPECT_EQ(interpolator.PredictedSpeeds()[i], c.speeds[static_cast<size_t>(i)]);
            EXPECT_EQ(interpolator.PredictedHeadings()[i], 90);
        }
    }
}

// The prediction covers 10 m, 5 m before the bend and 5 m after it, so it starts at 350 and ends
// at 10. The short way is 20 degrees through north; plain interpolation of the numbers would sweep
// back through 180.
TEST_F(MotionInterpolatorTest, HeadingsTurnTheShortWayThroughNorth) {
    const GeoPoint bend = P(0, 0);
    const GeoPoint before = Towards(bend, 170.0, 5.0f);  // the road comes in at 350
    const int32_t road = map_.AddRoad({Towards(bend, 170.0, 50.0f), before, bend, Towards(bend, 10.0, 50.0f)});
    LoadArea();
    MotionInterpolator interpolator(area_, route_);
    interpolator.Update(OnPiece(PieceOf(road, 1), before, 36, 350), false);
    ASSERT_TRUE(interpolator.HasPrediction());
    // Steps of 20 / 9 degrees with the fraction cut off, unlike the rounded speeds: sample 4 is
    // 358.9 and gives 358, sample 5 is 361.1 and wraps to 1.
    const int16_t expected[] = {350, 352, 354, 356, 358, 1, 3, 5, 7, 10};
    for (int i = 0; i < MotionInterpolator::kSamples; ++i) EXPECT_EQ(interpolator.PredictedHeadings()[i], expected[i]) << i;
}

TEST_F(MotionInterpolatorTest, NoPredictionCopiesTheCandidate) {
    const int32_t road = map_.AddRoad({P(-100, 0), P(0, 0)});
    map_.AddRouteItem(road);
    map_.AddRouteItem(road, true);  // the route turns back on the same road
    LoadArea();
    route_.Load(map_.Route());
    struct Case {
        const char* what;
        MatchedPosition cur;
    };
    MatchedPosition raw = At(P(-20, 30));
    raw.candidates.push_back(MatchCandidate::Raw(FixAt(P(-20, 30), 50, 45)));
    // At 50 km/h the coming second needs about 13.9 m, but only 5 m of road lie ahead in the last
    // two rows. One route piece leads into the turn back, the other road has no continuation.
    const Case cases[] = {
        {"raw candidate", raw},
        {"u-turn on the route", OnPiece(route_.GetSegments()[0], P(-5, 0), 50, 90, true)},
        {"road ends", OnPiece(PieceOf(road, 0), P(-5, 0), 50, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MotionInterpolator interpolator(area_, route_);
        interpolator.Update(c.cur, false);
        EXPECT_FALSE(interpolator.HasPrediction());
        // The arrays are filled even without a prediction, so a reader gets the candidate's values
        // and never those of an earlier update.
        for (int i = 0; i < MotionInterpolator::kSamples; ++i) {
            EXPECT_EQ(interpolator.PredictedPoints()[i], c.cur.Best().point);
            EXPECT_EQ(interpolator.PredictedHeadings()[i], c.cur.Best().heading);
            EXPECT_EQ(interpolator.PredictedSpeeds()[i], c.cur.Best().speed);
        }
    }
}

// The same position given again counts as standing, although its speed still says 36. The first
// repeat holds the samples at the last predicted point, the second returns them to the candidate's
// own point.
TEST_F(MotionInterpolatorTest, StandingVehicleStaysAtTheEndOfTheLastPrediction) {
    const int32_t road = map_.AddRoad({P(-100, 0), P(100, 0)});
    LoadArea();
    MotionInterpolator interpolator(area_, route_);
    const MatchedPosition moving = OnPiece(PieceOf(road, 0), P(0, 0), 36, 90);
    interpolator.Update(moving, false);
    ASSERT_TRUE(interpolator.HasPrediction());
    // Copied before the next Update, which overwrites the samples.
    const GeoPoint end = interpolator.PredictedPoints()[9];
    EXPECT_NEAR(Metres(P(0, 0), end), 10.0, 0.05);

    interpolator.Update(moving, false);
    for (int i = 0; i < MotionInterpolator::kSamples; ++i) EXPECT_EQ(interpolator.PredictedPoints()[i], end);
    interpolator.Update(moving, false);
    for (int i = 0; i < MotionInterpolator::kSamples; ++i) EXPECT_EQ(interpolator.PredictedPoints()[i], P(0, 0));
}

TEST(PathBuildingTest, PointAtDistanceAndShortPieces) {
    const std::vector<GeoPoint> line{P(0, 0), P(10, 0), P(10, 10)};
    // 15 m along the line is the whole first leg of 10 m and 5 m of the second.
    EXPECT_NEAR(Metres(PointAtDistance(line, 15.0), P(10, 5)), 0.0, 0.01);
    // The line is 20 m long; a distance beyond that gives its last point.
    EXPECT_EQ(PointAtDistance(line, 50.0), P(10, 10));
    // Pieces that end before the length, and none at all, build nothing.
    std::vector<GeoPoint> points;
    std::vector<float> cumulative;
    int startHeading = 0, endHeading = 0;
    RoadSegment last;
    // The fields are id, start, end, direction code and piece index.
    const std::vector<RoadSegment> pieces{RoadSegment{1, P(0, 0), P(10, 0), 0, 1}};
    EXPECT_FALSE(BuildPath(20.0f, P(0, 0), pieces, points, cumulative, startHeading, endHeading, last));
    EXPECT_FALSE(BuildPath(5.0f, P(0, 0), {}, points, cumulative, startHeading, endHeading, last));
    ASSERT_TRUE(BuildPath(5.0f, P(0, 0), pieces, points, cumulative, startHeading, endHeading, last));
    // The 10 m piece is cut at the asked length, which leaves two points. The comparison is exact,
    // so the last entry has to be 5 itself and not a nearly equal measured value.
    EXPECT_EQ(cumulative, (std::vector<float>{0.0f, 5.0f}));
    EXPECT_EQ(startHeading, 90);
}

}  // namespace
}  // namespace matcher_test
