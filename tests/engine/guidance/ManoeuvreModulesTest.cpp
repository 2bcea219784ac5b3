/*
 * Builds small junctions and checks which module the analyser names for them and which condition
 * values it leaves behind. A test gives the links their road types in map_, binds a route and
 * calls Analyse() with the index of the arriving item; Value() then reads the conditions of that
 * junction. The result depends on the angles, the road types and the item attributes together, so
 * a test usually changes one of them between two analyses. Values belong to the latest Analyse()
 * call and have to be read before the next one.
 */
#include <gtest/gtest.h>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "tests/engine/guidance/AnalyserFixture.h"

namespace {

using namespace analysertest;
using testsupport::RouteFixture;
using testsupport::RouteFixtureItem;
using Bits = uint32_t;

class ManoeuvreModulesTest : public AnalyserTest {
protected:
    // Arrive on 1, leave on 2 at the bearing with the other streets, go on on 3.
    RouteFixture Junction(double bearing, std::vector<testsupport::RouteFixtureBranch> others,
                          Bits arriving = 0, Bits leaving = 0) {
        // A forbidden branch is added to the junction besides the streets a test asks for, so the
        // branch list is not empty even when others is.
        others.push_back(Forbidden());
        RouteFixtureItem leave = Leave(2, bearing, leaving, std::move(others));
        // The item on link 3 continues from the leaving item, so the junction under test is not
        // the end of the route and does not turn into a destination.
        return RouteFixture({Arrive(1, arriving), leave, After(leave, 3)});
    }
    void Types(uint16_t arriving, uint16_t leaving, uint16_t after = 1050) {
        map_.Add(1, arriving);
        map_.Add(2, leaving);
        map_.Add(3, after);
    }
};

TEST_F(ManoeuvreModulesTest, LastItemIsTheDestination) {
    Types(1050, 1050);
    // Item 1 is the last of this route, so there is no junction after it and the destination
    // module answers.
    Bind(RouteFixture({Arrive(1), Leave(2, 0.0)}).Destination(LocationKind::OnLink, RoadSide::Right));
    EXPECT_EQ(Analyse(1), L"Destination");
    EXPECT_EQ(Value(L"Kind_Of_Approaching_Destination"), L"Last_Item_Of_Route_Result");
    EXPECT_EQ(Value(L"DestSide"), L"DestRight");
    Bind(RouteFixture({Arrive(1), Leave(2, 0.0)}).Destination(LocationKind::VehiclePosition, RoadSide::Unknown));
    EXPECT_EQ(Analyse(1), L"Destination");
    EXPECT_EQ(Value(L"Kind_Of_Approaching_Destination"), L"IS_Is_Part_Of_DS");
    EXPECT_EQ(Value(L"DestSide"), L"DestUnknown");
}

TEST_F(ManoeuvreModulesTest, DestinationCheckWantsTheDestinationOnTheLastItem) {
    Types(1050, 1050);
    params_.destinationCheck = 1;
    // The destination is on link 5 while the route ends on link 2. With the check on, the last
    // item is then ignored; the second route, which keeps the fixture's own destination, passes
    // the same check.
    Bind(RouteFixture({Arrive(1), Leave(2, 0.0)}).DestinationLink(5));
    EXPECT_EQ(Analyse(1), L"IgnoreJunction");
    Bind(RouteFixture({Arrive(1), Leave(2, 0.0)}));
    EXPECT_EQ(Analyse(1), L"Destination");
}

TEST_F(ManoeuvreModulesTest, ComingBackOnTheSameElementIsAUTurn) {
    Types(1050, 1050);
    // The leaving item has the same link id as the arriving one and heads back at 180 degrees,
    // which makes it a U-turn on the same element.
    RouteFixtureItem back = Leave(1, 180.0);
    back.shape = {kJunction, Toward(kJunction, 180.0, 1000.0)};
    back.branches = {Forbidden()};
    RouteFixture alone({Arrive(1), back, Leave(3, 0.0)});
    Bind(alone);
    EXPECT_EQ(Analyse(0), L"UTurn");
    EXPECT_EQ(Value(L"TS_Is_DeadEndStreet"), L"True");
    EXPECT_EQ(Value(L"DrivingSide_Of_Road"), L"Right");
    // One open street besides the forbidden one is enough for the junction to stop being a dead
    // end; the module stays the same.
    back.branches.push_back(Branch(4, 90.0));
    Bind(RouteFixture({Arrive(1), back, Leave(3, 0.0)}));
    EXPECT_EQ(Analyse(0), L"UTurn");
    EXPECT_EQ(Value(L"TS_Is_DeadEndStreet"), L"False");
}

TEST_F(ManoeuvreModulesTest, RoundaboutItem) {
    Types(1050, 1050);
    Bind(Junction(60.0, {Branch(4, -60.0)}, RouteItemBits::RoundAbout, RouteItemBits::RoundAbout));
    EXPECT_EQ(Analyse(0), L"Roundabouts");
    EXPECT_EQ(Value(L"More_Than_4Exits"), L"True");
    EXPECT_EQ(Value(L"TS_Is_Part_Of_Roundabout"), L"True");
}

TEST_F(ManoeuvreModulesTest, NearlyParallelStreetsLookLikeABifurcation) {
    Types(1050, 1050);
    map_.Add(4, 1050);
    // The route goes 12 degrees left and the other street 8 degrees right, 20 degrees apart. The
    // route is therefore the left one and has the bigger angle to the straight line, 12 against 8,
    // as the values below say.
    Bind(Junction(-12.0, {Branch(4, 8.0)}));
    EXPECT_EQ(Analyse(0), L"Look_Like_Bifurcation");
    EXPECT_EQ(Value(L"Relative_Direction_Of_TS"), L"Left");
    EXPECT_EQ(Value(L"SI_Of_TS_Compared_To_Other_Streets"), L"Equal");
    EXPECT_EQ(Value(L"TS_Has_Bigger_Angle_To_SAD"), L"True");
    EXPECT_EQ(Value(L"TS_Is_SlipRoad"), L"No");

    // The upper bound of the range is exclusive: a route exactly at it is no bifurcation.
    const RouteFixture atBound = Junction(30.0, {Branch(4, 20.0)});
    Bind(atBound);
    ASSERT_NE(Analyse(0), L"IgnoreJunction");
    // The bound is taken from the angle the analyser itself measured, not from the 30 degrees
    // asked for, because the angle comes out of coordinates and need not be exactly 30.
    const float routeAngle = analyser_.Junction().turnAngle;
    wchar_t text[32];
    // Nine significant digits are enough to bring a float back unchanged from text, so the setting
    // can meet the angle exactly. Fewer digits could move the bound to one side and the test would
    // no longer hit the edge.
    std::swprintf(text, 32, L"%.9g", static_cast<double>(routeAngle));
    Bind(atBound, {{L"LookLikeBifurcation_AngleRange_To", text}});
    EXPECT_NE(Analyse(0), L"Look_Like_Bifurcation");
    // A hundredth of a degree above the angle puts the route inside the range again, which shows
    // that the bound alone made the difference.
    std::swprintf(text, 32, L"%.9g", static_cast<double>(routeAngle) + 0.01);
    Bind(atBound, {{L"LookLikeBifurcation_AngleRange_To", text}});
    EXPECT_EQ(Analyse(0), L"Look_Like_Bifurcation");
}

TEST_F(ManoeuvreModulesTest, HighwaySlipRoads) {
    // Highway 1 goes on as highway 5; the route takes slip road 2 to the road 3.
    map_.Add(1, 1010);
    map_.Add(2, 1040);
    map_.Add(5, 1010);
    map_.Add(3, 1040);
    const Bits slip = RouteItemBits::SlipRoad;
    // The highway goes straight on and the ramp leaves 20 degrees to its right, hence the relative
    // direction Right in both halves of the test.
    RouteFixtureItem ramp = Leave(2, 20.0, slip, {Branch(5, 0.0), Forbidden()});
    Bind(RouteFixture({Arrive(1), ramp, After(ramp, 3), Leave(6, 0.0)}));
    EXPECT_EQ(Analyse(0), L"LeavingHighway");
    EXPECT_EQ(Value(L"Relative_Direction_Of_TS"), L"Right");

    // The slip road leads onto another highway: the crossing rules decide.
    map_.Add(3, 1010);
    // Only the type of link 3 has changed, from 1040 to 1010. The module changes with it, so the
    // choice at the ramp depends on the road behind the ramp as well.
    Bind(RouteFixture({Arrive(1), ramp, After(ramp, 3), Leave(6, 0.0)}));
    EXPECT_EQ(Analyse(0), L"HighwayCrossings1");
    EXPECT_EQ(Value(L"Bifurcation"), L"Yes");
    EXPECT_EQ(Value(L"Kind_Of_TS"), L"ConnectingHighway");
    EXPECT_EQ(Value(L"Relative_Direction_Of_TS"), L"Right");
}

TEST_F(ManoeuvreModulesTest, HighwayWithOnlyMinorSideRoadsIsIgnored) {
    map_.Add(1, 1010);
    map_.Add(2, 1010);
    map_.Add(3, 1010);
    map_.Add(4, 1040);
    const Bits slip = RouteItemBits::SlipRoad;
    // The route stays on the highway. One side road is a slip road and the other a parallel road,
    // so neither calls for an announcement.
    Bind(Junction(0.0, {Branch(4, 20.0, slip), Branch(7, 25.0, RouteItemBits::ParallelRoad)}));
    EXPECT_EQ(Analyse(0), L"IgnoreJunction");
    // From a slip road onto the highway: the second crossing module.
    map_.Add(4, 1010);
    // The slip road bit now sits on the arriving item and link 4 has become a highway. It lies 20
    // degrees to the right of the route, so the route is straight ahead in general but left in
    // relation to it.
    Bind(Junction(0.0, {Branch(4, 20.0)}, slip));
    EXPECT_EQ(Analyse(0), L"HighwayCrossings2");
    EXPECT_EQ(Value(L"General_Direction_Of_TS"), L"StraightAhead");
    EXPECT_EQ(Value(L"Relative_Direction_Of_TS"), L"Left");
    EXPECT_EQ(Value(L"Kind_Of_TS"), L"Highway");
}

TEST_F(ManoeuvreModulesTest, EqualSpeedIndexNeverGivesTheFirstTwoGeometricSettings) {
    // The other streets turn along with the route, 60 degrees to its right and 80 to its left: for
    // a bearing of -20 they lie at 40 and -100. With the same type everywhere, no bearing may lead
    // to a module that needs a main road.
    for (double bearing : {-70.0, -20.0, 0.0, 20.0, 70.0, 100.0}) {
        MapFixture fresh;
        map_ = fresh;
        Types(1050, 1050);
        map_.Add(4, 1050);
        map_.Add(5, 1050);
        // The exact module differs with the bearing, so the test accepts three names and fails for
        // others.
        Bind(Junction(bearing, {Branch(4, bearing + 60.0), Branch(5, bearing - 80.0)}));
        const std::wstring module = Analyse(0);
        EXPECT_TRUE(module == L"Look_Like_Bifurcation" || module == L"Geometric_Setting_3" ||
                    module == L"IgnoreJunction")
            << bearing << " gave " << std::string(module.begin(), module.end());
    }
}

TEST_F(ManoeuvreModulesTest, MainRoadGivesAGeometricSetting) {
    map_.Add(1, 1020);
    map_.Add(2, 1020);
    map_.Add(3, 1020);
    map_.Add(4, 1060);
    map_.Add(5, 1070);
    // The route stays on type 1020 while the side streets are 1060 and 1070. The lower type number
    // counts as the more important road, hence the value Higher.
    Bind(Junction(100.0, {Branch(4, 20.0), Branch(5, -90.0)}));
    EXPECT_EQ(Analyse(0), L"Geometric_Setting_1");
    EXPECT_EQ(Value(L"SI_Of_TS_Compared_To_Other_Streets"), L"Higher");
    EXPECT_EQ(Value(L"Angle_Of_TS_Is_Within_GS1Range"), L"False");
    // The bearings are the same as before; only the two side streets have changed places. Now the
    // 1070 street lies at 20 degrees and the 1060 street at -90, and that alone moves the result
    // from the first setting to the second.
    Bind(Junction(100.0, {Branch(4, -90.0), Branch(5, 20.0)}));
    EXPECT_EQ(Analyse(0), L"Geometric_Setting_2");
    EXPECT_EQ(Value(L"Angle_Of_TS_Is_Within_GS2Range"), L"False");
}

TEST_F(ManoeuvreModulesTest, ForkTypeIsNoConditionOfTheTJunction) {
    Types(1050, 1050);
    map_.Add(4, 1050);
    const Bits multiple = 32u << 12;
    const Bits companion = 64u << 12;
    // The two halves of the fork marking go on different items: multiple on the arriving one,
    // companion on the leaving one.
    Bind(Junction(30.0, {Branch(4, -30.0)}, multiple, companion));
    EXPECT_EQ(Analyse(0), L"Bifurcation");
    EXPECT_EQ(Value(L"ForkType"), L"Multiple_Fork");
    EXPECT_EQ(Value(L"Relative_Direction_Of_TS"), L"Right");
    // The next junction of the same analyser is a T-junction.
    RouteFixtureItem first = Leave(2, 30.0, companion, {Branch(4, -30.0), Forbidden()});
    first.attributes = companion;
    RouteFixtureItem arriving = Arrive(1, multiple);
    // The second junction starts where the first leaving item ends, so its branch and its shape
    // both need that point as their origin.
    RouteFixtureItem t = Leave(3, 90.0, 0, {Branch(6, -60.0, 0, false, first.shape.back()), Forbidden()},
                               first.shape.back());
    // The first item runs at 30 degrees. Leaving at 120 is a turn of 90 to the right and the
    // street at -60 one of 90 to the left, so the two form the bar of a T.
    t.shape = {first.shape.back(), Toward(first.shape.back(), 120.0, 1000.0)};
    map_.Add(6, 1050);
    Bind(RouteFixture({arriving, first, t, After(t, 7)}));
    EXPECT_EQ(Analyse(0), L"Bifurcation");
    EXPECT_EQ(Analyse(1), L"T_Street");
    // The analyser has just reported Multiple_Fork for the junction before. The value must not
    // stay behind for a T-junction.
    EXPECT_EQ(Value(L"ForkType"), L"");
}

TEST_F(ManoeuvreModulesTest, PriorityManoeuvre) {
    Types(1050, 1050);
    map_.Add(4, 1050);
    // The priority bits are split like the fork bits, one on the arriving and one on the leaving
    // item. Five degrees off the straight line still counts as straight ahead.
    Bind(Junction(5.0, {Branch(4, 90.0)}, 2u << 20, 4u << 20));
    EXPECT_EQ(Analyse(0), L"Priority_Manoeuvre");
    EXPECT_EQ(Value(L"TS_Is_PriorityStreet"), L"True");
    EXPECT_EQ(Value(L"Absolute_Direction_Of_TS_Is_StraightAhead"), L"True");
}

TEST_F(ManoeuvreModulesTest, JunctionComplexIsMeasuredToTheRoadAfterIt) {
    Types(1050, 1050);
    const uint32_t complex = RouteItemBits::PluralJunction;
    // Through a connector 20 m to the west, then on to the north or back to the south.
    const auto route = [complex](double bearing) {
        RouteFixtureItem connector = Leave(2, 270.0, complex, {Branch(4, 90.0), Forbidden()});
        // This shape has to be set before the next item is built, since that item starts at its
        // end point. The 20 m become the distance between the two parallel roads.
        connector.shape = {kJunction, Toward(kJunction, 270.0, 20.0)};
        RouteFixtureItem after = Leave(3, bearing, 0, {}, connector.shape.back());
        return RouteFixture({Arrive(1), connector, after, After(after, 5)});
    };
    Bind(route(0.0));
    // The connector alone would be a sharp left turn. Measured from link 1 to link 3 the heading
    // is 0 before and after, so the whole complex counts as straight on.
    EXPECT_EQ(Analyse(0), L"Geometric_Setting_3");
    EXPECT_EQ(Value(L"Absolute_Direction_Of_TS_Is_StraightAhead"), L"True");
    Bind(route(180.0));
    EXPECT_EQ(Analyse(0), L"UTurn");
    EXPECT_EQ(Value(L"DrivingSide_Of_Road"), L"Right");
    EXPECT_EQ(Value(L"TS_Is_DeadEndStreet"), L"False");
    // The carriageways lie farther apart than the U-turn rule allows.
    Bind(route(180.0), {{L"MinIgnoreUTurnLength", L"10"}});
    EXPECT_EQ(Analyse(0), L"Geometric_Setting_3");
    EXPECT_EQ(Value(L"Absolute_Direction_Of_TS_Is_StraightAhead"), L"False");
}

TEST_F(ManoeuvreModulesTest, MissingElementsAndNoIdsNeverReachTheMap) {
    // Nothing of the route is in the map.
    Bind(Junction(90.0, {Branch(4, -90.0), Branch(0, 10.0), Branch(-1, -10.0)}));
    // Starts at 7 so that the check below can tell a result written as 0 from one left untouched.
    int index = 7;
    EXPECT_FALSE(analyser_.GetSpeedIndex(Item(0), index));
    EXPECT_EQ(index, 0);
    Analyse(0);
    // The ids 0 and -1 stand on two of the branches. The map fixture keeps the ids it was asked
    // for, so a lookup of either would show up here even if it did no harm to the result.
    for (int32_t id : map_.Requests()) EXPECT_TRUE(id != 0 && id != -1) << id;
    EXPECT_EQ(analyser_.GetItemStreetName(Item(0), false), L"");
}

TEST_F(ManoeuvreModulesTest, WalkingFromTheRouteStartGivesTheSameAnswers) {
    Types(1050, 1050);
    map_.Add(4, 1050);
    map_.Add(1, 1050).streetNames = {L"Main"};
    RouteFixtureItem leave = Leave(2, 90.0, RouteItemBits::PluralJunction, {Branch(4, -90.0), Forbidden()});
    RouteFixtureItem again = After(leave, 1);
    RouteFixtureItem twice = After(again, 2, RouteItemBits::PluralJunction);
    // Links 1 and 2 occur twice on this route. An item can therefore not be told by its link id
    // alone, which is where two ways of walking the route could come to different answers.
    const RouteFixture route({Arrive(1), leave, again, twice, After(twice, 3)});
    route_ = route;
    ManoeuvreAnalyser fast = Bound(route);
    // The last argument selects the walk from the route start; otherwise both analysers get the
    // same route.
    ManoeuvreAnalyser slow = Bound(route, {}, true);
    for (int item = 0; item < 5; ++item) {
        // Both analysers move on to the item here, before the condition values are compared,
        // because those belong to the junction analysed last.
        EXPECT_EQ(fast.AnalyseJunction(Item(item)), slow.AnalyseJunction(Item(item))) << item;
        EXPECT_EQ(fast.GetItemStreetName(Item(item), true), slow.GetItemStreetName(Item(item), true)) << item;
        for (const wchar_t* condition : {L"Relative_Direction_Of_TS", L"Absolute_Direction_Of_TS_Is_StraightAhead",
                                         L"SI_Of_TS_Compared_To_Other_Streets"}) {
            EXPECT_EQ(fast.GetConditionValue(condition), slow.GetConditionValue(condition)) << item;
        }
    }
}

}  // namespace
