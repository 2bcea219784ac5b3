// Calculations of the router service against a scripted core: status mapping, between two
// locations, from a position, legs, the turn at the start and the options it hands over.
#include "engine/routing/service/RouterService.h"

#include <gtest/gtest.h>

#include "engine/routing/position/PositionInfo.h"
#include "foundation/errors/ErrorInfo.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"
#include "tests/support/TempDeviceRoot.h"

using namespace routertest;

namespace {

// Single calculations are run here against a scripted core. A test queues outcomes with Then,
// calls Between or FromPosition, and reads the result, the observer's reports, the thread's error
// info and the recorded searches. Each search takes the next queued outcome, so they must be
// queued in the order in which the service searches. A map is opened in set-up because a
// calculation without a road graph ends at once with status 6. The script and the graph are
// declared before the service, whose constructor receives them.
class RouterServiceTest : public ::testing::Test {
protected:
    // Starts from a position are given this location.
    class PositionedService : public RouterService {
    public:
        using RouterService::RouterService;
        // Empty until a test sets it, so a test that needs a start must do so before FromPosition.
        ILocationPartPtr start;
        int created = 0;

    protected:
        // Ignores the position, which is why FromPosition can pass a zeroed one.
        ILocationPartPtr CreateLocationFromPosition(const PositionInfo&) override {
            ++created;
            return start;
        }
    };

    void SetUp() override { ASSERT_TRUE(service_.OpenMap(L"\\Maps\\x.rd")); }

    // The lengths add up to 600 and the times to 60. The result's totals do not come from them but
    // from the outcome's own length and hours.
    static std::vector<RouteElement> ThreeItems() {
        return {Item({10.0f, 50.0f}, 7, 100, 10), Item({10.1f, 50.0f}, 8, 200, 20), Item({10.2f, 50.0f}, 9, 300, 30)};
    }
    // Destination candidates get the link ids 20, 21 and so on. With more than one, the service
    // first makes a trial search for each.
    RouteResult Between(int candidates = 1) {
        std::vector<LinkPosition> positions;
        for (int i = 0; i < candidates; ++i) positions.push_back(Candidate(20 + i));
        RouteResult out;
        service_.CalculateBetween(out, At(1), Location(positions), &observer_);
        return out;
    }
    // The reference is a duration in seconds that the new route is compared with; a negative one
    // means there is nothing to compare.
    RouteResult FromPosition(int reference, uint8_t reroute = 1, uint8_t compare = 1, int kind = 0) {
        RouteResult out;
        PositionInfo position{};
        service_.CalculateFromPosition(out, &position, At(5), reroute, &observer_, reference, kind, compare);
        return out;
    }

    TempDeviceRoot root_;
    std::shared_ptr<Script> script_ = std::make_shared<Script>();
    std::shared_ptr<FakeRouterGraph> graph_ = std::make_shared<FakeRouterGraph>();
    PositionedService service_{MapDatabasePtr(), ScriptedParts(script_, graph_)};
    RecordingObserver observer_;
};

TEST_F(RouterServiceTest, CoreCodesMapToStatusesAndRecordTheError) {
    struct Row {
        int code, status, error, severity;
    };
    // Core code, status, error code, severity. A found route (6) records an error entry too, and a
    // cancel (0) is the one row with severity 0. Codes as different as 99, -1, 7 and 35 all end as
    // status 1 with error 27.
    const Row rows[] = {{6, 8, 29, 2},  {0, 0, 5, 0},     {30, 5, 6, 2},    {34, 12, 24, 2}, {35, 1, 27, 2},
                        {99, 1, 27, 2}, {-1, 1, 27, 2},   {1, 1, 26, 2},    {7, 1, 27, 2},   {8, 6, 36, 2},
                        {4, 4, 0, 2},   {11, 7, 9000, 2}, {21, 2, 20, 2},   {17, 9, 40, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Failing codes get items as well, so the route check below shows that the service drops
        // them for statuses other than 8 and 5.
        script_->Then(row.code).items = ThreeItems();
        // Without this, the entry of the row before could pass for this one's.
        ClearThreadErrorInfo();
        const RouteResult result = Between();
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(result.route.IsValid(), row.status == 8 || row.status == 5);
        const IErrorInfo* error = GetThreadErrorInfo();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->GetComponent(), 13);
        EXPECT_EQ(error->GetCode(), row.error);
        EXPECT_EQ(error->GetSeverity(), row.severity);
        EXPECT_EQ(error->GetLine(), -1);
    }
}

TEST_F(RouterServiceTest, FoundRouteCarriesLengthDurationAndProgress) {
    // The length is cut, not rounded: 1234.9 becomes 1234. Half an hour becomes 1800 seconds.
    Outcome& found = script_->Then(6, 1234.9f, 0.5f);
    found.items = ThreeItems();
    found.progress = {10, 40};
    const RouteResult result = Between();
    ASSERT_EQ(result.status, 8);
    EXPECT_EQ(result.length, 1234);
    EXPECT_EQ(result.duration, 1800);
    EXPECT_EQ(result.route->Count(), 3);
    // 10 and 40 come from the core; 75 and 100 are added by the service once the search is done.
    EXPECT_EQ(observer_.reports, (std::vector<int>{10, 40, 75, 100}));
    ASSERT_EQ(script_->searches.size(), 1u);
    const RouteRequest& request = script_->searches[0].request;
    EXPECT_EQ(request.avoidTraffic, 0);
    EXPECT_EQ(request.reroute, 1);
    EXPECT_EQ(request.kind, 0);
    EXPECT_EQ(request.calculationFlag, 1);
    EXPECT_EQ(script_->lastMapPath, L"\\Maps\\x.rd");
}

TEST_F(RouterServiceTest, ItemListMarkedCancelledReportsCancelAndKeepsStatusInList) {
    Outcome& found = script_->Then(6);
    found.items = ThreeItems();
    // The search itself succeeds with code 6, but the status in the item list overrules it. The
    // list still reaches the caller.
    found.itemStatus = 0;
    const RouteResult result = Between();
    EXPECT_EQ(result.status, 0);
    ASSERT_TRUE(result.route.IsValid());
}

TEST_F(RouterServiceTest, BetweenChecksLocationsAndRoadGraph) {
    RouteResult out;
    service_.CalculateBetween(out, Location({}), At(2), nullptr);
    EXPECT_EQ(out.status, 2);
    service_.CalculateBetween(out, At(1), Location({}), nullptr);
    EXPECT_EQ(out.status, 3);
    // Empty locations are turned down before the core is asked: 2 for the start, 3 for the
    // destination.
    EXPECT_TRUE(script_->searches.empty());

    // A failed load after a good one: still open, but nothing to search on.
    EXPECT_FALSE(service_.OpenMap(L"\\Maps\\none.xyz"));
    EXPECT_TRUE(service_.IsMapOpen());
    service_.CalculateBetween(out, At(1), At(2), nullptr);
    EXPECT_EQ(out.status, 6);
    // The start is empty here as well, yet the missing road graph is what gets reported.
    out = FromPosition(-1);
    EXPECT_EQ(out.status, 6);
    EXPECT_FALSE(out.start.IsValid());
    service_.CloseMap();
    EXPECT_FALSE(service_.IsMapOpen());
}

TEST_F(RouterServiceTest, SeveralDestinationCandidatesTakeTheShortestTrial) {
    script_->Then(6, 500.0f);
    // Candidates 20, 21 and 22 give 500, 400 and 400, so 21 wins.
    script_->Then(6, 400.0f);
    script_->Then(6, 400.0f);  // equal: the first of equals stays
    script_->Then(6).items = ThreeItems();
    const RouteResult result = Between(3);
    EXPECT_EQ(result.status, 8);
    // Three trials, then one full search to the winner, whose items make up the route.
    ASSERT_EQ(script_->searches.size(), 4u);
    EXPECT_EQ(script_->searches[3].destination.linkId, 21);
    // The trials run without the observer's 75.
    EXPECT_EQ(observer_.reports, (std::vector<int>{75, 100}));
}

TEST_F(RouterServiceTest, FailingTrialsGiveNoRouteWithoutSection) {
    // Neither candidate gives a route, so the final search is left out. The second trial's code 0
    // does not turn the result into a cancel: the status is 1.
    script_->Then(19);
    script_->Then(0);
    ClearThreadErrorInfo();
    const RouteResult result = Between(2);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(script_->searches.size(), 2u);
    // Trials leave the thread's error info alone, unlike a search for a single candidate.
    EXPECT_EQ(GetThreadErrorInfo(), nullptr);
    EXPECT_TRUE(observer_.reports.empty());
}

TEST_F(RouterServiceTest, FromPositionRecalculatesWithoutTrafficBeyondTheMargin) {
    struct Row {
        int reference, seconds;
        bool again;
    };
    // The margin grows with the reference: 300 seconds at 3600, 240 at 1800, and 180 at 1799 and
    // at 0. The new duration must exceed reference plus margin, so 3900 is still accepted and 3901
    // is not. With -1 even 100000 seconds lead to no second search.
    const Row rows[] = {{3600, 3900, false}, {3600, 3901, true}, {1800, 2040, false}, {1800, 2041, true},
                        {1799, 1979, false}, {1799, 1980, true}, {0, 181, true},      {-1, 100000, false}};
    service_.start = At(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reference);
        SCOPED_TRACE(row.seconds);
        script_->searches.clear();
        // A row without a second search leaves its second outcome in the queue, where the next row
        // would take it first.
        script_->outcomes.clear();
        // The half second keeps the conversion from hours on the intended whole second: 3901.5 /
        // 3600 hours gives 3901.
        script_->Then(6, 1000.0f, (static_cast<float>(row.seconds) + 0.5f) / 3600.0f).items = ThreeItems();
        script_->Then(6, 900.0f, 0.25f).items = ThreeItems();
        const RouteResult result = FromPosition(row.reference);
        ASSERT_EQ(script_->searches.size(), row.again ? 2u : 1u);
        EXPECT_EQ(script_->searches[0].request.avoidTraffic, 1);
        EXPECT_EQ(script_->searches[0].request.rerouteAgain, 1);
        if (row.again) {
            EXPECT_EQ(script_->searches[1].request.avoidTraffic, 0);
            // The route without traffic replaces the first one: 0.25 hours are 900 seconds.
            EXPECT_EQ(result.duration, 900);
        }
    }
    // One calculation object serves every calculation from a position.
    EXPECT_EQ(script_->cores, 1);
}

TEST_F(RouterServiceTest, FromPositionComparesOnlyWhenAsked) {
    service_.start = At(1);
    for (uint8_t reroute : {0, 1}) {
        script_->searches.clear();
        // Two hours against a reference of 60 seconds is far beyond the margin, so the flags alone
        // hold back a second search.
        script_->Then(6, 1000.0f, 2.0f).items = ThreeItems();
        // Each round leaves out one of the two flags: first reroute, then compare.
        const RouteResult result = FromPosition(60, reroute, reroute == 1 ? 0 : 1);
        EXPECT_EQ(result.status, 8);
        EXPECT_EQ(script_->searches.size(), 1u);
        EXPECT_EQ(script_->searches[0].request.rerouteAgain, reroute);
    }
    RouteResult out;
    PositionInfo position{};
    service_.CalculateFromPosition(out, &position, Location({}), 1, nullptr, 0, 0, 1);
    EXPECT_EQ(out.status, 3);
}

TEST_F(RouterServiceTest, AdoptedBackgroundRouteRunsNoSearchAndRecordsNothing) {
    service_.start = At(1);
    ClearThreadErrorInfo();
    // This kind takes the list the core already holds instead of searching. While that list is
    // empty the status is 1 and there is no route.
    RouteResult out = FromPosition(-1, 1, 0, RouteRequest::kAdoptBackgroundRoute);
    EXPECT_EQ(out.status, 1);
    EXPECT_FALSE(out.route.IsValid());

    script_->workingList = ThreeItems();
    out = FromPosition(-1, 1, 0, RouteRequest::kAdoptBackgroundRoute);
    EXPECT_EQ(out.status, 8);
    EXPECT_EQ(out.route->Count(), 3);
    EXPECT_TRUE(script_->searches.empty());
    // One entry for each of the two calls, the one that found an empty list included.
    EXPECT_EQ(script_->selectors, (std::vector<int>{6, 6}));
    EXPECT_EQ(GetThreadErrorInfo(), nullptr);
}

TEST_F(RouterServiceTest, VehicleStartTurningOntoTheSecondItemCountsTheFirstTwiceMore) {
    const GeoPoint second{10.1f, 50.0f};
    struct Row {
        int32_t kind;
        size_t items;
        GeoPoint reference;
        bool turn;
    };
    // The turn is counted when three things hold: the start is a vehicle position, with or without
    // the 0x100 bit; there are at least three items; and the candidate's reference point equals
    // the point of the second item. The last three rows each break one of these.
    const Row rows[] = {{static_cast<int32_t>(LocationKind::VehiclePosition), 3, second, true},
                        {static_cast<int32_t>(LocationKind::VehiclePosition) | 0x100, 3, second, true},
                        {static_cast<int32_t>(LocationKind::VehiclePosition), 2, second, false},
                        {static_cast<int32_t>(LocationKind::VehiclePosition), 3, {10.1f, 50.1f}, false},
                        {static_cast<int32_t>(LocationKind::OnLink), 3, second, false}};
    for (const Row& row : rows) {
        auto* vehicle = new FakeLocation;
        vehicle->kind = row.kind;
        vehicle->positions = {Candidate(7, {10.0f, 50.0f}, row.reference)};
        service_.start = ILocationPartPtr(vehicle);
        std::vector<RouteElement> items = ThreeItems();
        items.resize(row.items);
        script_->Then(6, 1000.0f, 0.5f).items = items;
        const RouteResult result = FromPosition(-1);
        // The first item has length 100 and time 10, and both are added twice: 1000 + 2 * 100 =
        // 1200 and 1800 + 2 * 10 = 1820.
        EXPECT_EQ(result.length, row.turn ? 1200 : 1000);
        EXPECT_EQ(result.duration, row.turn ? 1820 : 1800);
    }
}

TEST_F(RouterServiceTest, LegsGoPairByPairThroughBetween) {
    class LegService : public RouterService {
    public:
        using RouterService::RouterService;
        std::vector<std::pair<int32_t, int32_t>> pairs;
        RecordingObserver* observer = nullptr;
        // Stands in for the real calculation, which shows that the legs go through this virtual
        // method.
        RouteResult& CalculateBetween(RouteResult& out, ILocationPartPtr start, ILocationPartPtr destination,
                                      ICalculationProgress*) override {
            pairs.emplace_back(start->GetLinkId(), destination->GetLinkId());
            // Negative numbers cannot be mistaken for progress and mark in the report list when
            // each leg ran.
            observer->ReportProgress(-static_cast<int>(pairs.size()));
            out = RouteResult(8);
            return out;
        }
    };
    LegService legs(MapDatabasePtr(), ScriptedParts(script_, graph_));
    legs.observer = &observer_;
    // Starts with an old entry, which must go even when a single location gives no leg.
    std::list<RouteResult> out{RouteResult(3)};
    legs.CalculateLegs(out, {At(1)}, &observer_);
    EXPECT_TRUE(out.empty());
    legs.CalculateLegs(out, {At(1), At(2), At(3)}, &observer_);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(legs.pairs, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 3}}));
    // The service reports 1 ahead of each leg, and the leg follows.
    EXPECT_EQ(observer_.reports, (std::vector<int>{1, -1, 1, -2}));
}

TEST_F(RouterServiceTest, OptionsReachTheCoreParameters) {
    RoutingOptions options;
    options.citySpeeds[6] = 42;
    // A speed of 0 means no value of its own: the class keeps the default, as checked below.
    options.openRoadSpeeds[4] = 0;
    options.preferenceFactors[3] = 2.5f;
    options.routerWords[2] = 1;
    options.vehicleType = 9;
    options.calculationFlag = 0;
    options.reservedFlag = 1;
    service_.SetOptions(&options);
    graph_->regionFlag = true;
    script_->Then(6).items = ThreeItems();
    static_cast<void>(Between());
    ASSERT_EQ(script_->searches.size(), 1u);
    const RouteSearchParams& params = script_->searches[0].params;
    RouteSearchParams defaults;
    defaults.SetDefaults();
    // City speeds follow the eight open-road speeds in one table, so index 6 lands at 8 + 6 = 14.
    EXPECT_EQ(params.classSpeed[14], 42.0f);
    EXPECT_EQ(params.classSpeed[4], defaults.classSpeed[4]);
    EXPECT_EQ(params.preference[3], 2.5f);
    EXPECT_EQ(params.avoidClassZero, 1);
    EXPECT_EQ(params.vehicleType, 9);
    EXPECT_EQ(params.restrictedKinds, 1);
    EXPECT_EQ(script_->searches[0].request.calculationFlag, 0);
    EXPECT_EQ(script_->searches[0].request.reservedFlag, 1);
}

TEST_F(RouterServiceTest, ServiceDefaultsAndTexts) {
    RouterService fresh(MapDatabasePtr(), ScriptedParts(script_, graph_));
    const RoutingOptions* options = fresh.GetOptions();
    // All zero, so a service without options set leaves the core's default speeds in place.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(options->citySpeeds[i], 0);
        EXPECT_EQ(options->openRoadSpeeds[i], 0);
    }
    EXPECT_EQ(options->routerInt, 1);
    EXPECT_EQ(options->routeTypeValue, 0.3f);
    EXPECT_EQ(options->vehicleType, 1);
    EXPECT_EQ(options->routerWeights[1], 0.3f);
    EXPECT_STREQ(fresh.GetVersion(), L"6.2.22");
    EXPECT_STREQ(fresh.GetBuildText(), L"");
    EXPECT_FALSE(fresh.IsMapOpen());

    RouterServicePtr created;
    ASSERT_TRUE(CreateRouterService(created, MapDatabasePtr()).IsValid());
    // The caller's pointer is the sole owner: the call that filled it keeps no further reference.
    EXPECT_EQ(created.UseCount(), 1);
    EXPECT_EQ(created->GetOptions()->routerInt, 1);
}

}  // namespace
