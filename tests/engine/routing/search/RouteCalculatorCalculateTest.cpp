/*
 * Runs whole route calculations and checks what the caller gets back: the status, the length and
 * time, the route items and the progress reports. Most tests use a small three-level network, with
 * positions placed on links so that the expected metres can be worked out by hand. Private
 * calculator state is set through RouteCalculatorTestAccess where a rule, such as reuse of the
 * stored search, has to be tested without a calculation before it. The first tests cover how a
 * status turns into a result and an error code, and how an error is reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/ReportRouteError.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/time/Clock.h"
#include "tests/engine/routing/search/RouteCalculatorTestAccess.h"
#include "tests/engine/routing/search/ThreeLevelNetworkTest.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

TEST(RouteStatusTest, EveryStatusMapsToItsResultAndErrorCode) {
    struct Row {
        int status;
        int result;
        int code;
    };
    // The rows cover statuses 0 to 35 without a gap. Several share a result, as 1, 7 and 13 all
    // give result 1, so the error code is what tells them apart.
    const Row rows[] = {
        {1, 1, 26},   {2, 2, 28},   {3, 3, 23},   {4, 4, 0},     {5, 5, 33},   {7, 1, 27},
        {8, 6, 36},   {11, 7, 9000}, {12, 4, 7},  {13, 1, 18},   {14, 1, 17},  {15, 1, 27},
        {16, 1, 32},
        {0, 0, 5},    {6, 8, 29},   {9, 6, 4},    {10, 7, 9000}, {17, 9, 40},  {18, 10, 39},
        {19, 13, 22}, {20, 14, 21}, {21, 2, 20},  {22, 3, 19},   {23, 15, 1},  {24, 16, 14},
        {25, 17, 31}, {26, 18, 38}, {27, 19, 13}, {28, 20, 30},  {29, 21, 37}, {30, 5, 6},
        {31, 22, 3},  {32, 23, 2},  {33, 11, 25}, {34, 12, 24},  {35, 1, 27},
    };
    for (const Row& row : rows) {
        // No row expects -1, so a field that the mapping left untouched would fail the comparison.
        RouteStatusMapping m{-1, -1};
        ASSERT_TRUE(MapSearchStatus(row.status, m)) << row.status;
        EXPECT_EQ(m.resultStatus, row.result) << row.status;
        EXPECT_EQ(m.errorCode, row.code) << row.status;
    }
    // The nearest values on either side of the valid range 0 to 35.
    for (int internal : {-1, 36}) {
        RouteStatusMapping m{-1, -1};
        EXPECT_FALSE(MapSearchStatus(internal, m)) << internal;
    }
}

TEST(RouteStatusTest, RouteErrorsGoToComponentThirteenWithoutLine) {
    // The error info belongs to the thread and outlasts a test, so it is cleared before and after
    // to keep the tests independent.
    ClearThreadErrorInfo();
    ReportRouteError(22, 3);
    const IErrorInfo* info = GetThreadErrorInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetComponent(), 13);
    EXPECT_EQ(info->GetCode(), 22);
    EXPECT_EQ(info->GetSeverity(), 3);
    EXPECT_EQ(info->GetLine(), -1);
    EXPECT_STREQ(info->GetDescription(), L"");
    EXPECT_STREQ(info->GetDetail(), L"");
    ClearThreadErrorInfo();
}

TEST(RouteCalculatorCalculateTest, SameStartAndDestinationNeedsNoMap) {
    RouteCalculator calc;
    LinkPosition p;
    p.matched = GeoPoint{10.1f, 50.1f};
    p.reference = GeoPoint{10.05f, 50.05f};
    p.linkId = 3;
    p.offset = 12.5f;
    // Equal positions are answered before any map is needed. Once one field differs the search has
    // to look for a start node, and without a map it finds none.
    EXPECT_EQ(calc.Calculate(p, p, RouteCalcRequest{}), searchstatus::kStartIsDestination);
    LinkPosition q = p;
    q.tag = 1;  // one field differs
    EXPECT_EQ(calc.Calculate(p, q, RouteCalcRequest{}), searchstatus::kNoStartNode);
}

// Plays the part of the caller's progress display. It asks for a cancel once the last reported
// percentage has reached cancelAt, so nothing is cancelled before the first report. The default of
// 1000 is out of reach for a percentage.
class RecordingListener final : public RouteProgressListener {
public:
    bool IsCancelled() override { return !seen.empty() && seen.back() >= cancelAt; }
    void ReportProgress(int percent) override { seen.push_back(percent); }

    int cancelAt = 1000;
    std::vector<int> seen;
};

using RouteCalculatorNetworkCalculateTest = ThreeLevelNetworkTest;

TEST_F(RouteCalculatorNetworkCalculateTest, StartFarFromEveryNodeGivesNoStartNode) {
    RouteCalculatorTestAccess a(calc_);
    // Pretends that an earlier route is still there, to show that a failed calculation withdraws
    // it and leaves the length at -1.
    a.RouteValid() = 1;
    LinkPosition start;
    start.matched = GeoPoint{12.0f, 52.0f};
    LinkPosition destination;
    destination.matched = Position(4);
    EXPECT_EQ(calc_.Calculate(start, destination, RouteCalcRequest{}), searchstatus::kNoStartNode);
    EXPECT_EQ(a.RouteValid(), 0);
    EXPECT_EQ(calc_.GetLength(), -1.0f);
    // And the destination likewise.
    EXPECT_EQ(calc_.Calculate(destination, start, RouteCalcRequest{}), searchstatus::kNoDestinationNode);
}

TEST_F(RouteCalculatorNetworkCalculateTest, ShortRouteIsSearchedOnLevelZeroAndCutAtBothEnds) {
    // About 4 km apart around node 1.
    const float length01 = static_cast<float>(Link(0, 1).GetLength());
    // The start lies 2000 m before node 1 and the destination 2000 m beyond it, so the route is
    // 4000 m and passes one node.
    const LinkPosition start = OnLink(0, 1, length01 - 2000.0f);
    const LinkPosition destination = OnLink(1, 2, 2000.0f);
    RouteCalcRequest request;
    request.considerTraffic = 0;
    RecordingListener listener;
    calc_.SetProgressListener(&listener);
    ASSERT_EQ(calc_.Calculate(start, destination, request), searchstatus::kRouteFound);
    EXPECT_EQ(calc_.GetSearchLevel(), 0);
    const RouteElementList* route = calc_.GetRouteItems(0, 0, 0);
    ASSERT_GE(route->size(), 2u);
    const auto& items = route->elements;
    EXPECT_EQ(items.front().linkId, start.linkId);
    // An item's position is where travel on it begins: the start point itself for the first item,
    // node 1 for the last.
    EXPECT_EQ(items.front().position, start.matched);
    EXPECT_EQ(items.front().length, 2000);
    EXPECT_EQ(items.back().linkId, destination.linkId);
    EXPECT_EQ(items.back().length, 2000);
    EXPECT_EQ(items.back().position, Position(1));
    EXPECT_NE(route->status, 0);
    EXPECT_FLOAT_EQ(calc_.GetLength(), 4000.0f);
    // Progress never goes back and ends at 100.
    ASSERT_FALSE(listener.seen.empty());
    EXPECT_TRUE(std::is_sorted(listener.seen.begin(), listener.seen.end()));
    EXPECT_EQ(listener.seen.back(), 100);
}

TEST_F(RouteCalculatorNetworkCalculateTest, SecondCalculationAnswersWithItsOwnLengthAndTime) {
    const float length01 = static_cast<float>(Link(0, 1).GetLength());
    const LinkPosition start = OnLink(0, 1, length01 - 2000.0f);
    RouteCalcRequest request;
    request.considerTraffic = 0;
    ASSERT_EQ(calc_.Calculate(start, OnLink(1, 2, 2000.0f), request), searchstatus::kRouteFound);
    EXPECT_FLOAT_EQ(calc_.GetLength(), 4000.0f);
    const float firstTime = calc_.GetTravelTime();
    // The same calculator, a destination 1000 m nearer: nothing asked for the items between.
    ASSERT_EQ(calc_.Calculate(start, OnLink(1, 2, 1000.0f), request), searchstatus::kRouteFound);
    // 2000 m to node 1 and 1000 m beyond it. A length or time kept from the first calculation
    // would still show 4000 m.
    EXPECT_FLOAT_EQ(calc_.GetLength(), 3000.0f);
    EXPECT_LT(calc_.GetTravelTime(), firstTime);
    int32_t sum = 0;
    for (const RouteElement& item : calc_.GetRouteItems(0, 0, 0)->elements) sum += item.length;
    EXPECT_EQ(sum, 3000);
}

TEST_F(RouteCalculatorNetworkCalculateTest, ListenerThatCancelsGivesZero) {
    const LinkPosition start = OnLink(0, 1, 100.0f);
    const LinkPosition destination = OnLink(7, 8, 100.0f);
    RecordingListener listener;
    listener.cancelAt = 1;  // as soon as the first report came
    calc_.SetProgressListener(&listener);
    EXPECT_EQ(calc_.Calculate(start, destination, RouteCalcRequest{}), searchstatus::kCancelled);
    EXPECT_EQ(calc_.GetLength(), -1.0f);
}

TEST_F(RouteCalculatorNetworkCalculateTest, ReuseNeedsTheSameDestinationParamsLevelAndADistanceInRange) {
    RouteCalculatorTestAccess a(calc_);
    // Sets up a stored search that may be reused: level 2, distance 9000, a valid route and
    // matching destinations. The refusals below start from this state and change one thing, so the
    // cause of each is known.
    auto prepare = [&] {
        a.Stale() = 0;
        a.RouteValid() = 1;
        a.StoredLevel() = 2;
        a.StoredDistance() = 9000.0f;
        a.Destination() = OnLink(7, 8, 100.0f);
        a.StoredDestination() = a.Destination();
        calc_.ResetStore(9000.0f);  // keeps nothing reusable
        // Set once more because ResetStore ran in between, and a stale store is refused before the
        // other conditions can be seen.
        a.Stale() = 0;
    };
    prepare();
    struct Case {
        int level;
        float distance;
        bool reuse;
    };
    // The level has to match the stored 2 exactly. Measured against the stored 9000, a distance of
    // 10800 (1.2 times) still passes and 10900 does not; on the low side 5000 passes and 4000 does
    // not.
    const Case cases[] = {
        {2, 10000.0f, true},  {2, 10800.0f, true}, {2, 10900.0f, false}, {2, 5000.0f, true},
        {2, 4000.0f, false},  {1, 10000.0f, false}, {0, 10000.0f, false},
    };
    // Equal parameters: the defaults of both blocks.
    for (const Case& c : cases) {
        EXPECT_EQ(calc_.CanReuseStore(c.level, c.distance), c.reuse) << c.level << " " << c.distance;
    }
    a.Stale() = 1;
    EXPECT_FALSE(calc_.CanReuseStore(2, 10000.0f));
    prepare();
    a.RouteValid() = 0;
    EXPECT_FALSE(calc_.CanReuseStore(2, 10000.0f));
    prepare();
    // A single metre along the link makes it another destination.
    a.Destination().offset += 1.0f;
    EXPECT_FALSE(calc_.CanReuseStore(2, 10000.0f));
}

TEST(RouteCalculatorProgressTest, ReportsAtMostEveryTwoHundredMillisecondsAndNeverAboveTheShare) {
    // The test moves this clock by hand, so the 200 ms spacing is checked without waiting.
    platform::VirtualClock clock;
    RouteCalculator calc;
    RouteCalculatorTestAccess a(calc);
    RecordingListener listener;
    calc.SetProgressListener(&listener);
    a.EstimatedTotal() = 100.0f;
    a.LastProgress() = 1;
    // The share is 75 by default.
    struct Step {
        uint64_t advance;
        float cost;
        int reported;  // -1: nothing new
    };
    // The percentage is cost / 100 * 75. Cost 20 gives 15; cost 40 gives 30, but not until 200 ms
    // have passed since the last report. Cost 10 would give 7, less than already shown, so nothing
    // is sent. Cost 200 is held at the share of 75, and a negative cost reports nothing.
    const Step steps[] = {
        {200, 20.0f, 15}, {100, 40.0f, -1}, {100, 40.0f, 30}, {250, 10.0f, -1},
        {250, 200.0f, 75}, {250, -3.4e38f, -1},
    };
    for (const Step& s : steps) {
        clock.Advance(s.advance);
        a.CurrentCost() = s.cost;
        const size_t before = listener.seen.size();
        // The return value says whether to go on, not whether something was reported.
        ASSERT_TRUE(calc.ReportProgress());
        if (s.reported < 0) {
            EXPECT_EQ(listener.seen.size(), before) << s.cost;
        } else {
            ASSERT_EQ(listener.seen.size(), before + 1) << s.cost;
            EXPECT_EQ(listener.seen.back(), s.reported);
        }
    }
    // The last report was 75, so with a limit of 0 the listener now cancels and the search is told
    // to stop.
    listener.cancelAt = 0;
    EXPECT_FALSE(calc.ReportProgress());
}

}  // namespace
