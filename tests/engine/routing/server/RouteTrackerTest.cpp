/*
 * Feeds matched positions to a route tracker and checks what it tells its listeners and where the
 * remaining route then starts. A position moves the remaining route forward and reports progress,
 * reports leaving the route, or changes nothing. The tracker keeps its place between calls, so the
 * order of positions within a test matters. A true result from OnPosition means off route.
 */
#include "engine/routing/server/RouteTracker.h"

#include <gtest/gtest.h>

#include "tests/engine/routing/server/ServerFakes.h"

using namespace servertest;

namespace {

class RouteTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tracker.ProgressListeners().Add(recorder, &Recorder::OnProgress));
        ASSERT_TRUE(tracker.OffRouteListeners().Add(recorder, &Recorder::OnOffRoute));
    }
    // Declared before the tracker, so it is destroyed later and outlives the object that calls it.
    Recorder recorder;
    RouteTracker tracker;
};

TEST_F(RouteTrackerTest, UnmatchedOrUnmovedPositionChangesNothing) {
    tracker.SetRoute(MakeRoute({{10, 0, 0}, {11, 1, 0}}));
    // Link -1 is an unmatched position, which must not count as off route although a route is
    // held.
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(-1, 5, 5)));
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(11, 1, 0)));
    ASSERT_EQ(recorder.progressLinks, std::vector<int32_t>{11});
    // Same matched point again, even on another link: nothing moved.
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(10, 1, 0)));
    EXPECT_EQ(recorder.progressLinks.size(), 1u);
    EXPECT_EQ(recorder.offRoute, 0);
}

TEST_F(RouteTrackerTest, FollowsRouteAndReportsLeavingIt) {
    tracker.SetRoute(MakeRoute({{10, 0, 0}, {11, 1, 0}, {12, 2, 0}}));
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(11, 1.5f, 0)));
    EXPECT_TRUE(tracker.OnPosition(MatchedAt(99, 1.6f, 0)));
    EXPECT_EQ(recorder.offRoute, 1);
    // A link behind the remaining route is off route too; the iterator stayed on 11.
    EXPECT_TRUE(tracker.OnPosition(MatchedAt(10, 0.5f, 0)));
    RouteIteratorPtr remaining;
    ASSERT_TRUE(tracker.GetRemainingRoute(remaining).IsValid());
    EXPECT_EQ(remaining->Current()->linkId, 11);
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(12, 2.5f, 0)));
    // The off-route positions in between added no progress entry and did not move the remaining
    // route, so link 12 could still be reached from 11.
    EXPECT_EQ(recorder.progressLinks, (std::vector<int32_t>{11, 12}));
}

TEST_F(RouteTrackerTest, ClearRouteMatchFlagIsOffRoute) {
    tracker.SetRoute(MakeRoute({{10, 0, 0}}));
    // The link is on the route, but a match flag of 0 outweighs that.
    EXPECT_TRUE(tracker.OnPosition(MatchedAt(10, 0.5f, 0, 90, 0)));
    EXPECT_EQ(recorder.offRoute, 1);
    EXPECT_TRUE(recorder.progressLinks.empty());
}

TEST_F(RouteTrackerTest, WithoutIteratorOffRouteOnlyWhenRouteHeld) {
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(10, 0.5f, 0)));
    EXPECT_EQ(recorder.offRoute, 0);
    tracker.SetRoute(MakeRoute({{10, 0, 0}}));
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(10, 0.6f, 0)));
    // Past the end: the stored iterator stays valid on 10, so off-route comes from the walk.
    EXPECT_TRUE(tracker.OnPosition(MatchedAt(11, 0.7f, 0)));
    EXPECT_EQ(recorder.offRoute, 1);
}

TEST_F(RouteTrackerTest, ThereAndBackOnOneLinkWaitsForTurn) {
    tracker.SetRoute(MakeRoute({{10, 0, 0}, {20, 1, 0}, {20, 1, 1}, {30, 2, 0}}));
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(20, 1.1f, 0, 90)));
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(20, 1.2f, 0, 100)));
    // 134 degrees from the first heading seen there: still the first item.
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(20, 1.3f, 0, 224)));
    RouteIteratorPtr remaining;
    ASSERT_TRUE(tracker.GetRemainingRoute(remaining).IsValid());
    EXPECT_EQ(remaining->Current()->position, (GeoPoint{1, 0}));
    // 225 is 135 degrees from the first heading, 90, and that is enough to move on. From the later
    // 100 it would be only 125, so the heading kept must be the first one. Both items have link
    // 20, so only their positions tell which is current.
    EXPECT_FALSE(tracker.OnPosition(MatchedAt(20, 1.2f, 0.1f, 225)));
    ASSERT_TRUE(tracker.GetRemainingRoute(remaining).IsValid());
    EXPECT_EQ(remaining->Current()->position, (GeoPoint{1, 1}));
    EXPECT_EQ(recorder.offRoute, 0);
}

TEST_F(RouteTrackerTest, RouteResultAndAliasName) {
    RouteProgressTracker& alias = tracker;
    EXPECT_EQ(alias.GetRouteResult().status, RouteResult::kNoRoute);
    RouteIteratorPtr remaining;
    EXPECT_FALSE(tracker.GetRemainingRoute(remaining).IsValid());
    tracker.SetRoute(MakeRoute({{10, 0, 0}}));
    EXPECT_EQ(tracker.GetRouteResult().status, RouteResult::kRouteAvailable);
    // A result without a route replaces the held one, so no remaining route can be had afterwards.
    tracker.SetRoute(RouteResult(RouteResult::kNoRoute));
    EXPECT_FALSE(tracker.GetRemainingRoute(remaining).IsValid());
}

}  // namespace
