// Route plans: current target and reached marks, changes of the order, totals, the map
// rectangle and route files.
#include "engine/routing/plan/RouteManagerImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/geo/GeoRect.h"
#include "tests/engine/routing/plan/RoutePlanFixture.h"

namespace {

using namespace plantest;

// Each test starts with an empty plan over a fake link. The link is declared before the plan and
// so outlives it, which the borrowed handle needs.
class RouteManagerImplTest : public ::testing::Test {
protected:
    // A plan of the vehicle's position and named places A, B, ...
    void Build(int places) {
        // An ASSERT in a helper leaves the helper and not the calling test, so after a failed
        // insert the test goes on with a shorter plan.
        ASSERT_TRUE(plan_.Insert(Vehicle(link_, {1, 1}), -1));
        for (int i = 0; i < places; ++i) {
            ASSERT_TRUE(plan_.Insert(Place(link_, std::wstring(1, static_cast<wchar_t>(L'A' + i))), -1));
        }
    }
    // The vehicle's position shows as *, which tells it apart from a place without a name.
    std::vector<std::wstring> Names() {
        std::vector<std::wstring> names;
        for (int i = 0; i < plan_.GetCount(); ++i) {
            const ITargetPtr target = plan_.GetAt(i);
            names.push_back(target->GetKind() == ITarget::kCurrentPosition ? L"*" : Text(target->GetName()));
        }
        return names;
    }
    // Every target after the start with an available route.
    void RouteEveryLeg() {
        // The leg to target i gets length 10 * i and time i. Sums therefore show which legs went
        // in: 10 + 20 + 30 = 60 for three stops.
        for (int i = 1; i < plan_.GetCount(); ++i) plan_.GetAt(i)->SetRouteResult(Leg({1, 1}, {2, 2}, 10 * i, i), false);
    }

    PlanLink link_;
    RouteManagerImpl plan_{link_.Handle()};
};

TEST_F(RouteManagerImplTest, CurrentTargetFollowsTheReachedMarks) {
    Build(0);
    // The start counts as reached, so a plan of the vehicle's position alone has no current
    // target.
    EXPECT_EQ(plan_.GetCurrentIndex(), -1);
    EXPECT_EQ(plan_.GetStopCountAfterCurrent(), 0);
    // Filled beforehand, so that the null afterwards shows that a failed call clears the output.
    ITargetPtr out = plan_.GetAt(0);
    EXPECT_FALSE(plan_.GetCurrentTarget(&out));
    EXPECT_FALSE(out);

    ASSERT_TRUE(plan_.Insert(Place(link_, L"A"), -1));
    ASSERT_TRUE(plan_.Insert(Place(link_, L"B"), -1));
    ASSERT_TRUE(plan_.Insert(Place(link_, L"C"), -1));
    EXPECT_EQ(plan_.GetCurrentIndex(), 1);
    EXPECT_EQ(plan_.GetStopCountAfterCurrent(), 2);
    ASSERT_TRUE(plan_.GetNextTarget(&out));
    EXPECT_EQ(Text(out->GetName()), L"B");

    // Marks the first three targets, the start, A and B. The current target is the first one
    // without a mark, here C at index 3.
    ASSERT_TRUE(plan_.SetReachedCount(3));
    EXPECT_EQ(plan_.GetCurrentIndex(), 3);
    EXPECT_EQ(plan_.GetStopCountAfterCurrent(), 0);
    ASSERT_TRUE(plan_.GetCurrentTarget(&out));
    EXPECT_EQ(Text(out->GetName()), L"C");
    EXPECT_FALSE(plan_.GetNextTarget(&out));  // the last target
    EXPECT_FALSE(out);
    // With four targets, counts of 0 and 4 are refused and the marks stay as they are. The last
    // target can be marked through MarkCurrentReached, after which no target is current.
    EXPECT_FALSE(plan_.SetReachedCount(0));
    EXPECT_FALSE(plan_.SetReachedCount(4));
    EXPECT_EQ(plan_.GetCurrentIndex(), 3);

    plan_.MarkCurrentReached();
    EXPECT_EQ(plan_.GetCurrentIndex(), -1);
    plan_.MarkCurrentReached();  // nothing left to mark
    plan_.ResetReached();
    EXPECT_EQ(plan_.GetCurrentIndex(), 1);
    // The start keeps its mark after a reset, which is why the journey resumes at index 1 and not
    // 0.
    EXPECT_TRUE(plan_.GetAt(0)->IsReached());
}

TEST_F(RouteManagerImplTest, MovesAndInsertsRestartTheJourney) {
    Build(2);
    EXPECT_TRUE(plan_.IsModified());
    // The second argument is a distance and not a new index: -1 takes B from index 2 to 1.
    ASSERT_TRUE(plan_.Move(2, -1));
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"*", L"B", L"A"}));
    ASSERT_TRUE(plan_.Move(1, -1));  // a place may go before the start
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"B", L"*", L"A"}));
    EXPECT_FALSE(plan_.Move(1, 1));  // the vehicle's position never moves
    // Refused are a goal before the first or behind the last target, a distance of 0 and an index
    // outside the plan.
    EXPECT_FALSE(plan_.Move(0, -1));
    EXPECT_FALSE(plan_.Move(0, 3));
    EXPECT_FALSE(plan_.Move(2, 0));
    EXPECT_FALSE(plan_.Move(3, -1));
    // A distance of more than one shifts the targets between: B, *, A becomes *, A, B.
    ASSERT_TRUE(plan_.Move(0, 2));
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"*", L"A", L"B"}));

    RouteEveryLeg();
    ASSERT_TRUE(plan_.SetReachedCount(2));
    // The vehicle's position may be inserted at index 0 but not at 1. The refused inserts leave
    // the routes alone, so the total stays 10 + 20 = 30.
    EXPECT_FALSE(plan_.Insert(Vehicle(link_), 1));
    EXPECT_FALSE(plan_.Insert(ITargetPtr(), -1));
    EXPECT_FALSE(plan_.Insert(Place(link_, L"X"), 4));  // above the count
    EXPECT_FALSE(plan_.Insert(Place(link_, L"X"), -2));
    EXPECT_EQ(plan_.GetTotalLength(), 30);
    ASSERT_TRUE(plan_.Insert(Vehicle(link_), 0));
    // A successful insert drops all routes, and the marks go back to the start: index 1, the
    // former vehicle's position, is current again.
    EXPECT_EQ(plan_.GetTotalLength(), -1);
    EXPECT_EQ(plan_.GetCurrentIndex(), 1);
    ASSERT_TRUE(plan_.Insert(Place(link_, L"C"), 4));  // the count appends
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"*", L"*", L"A", L"B", L"C"}));

    RouteEveryLeg();
    ASSERT_TRUE(plan_.SetReachedCount(3));
    // With false, the remaining routes and marks are kept. The legs were 10, 20, 30 and 40, and
    // without the first of them 90 is left. Of three marked targets two remain, so the current
    // index falls from 3 to 2.
    ASSERT_TRUE(plan_.RemoveAt(1, false));
    EXPECT_EQ(plan_.GetTotalLength(), 90);
    EXPECT_EQ(plan_.GetCurrentIndex(), 2);  // marks stay with their targets
    // With true, the removal drops the routes and restarts the journey as an insert does.
    ASSERT_TRUE(plan_.RemoveAt(3, true));
    EXPECT_EQ(plan_.GetTotalLength(), -1);
    EXPECT_EQ(plan_.GetCurrentIndex(), 1);
    EXPECT_FALSE(plan_.RemoveAt(3, true));
}

TEST_F(RouteManagerImplTest, ClearSetsModifiedOnlyForAPlanWithTargets) {
    // Clearing an empty plan is no change, so it does not set the modified mark.
    plan_.Clear();
    EXPECT_FALSE(plan_.IsModified());
    Build(1);
    plan_.GetDescription()->assign(L"old");
    plan_.Clear();
    EXPECT_TRUE(plan_.IsModified());
    EXPECT_EQ(plan_.GetCount(), 0);
    EXPECT_TRUE(plan_.GetDescription()->empty());
}

TEST_F(RouteManagerImplTest, TotalsAndRoutesAhead) {
    Build(3);
    // -1 says that no leg has a route, which keeps this case apart from a length of 0.
    EXPECT_EQ(plan_.GetTotalLength(), -1);
    EXPECT_EQ(plan_.GetTotalTime(), -1);
    RouteEveryLeg();
    EXPECT_EQ(plan_.GetTotalLength(), 60);
    EXPECT_EQ(plan_.GetTotalTime(), 6);
    EXPECT_EQ(plan_.GetLengthAfterCurrent(), 50);  // after A: B and C
    EXPECT_EQ(plan_.GetTimeAfterCurrent(), 5);

    std::vector<RouteResult> ahead;
    // The current target's own leg is part of the list, while the two sums after the current
    // target leave it out.
    plan_.GetRouteResultsAhead(&ahead);
    ASSERT_EQ(ahead.size(), 3u);
    EXPECT_EQ(ahead[0].length, 10);

    plan_.GetAt(2)->ResetRoute();
    // The total passes over a leg without route, 10 + 30 = 40, but the sums after the current
    // target become 0 as soon as one of their legs lacks one. The list of routes just leaves that
    // leg out.
    EXPECT_EQ(plan_.GetTotalLength(), 40);
    EXPECT_EQ(plan_.GetLengthAfterCurrent(), 0);
    EXPECT_EQ(plan_.GetTimeAfterCurrent(), 0);
    plan_.GetRouteResultsAhead(&ahead);
    ASSERT_EQ(ahead.size(), 2u);
    EXPECT_EQ(ahead[1].length, 30);

    ASSERT_TRUE(plan_.SetReachedCount(3));
    EXPECT_EQ(plan_.GetLengthAfterCurrent(), 0);  // nothing after the last
    plan_.GetRouteResultsAhead(&ahead);
    ASSERT_EQ(ahead.size(), 1u);
    plan_.MarkCurrentReached();
    plan_.GetRouteResultsAhead(&ahead);
    EXPECT_TRUE(ahead.empty());
}

// Reference points, legs and margins of the rectangle.
TEST_F(RouteManagerImplTest, BoundingRectangle) {
    // Preset to other values, so that the zeros show that an empty plan writes the rectangle.
    GeoRect rect{9, 9, 9, 9};
    EXPECT_TRUE(plan_.GetBoundingRect(&rect, false)->IsZero());

    ASSERT_TRUE(plan_.Insert(Place(link_, L"A", {10, 50}), -1));
    plan_.GetBoundingRect(&rect, false);
    // A single place gets a margin of 0.0006 on each side. The larger rectangles below get 0.0008.
    EXPECT_FLOAT_EQ(rect.x0, 10 - 0.0006f);
    EXPECT_FLOAT_EQ(rect.y0, 50 - 0.0006f);
    EXPECT_FLOAT_EQ(rect.x1, 10 + 0.0006f);
    EXPECT_FLOAT_EQ(rect.y1, 50 + 0.0006f);

    // Every leg routed: the legs' ends.
    ASSERT_TRUE(plan_.Insert(Place(link_, L"B", {12, 52}), -1));
    ASSERT_TRUE(plan_.Insert(Place(link_, L"C", {14, 49}), -1));
    // The ends of the legs differ from the places on purpose: the legs span x 9.5 to 15 and y 49
    // to 53, the places 10 to 14 and 49 to 52. The result thus shows which of the two was used.
    plan_.GetAt(1)->SetRouteResult(Leg({9.5f, 50}, {12, 53}), false);
    plan_.GetAt(2)->SetRouteResult(Leg({12, 53}, {15, 49}), false);
    plan_.GetBoundingRect(&rect, false);
    EXPECT_FLOAT_EQ(rect.x0, 9.5f - 0.0008f);
    EXPECT_FLOAT_EQ(rect.y0, 49 - 0.0008f);
    EXPECT_FLOAT_EQ(rect.x1, 15 + 0.0008f);
    EXPECT_FLOAT_EQ(rect.y1, 53 + 0.0008f);

    // The current leg alone: from the start of the current leg, first leg only.
    plan_.GetBoundingRect(&rect, true);
    // The second leg would take x to 15. The first one alone ends at 12.
    EXPECT_FLOAT_EQ(rect.x0, 9.5f - 0.0008f);
    EXPECT_FLOAT_EQ(rect.x1, 12 + 0.0008f);
    EXPECT_FLOAT_EQ(rect.y1, 53 + 0.0008f);

    // While a route is followed with a fix, the fix replaces the legs' start points.
    link_.routeActive = true;
    link_.gps.position = quor::RefCntPtr<FakePosition>(new FakePosition(IGPSPosition::kFix, {11, 51}));
    plan_.GetBoundingRect(&rect, false);
    EXPECT_FLOAT_EQ(rect.x0, 11 - 0.0008f);
    EXPECT_FLOAT_EQ(rect.y0, 49 - 0.0008f);
    link_.gps.position = quor::RefCntPtr<FakePosition>(new FakePosition(1, {11, 51}));
    plan_.GetBoundingRect(&rect, false);
    EXPECT_FLOAT_EQ(rect.x0, 9.5f - 0.0008f);  // no fix: the first target again
    link_.routeActive = false;

    // A leg without route: the targets' positions.
    plan_.GetAt(2)->ResetRoute();
    // One leg without a route is enough for the whole rectangle to use the places, although the
    // first leg still has its route.
    plan_.GetBoundingRect(&rect, false);
    EXPECT_FLOAT_EQ(rect.x0, 10 - 0.0008f);
    EXPECT_FLOAT_EQ(rect.y0, 49 - 0.0008f);
    EXPECT_FLOAT_EQ(rect.x1, 14 + 0.0008f);
    EXPECT_FLOAT_EQ(rect.y1, 52 + 0.0008f);
    ASSERT_TRUE(plan_.SetReachedCount(2));  // current C: the leg from B
    // With the current leg alone, the rectangle spans B at (12, 52) and C at (14, 49), without A
    // at x 10.
    plan_.GetBoundingRect(&rect, true);
    EXPECT_FLOAT_EQ(rect.x0, 12 - 0.0008f);
    EXPECT_FLOAT_EQ(rect.y0, 49 - 0.0008f);
    EXPECT_FLOAT_EQ(rect.x1, 14 + 0.0008f);
    EXPECT_FLOAT_EQ(rect.y1, 52 + 0.0008f);

    // A reference point on the zero meridian answers zeros.
    ASSERT_TRUE(plan_.Insert(Place(link_, L"Z", {0, 51}), 0));
    EXPECT_TRUE(plan_.GetBoundingRect(&rect, false)->IsZero());
}

TEST_F(RouteManagerImplTest, ReadersOnAnotherThreadSeeWholeChanges) {
    Build(1);
    std::vector<ITargetPtr> places;
    // Made before the thread starts, so that the writer works on the plan and its targets and not
    // on the fakes that build places.
    for (int i = 0; i < 200; ++i) places.push_back(Place(link_, L"P"));
    std::thread writer([this, &places] {
        for (const ITargetPtr& place : places) {
            if (!plan_.Insert(place, 1)) return;
            plan_.GetAt(1)->SetRouteResult(Leg({1, 1}, {2, 2}, 1, 1), false);
        }
    });
    int lastCount = 0;
    while (lastCount < 202) {
        // The stops are read before the count. The plan grows in between at most, so stops <=
        // count - 1 holds for two separate calls; read the other way round, an insert between them
        // could break it.
        const int stops = plan_.GetStopCountAfterCurrent();
        const int count = plan_.GetCount();
        EXPECT_GE(count, lastCount);
        EXPECT_LE(stops, count - 1);
        std::vector<RouteResult> ahead;
        plan_.GetRouteResultsAhead(&ahead);
        EXPECT_LE(ahead.size(), 1u);  // every insert drops the routes before one is set
        lastCount = count;
    }
    writer.join();
    // Two targets from the start and 200 inserted ones.
    EXPECT_EQ(plan_.GetCount(), 202);
}

}  // namespace
