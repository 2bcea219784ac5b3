// Calculating to the route plan, blocking and avoiding route sections, cancelling, and the
// route-result event of the routing component.
#include <gtest/gtest.h>

#include "engine/routing/component/IAdvice.h"
#include "tests/engine/routing/component/RoutingFixture.h"

namespace routingtest {
namespace {

// Runs the fixture's routing object against fake services, then reads what those fakes and the
// listener recorded. PlanOf builds a plan whose targets are reached through Stop(i), and a later
// PlanOf makes Stop(i) address the new plan. CalculateRoute heads for the plan's current target
// and can make a route active, while CalculateRoutePlan works through the legs between targets and
// activates nothing. The avoidance tests walk a small route of their own and compare the link sets
// that reach the router. The fakes keep their records for a whole test, so counts add up over the
// cases of a loop.
constexpr uint32_t kBoth = 2u << 30;

// Gives the form in which an avoided link reaches the router: the link number with the top bit
// set. Link 11 becomes 0x8000000B, which is negative as an int32_t. The bits are combined unsigned
// and cast back only at the end.
int32_t Avoided(int32_t link) { return static_cast<int32_t>(kBoth | static_cast<uint32_t>(link)); }

using RoutingImplTest = RoutingFixture;

TEST_F(RoutingImplTest, ClosedCoreAnswersEveryOperationWithItsFailureValue) {
    Link().open = false;
    // The fixture already supplies a routing object, so a new one has to be built after the core
    // is closed. The zero listener count shows that construction did not subscribe.
    Make();
    EXPECT_EQ(Server().PositionListeners().Count(), 0u);
    const auto plan = PlanOf({PositionTarget(), PositionTarget()});
    ITargetPtr failing;
    EXPECT_EQ(routing->CalculateRoute(plan, failing, nullptr, false, true, false, true), 2);
    EXPECT_EQ(routing->CalculateRoutePlan(plan, failing, nullptr, true, false), 1);
    EXPECT_FALSE(routing->StartSimulation(plan, 100000, nullptr, true, true, false));
    EXPECT_FALSE(routing->BlockRouteAhead(500, nullptr, true, true));
    EXPECT_EQ(routing->AvoidRouteSection(nullptr, nullptr, false), 0);
    EXPECT_FALSE(routing->RemoveAvoidances(false));
    EXPECT_FALSE(routing->IsRouteActive());
    EXPECT_FALSE(routing->IsRouteBlocked());
    EXPECT_EQ(routing->GetLaneInfo(), nullptr);
    EXPECT_TRUE(Server().calculations.empty());
    EXPECT_TRUE(Server().blockCalls.empty());
}

TEST_F(RoutingImplTest, SubscribesToTheServersFiveChannelsAndLeavesThemWhenDestroyed) {
    EXPECT_EQ(Server().PositionListeners().Count(), 1u);
    EXPECT_EQ(Server().AdviceListeners().Count(), 1u);
    EXPECT_EQ(Server().RouteResultListeners().Count(), 1u);
    EXPECT_EQ(Server().RecalculationStartedListeners().Count(), 1u);
    EXPECT_EQ(Server().RecalculationFinishedListeners().Count(), 1u);
    std::vector<int> started;
    struct Relay : EventTarget {
        std::vector<int>* started;
        int finished = 0;
        void OnStarted(int value) { started->push_back(value); }
        void OnFinished() { ++finished; }
    } relay;
    // The relay writes into the test's own vector, so the argument of each raised event can be
    // compared as well as the number of events.
    relay.started = &started;
    ASSERT_TRUE(routing->RecalculationStarted().Add(relay, &Relay::OnStarted));
    ASSERT_TRUE(routing->RecalculationFinished().Add(relay, &Relay::OnFinished));
    // Raising on the server's channels must come out on the routing object's own events, with the
    // argument 0 passed through unchanged.
    Server().RecalculationStartedListeners().Raise(0);
    Server().RecalculationFinishedListeners().Raise();
    EXPECT_EQ(started, std::vector<int>{0});
    EXPECT_EQ(relay.finished, 1);

    // The fake server outlives the routing object, so a listener left behind by the destructor
    // would still be counted here.
    routing.reset();
    EXPECT_EQ(Server().PositionListeners().Count(), 0u);
    EXPECT_EQ(Server().RouteResultListeners().Count(), 0u);
}

TEST_F(RoutingImplTest, CalculateRouteRefusesWithoutFixOrCurrentTarget) {
    ITargetPtr failing;
    Link().gps.fix = false;
    EXPECT_EQ(routing->CalculateRoute(PlanOf({PositionTarget(), PositionTarget()}), failing, nullptr, false, true,
                                      false, true),
              2);
    EXPECT_EQ(routing->CalculateRoute(quor::IntfPtr<IRouteManager>(), failing, nullptr, false, true, false, true), 2);
    Link().gps.fix = true;
    // The fix is restored before the GPS is taken away, so this 2 comes from the missing GPS
    // alone.
    Link().withGps = false;
    EXPECT_EQ(routing->CalculateRoute(PlanOf({PositionTarget(), PositionTarget()}), failing, nullptr, false, true,
                                      false, true),
              2);
    Link().withGps = true;

    const auto plan = PlanOf({PositionTarget(), PositionTarget()});
    // In a two-target plan Stop(1) is the target to head for. Once it is reached no current target
    // is left, and the answer changes from 2 to 3.
    Stop(1)->SetReached(true);
    EXPECT_EQ(routing->CalculateRoute(plan, failing, nullptr, false, true, false, true), 3);

    Link().withRouter = false;
    // A fresh plan is needed here, because the one before has its only destination marked as
    // reached and would not get as far as the router.
    EXPECT_EQ(routing->CalculateRoute(PlanOf({PositionTarget(), PositionTarget()}), failing, nullptr, false, true,
                                      false, true),
              1);
    Link().withRouter = true;
    EXPECT_EQ(routing->CalculateRoute(PlanOf({PositionTarget(), PlaceWithoutLocation()}), failing, nullptr, false,
                                      true, false, true),
              1);
    // A refusal leaves no trace: no server call and no event. A calculation that the server itself
    // fails does raise the changed event, as the test of failed statuses shows.
    EXPECT_TRUE(Server().calculations.empty());
    EXPECT_TRUE(listener.Calculated().empty());
    EXPECT_EQ(listener.changed, 0);
}

TEST_F(RoutingImplTest, PedestrianDestinationWithoutRoadNearbyGives1AndCallsNobody) {
    MakePedestrianZone();
    ITargetPtr failing;
    // The sixth argument is true here and in the next test, and it asks for the destination to be
    // moved to a road. With false, a destination in the same kind of zone keeps its link and is
    // calculated as it is.
    EXPECT_EQ(routing->CalculateRoute(PlanOf({PositionTarget(), PositionTarget()}), failing, nullptr, false, true,
                                      true, true),
              1);
    EXPECT_TRUE(Server().calculations.empty());
    EXPECT_TRUE(listener.Calculated().empty());
    EXPECT_EQ(listener.changed, 0);
    EXPECT_TRUE(Link().app.Spoken().empty());
}

TEST_F(RoutingImplTest, PedestrianDestinationMovesToTheNearestPointOfTheNearestRoad) {
    MakePedestrianZone();
    // The fake destination lies at (0, 0): a footpath (excluded) through it and a street
    // running east just north of it.
    Link().roads->push_back(IMapElementPtr(new MapElement(90, 1005, 17, {{-1.0f, 0.0f}, {1.0f, 0.0f}})));
    // Link 90 passes through the destination at distance 0 and link 91 at 0.0005, so 91 can win
    // only because 90 is left out of the search.
    Link().roads->push_back(IMapElementPtr(new MapElement(91, 1004, 17, {{-1.0f, 0.0005f}, {1.0f, 0.0005f}})));
    ITargetPtr failing;
    EXPECT_EQ(routing->CalculateRoute(PlanOf({PositionTarget(), PositionTarget()}), failing, nullptr, false, true,
                                      true, true),
              8);
    ASSERT_EQ(Router().relocatedAt.size(), 1u);
    EXPECT_EQ(Router().relocatedAt[0].second, 91);
    // The nearest point is the perpendicular foot on the street: from (0, 0) to the line y =
    // 0.0005 between x = -1 and x = 1 that is (0, 0.0005), not one of the street's end points.
    EXPECT_FLOAT_EQ(Router().relocatedAt[0].first.x, 0.0f);
    EXPECT_FLOAT_EQ(Router().relocatedAt[0].first.y, 0.0005f);
    ASSERT_EQ(Server().calculations.size(), 1u);
    // The server must be given the link the target was moved to, not the one it had before.
    EXPECT_EQ(Server().calculations[0].destinationLink, 91);
}

TEST_F(RoutingImplTest, AvailableRouteGoesThroughEveryServiceInOrder) {
    MakePedestrianZone();
    routing->SetPreferenceFactor(18, 1.5f);
    FakeDrawer drawer;
    Link().gps.position.matchedSpeed = 33;
    const auto plan = PlanOf({PositionTarget(), PositionTarget()});
    // This callback runs inside the server's calculation. Seeing only {true} there, and {true,
    // false} after the return, proves that the GPS mode is switched on before the calculation and
    // back only once it is over.
    Server().onCalculate = [&] { EXPECT_EQ(Link().gps.Modes(), std::vector<bool>{true}); };
    ITargetPtr failing;
    EXPECT_EQ(routing->CalculateRoute(plan, failing, &drawer, true, false, false, false), 8);

    ASSERT_EQ(Router().optionsSeen.size(), 1u);
    // The router sees the flag as 1, yet the server call checked below carries 0, so the flag has
    // to be cleared between these two steps.
    EXPECT_EQ(Router().optionsSeen[0].calculationFlag, 1);
    EXPECT_EQ(Router().optionsSeen[0].routerWords[RoutingOptions::kAvoidClassZeroWord], 1);
    EXPECT_EQ(Link().app.releases, 1);
    EXPECT_EQ(Link().app.routeTypes, std::vector<int>{1});
    EXPECT_EQ(Link().traffic.calls, (std::vector<std::string>{"start", "available"}));
    EXPECT_EQ(Link().gps.Modes(), (std::vector<bool>{true, false}));
    EXPECT_EQ(drawer.calls, (std::vector<std::string>{"count 1", "current 1", "leg", "progress 0"}));
    ASSERT_EQ(drawer.legs.size(), 1u);
    EXPECT_EQ(drawer.legs[0].first, Stop(1).Get());
    // A route from the current position names only its target, and the second pointer stays null.
    // In a plan calculation the pair holds the start and the end of the leg.
    EXPECT_EQ(drawer.legs[0].second, nullptr);

    ASSERT_EQ(Server().calculations.size(), 1u);
    const CalculateCall& call = Server().calculations[0];
    EXPECT_EQ(call.start.matchedSpeed, 33);
    EXPECT_EQ(call.destinationLink, kDestinationLink);
    EXPECT_EQ(call.reroute, 0);
    // The drawer is handed on to the server as observer. The fourth and fifth arguments of
    // CalculateRoute arrive as background 1 and compare 0.
    EXPECT_EQ(call.observer, &drawer);
    EXPECT_EQ(call.background, 1);
    EXPECT_EQ(call.compare, 0);
    EXPECT_EQ(call.calculationFlag, 0);

    EXPECT_TRUE(routing->IsRouteActive());
    EXPECT_EQ(listener.Calculated(), std::vector<bool>{true});
    EXPECT_EQ(listener.changed, 1);
    // The zone notice is spoken even though the destination was not moved, because the route was
    // available. The failed calculation in the same zone stays silent.
    EXPECT_EQ(Link().app.Spoken(), (std::vector<SpeakCall>{{RoutingImpl::kPedestrianZoneNotice, false, false, false}}));
    // The result is also kept in the target itself, where later code can read it without
    // calculating again.
    RouteResult stored;
    Stop(1)->GetRouteResult(&stored);
    EXPECT_EQ(stored.status, 8);
    EXPECT_FALSE(failing);
}

TEST_F(RoutingImplTest, WithoutConsiderTrafficOrPedestrianZoneNeitherIsToldNorSpoken) {
    routing->SetRouteTypeSettings(RouteTypeSettings{0.1f, false});
    ITargetPtr failing;
    EXPECT_EQ(routing->CalculateRoute(PlanOf({PositionTarget(), PositionTarget()}), failing, nullptr, false, true,
                                      false, true),
              8);
    // With the traffic setting off, the traffic service still hears of the start but not of the
    // available route.
    EXPECT_EQ(Link().traffic.calls, std::vector<std::string>{"start"});
    EXPECT_TRUE(Link().app.Spoken().empty());
    // The traffic service is optional: without it the calculation still gives 8.
    Link().withTraffic = false;
    EXPECT_EQ(routing->CalculateRoute(PlanOf({PositionTarget(), PositionTarget()}), failing, nullptr, false, true,
                                      false, true),
              8);
}

TEST_F(RoutingImplTest, FailedCalculationNamesTheTargetOnlyForDestinationStatuses) {
    const struct {
        int status;
        bool blamed;
    } cases[] = {{3, true}, {5, true}, {14, true}, {19, true}, {20, true}, {21, true}, {1, false}, {2, false},
                 {6, false}, {13, false}};
    for (const auto& c : cases) {
        Server().result = RouteResult(c.status);
        const auto plan = PlanOf({PositionTarget(), PositionTarget()});
        ITargetPtr failing;
        EXPECT_EQ(routing->CalculateRoute(plan, failing, nullptr, false, true, false, true), c.status);
        // The two checks belong together. The first alone would accept a wrongly named start
        // target for an unblamed status; the second demands null there.
        EXPECT_EQ(failing.Get() == Stop(1).Get(), c.blamed) << c.status;
        EXPECT_EQ(failing.Get() == nullptr, !c.blamed) << c.status;
        EXPECT_FALSE(routing->IsRouteActive());
    }
    EXPECT_TRUE(listener.Calculated().empty());
    // Six blamed and four unblamed statuses make ten calculations. Each raises the changed event
    // once, and none raises the calculated event.
    EXPECT_EQ(listener.changed, 10);
}

TEST_F(RoutingImplTest, PlanCalculationNeedsTwoTargetsAndSkipsAPositionStart) {
    ITargetPtr failing;
    EXPECT_EQ(routing->CalculateRoutePlan(PlanOf({PositionTarget()}), failing, nullptr, true, false), 1);
    EXPECT_EQ(routing->CalculateRoutePlan(quor::IntfPtr<IRouteManager>(), failing, nullptr, true, false), 1);
    FakeDrawer drawer;
    // The last argument skips the leg that starts at a position target. With two targets that was
    // the only leg, so the router computes none and the answer is still 8.
    EXPECT_EQ(routing->CalculateRoutePlan(PlanOf({PositionTarget(), PositionTarget()}), failing, &drawer, true, true),
              8);
    EXPECT_EQ(Router().legs, 0);
    // The announced count is the number of targets minus one, skipped leg included, so the drawer
    // hears "count 1" although no leg follows.
    EXPECT_EQ(drawer.calls, std::vector<std::string>{"count 1"});
    EXPECT_EQ(Link().gps.Modes(), (std::vector<bool>{true, false}));
    EXPECT_EQ(listener.changed, 1);

    EXPECT_EQ(routing->CalculateRoutePlan(PlanOf({PositionTarget(), PositionTarget(), PositionTarget()}), failing,
                                          &drawer, false, true),
              8);
    // Three targets have two legs; the one from the position start is skipped and one remains.
    EXPECT_EQ(Router().legs, 1);
    EXPECT_TRUE(listener.Calculated().empty());
    EXPECT_FALSE(routing->IsRouteActive());
}

TEST_F(RoutingImplTest, PlanCalculationStoresEveryLegAndClearsTheCalculationFlagAfterwards) {
    FakeDrawer drawer;
    const auto plan = PlanOf({PositionTarget(), PositionTarget(), PositionTarget()});
    ITargetPtr failing;
    EXPECT_EQ(routing->CalculateRoutePlan(plan, failing, &drawer, true, false), 8);
    EXPECT_EQ(Router().legs, 2);
    EXPECT_EQ(Router().lastObserver, &drawer);
    EXPECT_EQ(drawer.calls, (std::vector<std::string>{"count 2", "current 1", "leg", "progress 0", "current 2", "leg",
                                                      "progress 0"}));
    EXPECT_EQ(drawer.legs[1], std::make_pair(Stop(1).Get(), Stop(2).Get()));
    ASSERT_EQ(Router().optionsSeen.size(), 2u);
    EXPECT_EQ(Router().optionsSeen[0].calculationFlag, 1);
    // The flag is 1 for the first leg only. It has to be cleared before the second leg is
    // calculated, not at the end of the whole plan.
    EXPECT_EQ(Router().optionsSeen[1].calculationFlag, 0);
    EXPECT_EQ(Link().app.releases, 1);
    // Each leg's result is stored in the target where the leg ends. The loop starts at 1 because
    // no leg ends at Stop(0).
    for (size_t i = 1; i < 3; ++i) {
        RouteResult stored;
        Stop(i)->GetRouteResult(&stored);
        EXPECT_EQ(stored.status, 8);
    }
}

TEST_F(RoutingImplTest, PlanCalculationBlamesTheLegsStartOrEnd) {
    // The blame differs from CalculateRoute, which has no start target to name: statuses 2 and 13
    // name nobody there but the leg's start here, and 5 names the destination there but the start
    // here.
    const struct {
        int status;
        int blamed;  // target index; -1 none
    } cases[] = {{2, 0},  {5, 0},  {13, 0}, {16, 0}, {17, 0}, {18, 0},
                 {3, 1},  {14, 1}, {19, 1}, {20, 1}, {21, 1}, {1, -1}};
    for (const auto& c : cases) {
        // The second leg is set to succeed, so the returned status can only come from the first
        // one.
        Router().legStatuses = {c.status, 8};
        const auto plan = PlanOf({PositionTarget(), PositionTarget(), PositionTarget()});
        ITargetPtr failing;
        EXPECT_EQ(routing->CalculateRoutePlan(plan, failing, nullptr, false, false), c.status);
        EXPECT_EQ(failing.Get(), c.blamed < 0 ? nullptr : Stop(static_cast<unsigned>(c.blamed)).Get())
            << c.status;
    }
    // A failed leg ends the calculation.
    EXPECT_EQ(Router().legs, 12);
}

TEST_F(RoutingImplTest, PlanCalculationReportsAMissingLocation) {
    ITargetPtr failing;
    auto plan = PlanOf({PlaceWithoutLocation(), PositionTarget()});
    // A missing location is answered with the same numbers as a failed leg, 2 for the start and 3
    // for the end, but before the router is asked.
    EXPECT_EQ(routing->CalculateRoutePlan(plan, failing, nullptr, false, false), 2);
    EXPECT_EQ(failing.Get(), Stop(0).Get());
    plan = PlanOf({PositionTarget(), PlaceWithoutLocation()});
    EXPECT_EQ(routing->CalculateRoutePlan(plan, failing, nullptr, false, false), 3);
    EXPECT_EQ(failing.Get(), Stop(1).Get());
    EXPECT_EQ(Router().legs, 0);
    // Both early exits still switch the GPS mode back, which gives one true and false pair per
    // call.
    EXPECT_EQ(Link().gps.Modes(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(RoutingImplTest, BlockRouteAheadHoldsTheBlockingUntilLifted) {
    // Distance 0 means lifting. With nothing blocked there is nothing to lift, so the call fails
    // without reaching the server.
    EXPECT_FALSE(routing->BlockRouteAhead(0, nullptr, true, true));
    EXPECT_TRUE(Server().blockCalls.empty());

    Server().blockList = {RouteBlockEntry::Make(5, 2), RouteBlockEntry::Make(6, 2)};
    FakeDrawer drawer;
    // The third argument is passed on to the server; the fourth decides whether the map is
    // highlighted. Both are false here, so the blocking holds while the map stays untouched.
    EXPECT_TRUE(routing->BlockRouteAhead(800, &drawer, false, false));
    EXPECT_TRUE(routing->IsRouteBlocked());
    EXPECT_EQ(drawer.calls, (std::vector<std::string>{"count 1", "current 1"}));
    EXPECT_TRUE(Link().map.highlighted.empty());
    // A new distance may replace a blocking that is still held, without lifting it first.
    EXPECT_TRUE(routing->BlockRouteAhead(900, nullptr, true, true));
    ASSERT_EQ(Link().map.highlighted.size(), 1u);
    EXPECT_EQ(Link().map.highlighted[0], Server().blockList);

    // Lifting hands the empty list to the map whatever update map says.
    EXPECT_TRUE(routing->BlockRouteAhead(0, nullptr, true, false));
    EXPECT_FALSE(routing->IsRouteBlocked());
    ASSERT_EQ(Link().map.highlighted.size(), 2u);
    EXPECT_TRUE(Link().map.highlighted[1].empty());
    EXPECT_EQ(Server().blockCalls, (std::vector<std::pair<int32_t, bool>>{{800, false}, {900, true}, {0, true}}));

    // An empty list from the server means that nothing could be blocked, so the call fails and no
    // blocking is held.
    Server().blockList.clear();
    EXPECT_FALSE(routing->BlockRouteAhead(300, nullptr, false, false));
    EXPECT_FALSE(routing->IsRouteBlocked());
}

class AvoidTest : public RoutingFixture {
protected:
    AvoidTest() {
        // Five links, 10 to 14, so a link number is its index plus 10.
        route_ = testsupport::MakeFakeRouteResult({{10, 100, {}}, {11, 100, {}}, {12, 100, {}}, {13, 100, {}},
                                                   {14, 100, {}}});
    }
    // An advice standing on the route's item.
    std::shared_ptr<IAdvice> At(int index) {
        // Each advice gets its own iterator. Indexes 0 to 4 stand on links 10 to 14, while At(5)
        // steps past the last link and yields an advice without a valid item.
        RouteIteratorPtr walk = route_.CreateIterator();
        for (int i = 0; i < index; ++i) walk->Next();
        return std::make_shared<FakeAdvice>(L"", walk);
    }
    RouteResult route_;
};

TEST_F(AvoidTest, TestOnlyAnswersWhetherASectionFollowsAndStoresNothing) {
    EXPECT_EQ(routing->AvoidRouteSection(At(0), At(3), true), 1);
    // Index 4 is the last link and nothing follows it, so there is no section to avoid.
    EXPECT_EQ(routing->AvoidRouteSection(At(4), At(3), true), 0);
    // With true, RemoveAvoidances only answers whether a set exists and removes nothing.
    EXPECT_FALSE(routing->RemoveAvoidances(true));
    EXPECT_TRUE(Router().calls.empty());
}

TEST_F(AvoidTest, AToAdviceWithoutValidItemChangesNothing) {
    EXPECT_EQ(routing->AvoidRouteSection(At(0), At(5), false), 0);
    EXPECT_EQ(routing->AvoidRouteSection(At(0), nullptr, false), 0);
    EXPECT_FALSE(routing->RemoveAvoidances(true));
    EXPECT_TRUE(Router().calls.empty());
}

TEST_F(AvoidTest, AToAdviceNeverMetAvoidsTheRestOfTheRoute) {
    // Link 99 does not occur in the route, so the walk from index 1 finds no match and runs to the
    // end, collecting 12, 13 and 14.
    const RouteResult other = testsupport::MakeFakeRouteResult({{99, 100, {}}});
    EXPECT_EQ(routing->AvoidRouteSection(At(1), std::make_shared<FakeAdvice>(L"", other.CreateIterator()), false), 1);
    ASSERT_EQ(Router().sets.size(), 1u);
    EXPECT_EQ(Router().sets[0], (std::vector<int32_t>{Avoided(12), Avoided(13), Avoided(14)}));
    EXPECT_EQ(Router().calls.back().value, 2);
}

TEST_F(AvoidTest, SectionsAccumulateInOneSetThatRemoveAvoidancesLifts) {
    EXPECT_EQ(routing->AvoidRouteSection(At(0), At(2), false), 1);
    // The link of the first advice is left out and that of the second is included: from index 0 to
    // 2 gives 11 and 12.
    EXPECT_EQ(Router().sets, (std::vector<std::vector<int32_t>>{{Avoided(11), Avoided(12)}}));
    EXPECT_EQ(routing->AvoidRouteSection(At(3), At(4), false), 1);
    // The second section adds 14 to the same set. There is still one set, and 13 is missing
    // because that section starts on it.
    EXPECT_EQ(Router().sets, (std::vector<std::vector<int32_t>>{{Avoided(11), Avoided(12), Avoided(14)}}));
    EXPECT_TRUE(routing->RemoveAvoidances(true));

    // This still succeeds after the query above, so the query left the set in place. Afterwards
    // both forms answer false.
    EXPECT_TRUE(routing->RemoveAvoidances(false));
    EXPECT_TRUE(Router().sets.empty());
    EXPECT_FALSE(routing->RemoveAvoidances(true));
    EXPECT_FALSE(routing->RemoveAvoidances(false));
}

TEST_F(AvoidTest, ResettingThePlanClearsItsTargetsAndLiftsTheAvoidedSet) {
    // A fatal assertion inside Activate leaves only that helper. The wrapper ends the test too, so
    // it does not go on without an active route.
    ASSERT_NO_FATAL_FAILURE(Activate({PositionTarget(), PositionTarget()}));
    EXPECT_EQ(routing->AvoidRouteSection(At(0), At(1), false), 1);
    routing->ResetRoutePlan();
    EXPECT_EQ(Plan().GetCount(), 0);
    EXPECT_TRUE(Router().sets.empty());
    EXPECT_FALSE(routing->RemoveAvoidances(true));
}

TEST_F(RoutingImplTest, CancelRouteClearsRouteActiveAtOnceAndReportsOnTheTaskThread) {
    ASSERT_NO_FATAL_FAILURE(Activate({PositionTarget(), PositionTarget()}));
    routing->CancelRoute(false);
    EXPECT_FALSE(routing->IsRouteActive());
    // The first report comes from Activate and the second from the cancellation. The latter
    // arrives from another thread, so it has to be waited for, whereas the active state is already
    // cleared when CancelRoute returns.
    ASSERT_TRUE(WaitForCalculated(2));
    EXPECT_EQ(listener.Calculated(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Server().Cancellations(), 1);

    // With true the call returns only after the report, so no wait is needed. Cancelling without
    // an active route still reports and still reaches the server.
    routing->CancelRoute(true);
    EXPECT_EQ(listener.Calculated(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Server().Cancellations(), 2);
    EXPECT_EQ(Link().gps.EndReplays(), 0);
}

TEST_F(RoutingImplTest, RecalculateForTrafficRefreshesAnActiveRouteOnly) {
    FakeDrawer drawer;
    routing->RecalculateForTraffic(&drawer);
    EXPECT_TRUE(Server().refreshes.empty());
    ASSERT_NO_FATAL_FAILURE(Activate({PositionTarget(), PositionTarget()}));
    routing->RecalculateForTraffic(&drawer);
    EXPECT_EQ(Server().refreshes, std::vector<ICalculationProgress*>{&drawer});
    // The list holds a single round of calls, so the refused request before activation drew
    // nothing.
    EXPECT_EQ(drawer.calls, (std::vector<std::string>{"count 1", "current 1", "leg", "progress 0"}));
    routing->RecalculateForTraffic(nullptr);
    EXPECT_EQ(Server().refreshes.size(), 2u);
}

TEST_F(RoutingImplTest, RouteResultEventResetsTheDisplayAndStoresTheRouteInTheCurrentTarget) {
    const RouteResult recalculated(8);
    // No plan has been calculated yet, so there is no current target to store into. The sign post
    // is reset, but the changed event is not raised.
    Server().RouteResultListeners().Raise(&recalculated, true);
    ASSERT_EQ(listener.signPosts.size(), 1u);
    EXPECT_EQ(listener.changed, 0);

    ITargetPtr failing;
    const auto plan = PlanOf({PositionTarget(), PositionTarget()});
    Server().result = RouteResult(8);
    ASSERT_EQ(routing->CalculateRoute(plan, failing, nullptr, false, true, false, true), 8);
    const RouteResult longer(8, RouteIteratorPtr(), 1234, 99, ILocationPartPtr(), ILocationPartPtr());
    Server().RouteResultListeners().Raise(&longer, false);
    // One change comes from CalculateRoute and one from this event. The sign post count goes from
    // 1 to 2, so the calculation itself did not add to it.
    EXPECT_EQ(listener.changed, 2);
    EXPECT_EQ(Stop(1)->GetRouteLength(), 1234);
    EXPECT_EQ(listener.signPosts.size(), 2u);
    EXPECT_EQ(listener.signPosts.back().signLink, -1);
}

TEST_F(RoutingImplTest, OptionSettersRaiseOptionsChanged) {
    struct Counter : EventTarget {
        int count = 0;
        void On() { ++count; }
    } counter;
    ASSERT_TRUE(routing->OptionsChanged().Add(counter, &Counter::On));
    routing->SetRouteTypeSettings(RouteTypeSettings{0.1f, true});
    routing->SetRouteTypeSettings(RouteTypeSettings{0.5f, true});
    routing->SetPreferenceFactor(3, 2.0f);
    routing->SetPreferenceFactor(20, 2.0f);
    // Four setter calls raise the event only twice, so a call to a setter does not by itself imply
    // an event.
    EXPECT_EQ(counter.count, 2);
    EXPECT_FLOAT_EQ(routing->GetRouteTypeSettings()->value, 0.5f);
    EXPECT_FLOAT_EQ(routing->GetPreferenceFactor(3), 2.0f);
    EXPECT_FALSE(routing->ArePreferenceFactorsSet());
}

}  // namespace
}  // namespace routingtest
