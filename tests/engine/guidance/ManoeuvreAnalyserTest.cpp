/*
 * Checks how the analyser reads its settings, answers conditions and classifies the junctions of a
 * route. The settings tests pass property texts through CountryRules into LoadSettings and read
 * the result back. The geometry tests describe route items by shapes and side branches, hand them
 * over with Bind and then either call a single step or run Analyse, which names the module that
 * matched. Analyse leaves its findings in the state behind Junction(); several tests then
 * overwrite fields such as turnAngle there to probe the limits of one step.
 */
#include "engine/guidance/analyser/ManoeuvreAnalyser.h"

#include <gtest/gtest.h>

#include "tests/engine/guidance/AnalyserFixture.h"

namespace {

using namespace analysertest;
using testsupport::RouteFixture;

ManoeuvreAnalyser Loaded(const GuidanceTextMap& properties) {
    // The rules end with this function while the analyser is returned and asked later, so the
    // analyser has to hold for itself whatever its getters need.
    CountryRules rules;
    rules.SetProperties(properties);
    ManoeuvreAnalyser analyser;
    analyser.LoadSettings(rules);
    return analyser;
}

TEST(ManoeuvreAnalyserSettingsTest, SignPostInfoIsOnlyExactlyYes) {
    // An analyser that has not loaded settings answers true, but one loaded without the key
    // answers false. The text is compared whole: a capital letter or a trailing blank makes it a
    // no.
    EXPECT_TRUE(ManoeuvreAnalyser().SignPostInfo());
    EXPECT_TRUE(Loaded({{L"SignPostInfo", L"yes"}}).SignPostInfo());
    EXPECT_FALSE(Loaded({{L"SignPostInfo", L"Yes"}}).SignPostInfo());
    EXPECT_FALSE(Loaded({{L"SignPostInfo", L"yes "}}).SignPostInfo());
    EXPECT_FALSE(Loaded({}).SignPostInfo());
}

TEST(ManoeuvreAnalyserSettingsTest, BoundsAreReadAsIntegers) {
    // Reading stops at the first character that does not fit a whole number: "12abc" gives 12,
    // "35.5" gives 35 and an empty text gives 0. A leading blank and a sign are accepted, as in "
    // +70".
    EXPECT_EQ(Loaded({{L"minAngleSlightRight", L"12abc"}}).Sectors().sectors[SectorBounds::SlightRight].min, 12.0f);
    EXPECT_EQ(Loaded({{L"minAngleSlightRight", L""}}).Sectors().sectors[SectorBounds::SlightRight].min, 0.0f);
    EXPECT_EQ(Loaded({{L"maxAngleReturn", L"35.5"}}).Sectors().sectors[SectorBounds::Return].max, 35.0f);
    const ManoeuvreAnalyser gs = Loaded({{L"minAngleGS1", L"-20"}, {L"maxAngleGS2", L" +70"}});
    EXPECT_EQ(gs.MinGS1(), -20.0f);
    EXPECT_EQ(gs.MaxGS2(), 70.0f);
}

TEST(ManoeuvreAnalyserSettingsTest, SettingsReadWhereUsed) {
    // A missing key and an unusable text differ: without T-Street_Angle the answer is 30, with "x"
    // it is 0. Negative lengths are raised to 0, and MinIgnoreUTurnLength keeps its fraction,
    // unlike the sector bounds.
    EXPECT_EQ(Loaded({{L"MaxSignPostBackwardsSearchDistance", L"-5"}}).GetMaxSignPostBackwardsSearchDistance(), 0);
    EXPECT_EQ(Loaded({}).GetMaxSignPostBackwardsSearchDistance(), 300);
    EXPECT_EQ(Loaded({}).GetTStreetAngle(), 30);
    EXPECT_EQ(Loaded({{L"T-Street_Angle", L"x"}}).GetTStreetAngle(), 0);
    EXPECT_EQ(Loaded({}).GetMinIgnoreUTurnLength(), 33.0f);
    EXPECT_EQ(Loaded({{L"MinIgnoreUTurnLength", L"-3"}}).GetMinIgnoreUTurnLength(), 0.0f);
    EXPECT_EQ(Loaded({{L"MinIgnoreUTurnLength", L"50.5"}}).GetMinIgnoreUTurnLength(), 50.5f);
}

TEST(ManoeuvreAnalyserSettingsTest, ConditionsAnswerOnlyForTheirModule) {
    ManoeuvreAnalyser analyser;
    // A reference into the analyser's own state, so each change of moduleName below takes effect
    // on the next query. The fork type stays set but is answered only while the module is one that
    // knows the condition.
    ManoeuvreAnalyser::ConditionValues& v = analyser.Junction().values;
    v.forkType = L"Simple_Fork";
    v.relativeDirection = L"Left";
    v.moduleName = L"Bifurcation";
    EXPECT_EQ(analyser.GetConditionValue(L"ForkType"), L"Simple_Fork");
    v.moduleName = L"T_Street";
    EXPECT_EQ(analyser.GetConditionValue(L"ForkType"), L"");
    EXPECT_EQ(analyser.GetConditionValue(L"Relative_Direction_Of_TS"), L"Left");
    EXPECT_EQ(analyser.GetConditionValue(L"NoSuchCondition"), L"");
    // The same condition name reads different fields by module: Relative_Direction_Of_TS is the
    // first direction for T_Street, but the second for HighwayCrossings2, where the first is asked
    // for as General_Direction_Of_TS.
    v.secondRelativeDirection = L"Right";
    v.moduleName = L"HighwayCrossings2";
    EXPECT_EQ(analyser.GetConditionValue(L"General_Direction_Of_TS"), L"Left");
    EXPECT_EQ(analyser.GetConditionValue(L"Relative_Direction_Of_TS"), L"Right");
    analyser.Junction().drivingSide = L"Left";
    v.moduleName = L"UTurn";
    EXPECT_EQ(analyser.GetConditionValue(L"DrivingSide_Of_Road"), L"Left");
}

TEST(ManoeuvreAnalyserSettingsTest, WithoutARouteNothingIsAnalysed) {
    ManoeuvreAnalyser analyser = Loaded({});
    analyser.SetRoute(RouteResult());
    EXPECT_FALSE(analyser.Junction().hasNext);
    RouteItem item;
    item.linkId = 5;
    // Without a route the result is an empty text, not the "IgnoreJunction" that a junction with
    // unusable shapes gets.
    EXPECT_EQ(analyser.AnalyseJunction(item), L"");
    EXPECT_EQ(analyser.DestinationStreetName(), L"");
    EXPECT_EQ(analyser.GetRoadNumberAhead(), L"");
}

// --- geometry on routes

class AnalyserGeometryTest : public AnalyserTest {};

TEST_F(AnalyserGeometryTest, ClassifyTurnFindsTheJunctionPointInEveryOrientation) {
    map_.Add(1, 1050);
    map_.Add(2, 1050);
    testsupport::RouteFixtureItem arrive = Arrive(1);
    testsupport::RouteFixtureItem leave = Leave(2, 90.0, 0, {Forbidden()});
    Bind(RouteFixture({arrive, leave, After(leave, 3)}));
    const RouteIteratorPtr cursor = route_.Iterator(1);
    float angle = 0.0f;
    std::wstring text;
    // The route arrives heading north, so leaving at bearing 90 is a turn of +90 and a right turn;
    // left turns are negative. The half degree allows for rounding in the coordinates.
    EXPECT_EQ(analyser_.ClassifyTurn(Item(0), Item(1), cursor, angle, text, false), 2);
    EXPECT_NEAR(angle, 90.0f, 0.5f);
    EXPECT_EQ(text, L"Right");
    // The other street is digitised towards the junction.
    testsupport::RouteFixtureBranch reversed = Branch(5, -90.0);
    // With its ends swapped the street's shape runs into the junction. Taking the first point as
    // the junction would turn the direction round, so the end shared with the arriving item has to
    // be found first.
    std::swap(reversed.shape.front(), reversed.shape.back());
    Bind(RouteFixture({arrive, Leave(2, 90.0, 0, {reversed}), After(leave, 3)}));
    RouteItem other;
    other.linkId = 5;
    other.position = reversed.shape.front();
    EXPECT_EQ(analyser_.ClassifyTurn(Item(0), other, cursor, angle, text, false), 1);
    EXPECT_NEAR(angle, -90.0f, 0.5f);
    EXPECT_EQ(text, L"Left");
    // Not on an item.
    EXPECT_EQ(analyser_.ClassifyTurn(Item(0), Item(1), route_.Iterator(7), angle, text, false), 0);
    // A hard turn is never a U-turn here.
    Bind(RouteFixture({arrive, Leave(2, 150.0), After(leave, 3)}));
    EXPECT_EQ(analyser_.ClassifyTurn(Item(0), Item(1), cursor, angle, text, false), 7);
    EXPECT_EQ(text, L"HardRight");
}

TEST_F(AnalyserGeometryTest, RefinementLooksBehindAJunctionComplex) {
    map_.Add(1, 1050);
    // The connector is a 20 m piece inside a junction complex, so the turn wanted is the one from
    // item 0 to item 2, across it.
    testsupport::RouteFixtureItem connector = Leave(2, 0.0, RouteItemBits::PluralJunction);
    connector.shape = {kJunction, Toward(kJunction, 0.0, 20.0)};
    testsupport::RouteFixtureItem out = After(connector, 3);
    Bind(RouteFixture({Arrive(1), connector, out, After(out, 4)}));
    float angle = 0.0f;
    std::wstring word;
    // The stretch back to the connector has no length: the turn into the connector decides.
    EXPECT_TRUE(analyser_.RefineStraightOrUTurn(Item(0), Item(2), route_.Iterator(2), angle, word));
    EXPECT_EQ(word, L"StraightAhead");
    // A turn that is neither straight on nor back is taken as classified.
    testsupport::RouteFixtureItem right = Leave(3, 90.0, 0, {}, connector.shape.back());
    Bind(RouteFixture({Arrive(1), connector, right, After(right, 4)}));
    EXPECT_TRUE(analyser_.RefineStraightOrUTurn(Item(0), Item(2), route_.Iterator(2), angle, word));
    EXPECT_EQ(word, L"Right");
    // Nothing before the iterator.
    EXPECT_FALSE(analyser_.RefineStraightOrUTurn(Item(0), Item(0), route_.Iterator(0), angle, word));
}

TEST_F(AnalyserGeometryTest, DegenerateShapesAreIgnoredJunctions) {
    map_.Add(1, 1050);
    map_.Add(2, 1050);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<GeoPoint> arriving;
        std::vector<GeoPoint> leaving;
    };
    const GeoPoint j = kJunction;
    const GeoPoint south = Toward(j, 180.0, 1000.0);
    const GeoPoint east = Toward(j, 90.0, 1000.0);
    const Case cases[] = {
        {{j}, {j, east}},                                    // one point
        {{south, south, j}, {j, east}},                      // first two points equal
        {{south, j}, {j}},                                   // leaving has one point
        {{south, j}, {j, j}},                                // leaving has no length
        {{south, {j.x + 0.000001f, j.y}, j}, {j, east}},     // last stretch vanishes in the cut
        {{south, j}, {j, GeoPoint{nan, 50.0f}}},             // not a number
        {{}, {j, east}},                                     // no shape at all
    };
    for (const Case& c : cases) {
        testsupport::RouteFixtureItem arrive = Arrive(1);
        arrive.shape = c.arriving;
        // Almost the same junction with sound shapes is a T_Street in the next test, so the result
        // here comes from the shapes and not from the branches.
        testsupport::RouteFixtureItem leave = Leave(2, 90.0, 0, {Branch(4, -90.0), Forbidden()});
        leave.shape = c.leaving;
        testsupport::RouteFixtureItem last = Leave(3, 0.0);
        Bind(RouteFixture({arrive, leave, last}));
        EXPECT_EQ(Analyse(0), L"IgnoreJunction") << c.arriving.size() << " " << c.leaving.size();
    }
}

TEST_F(AnalyserGeometryTest, RangesAndTheTJunctionTest) {
    map_.Add(1, 1050);
    map_.Add(2, 1050);
    map_.Add(4, 1050);
    testsupport::RouteFixtureItem leave = Leave(2, 90.0, 0, {Branch(4, -90.0), Forbidden()});
    Bind(RouteFixture({Arrive(1), leave, After(leave, 3)}), {{L"T-Street_Angle", L"31"}});
    EXPECT_EQ(Analyse(0), L"T_Street");
    // The direction is the side the route itself takes; the other street leaves to the left.
    EXPECT_EQ(Value(L"Relative_Direction_Of_TS"), L"Right");
    ManoeuvreAnalyser::JunctionState& j = analyser_.Junction();
    // The setting 31 is halved to a whole 15. At 75 the turn is 15 away from 90, which is no
    // longer inside; at 75.5 it is 14.5 away and passes. A tolerance of 15.5 would let 75 through.
    j.turnAngle = 75.0f;  // tolerance 15: not a right turn
    EXPECT_FALSE(analyser_.IsTStreet(Item(0)));
    j.turnAngle = 75.5f;
    EXPECT_TRUE(analyser_.IsTStreet(Item(0)));
    j.turnAngle = -30.0f;
    EXPECT_FALSE(analyser_.IsWithinGS1Range());
    j.turnAngle = 30.0f;
    EXPECT_FALSE(analyser_.IsWithinGS1Range());
    j.turnAngle = 29.9f;
    EXPECT_TRUE(analyser_.IsWithinGS1Range());
    // Two other streets: no T-junction and no relative direction.
    j.turnAngle = 90.0f;
    // Repeating the one other street is enough to make two, since their number is what counts.
    j.otherStreets.push_back(j.otherStreets.front());
    // A marker to show that the call returns -1 without writing a direction.
    j.values.relativeDirection = L"kept";
    EXPECT_FALSE(analyser_.IsTStreet(Item(0)));
    EXPECT_EQ(analyser_.GetRelativeDirectionOfOtherStreet(Item(0)), -1);
    EXPECT_EQ(j.values.relativeDirection, L"kept");
}

TEST_F(AnalyserGeometryTest, IgnorableJunction) {
    ManoeuvreAnalyser::JunctionState& j = analyser_.Junction();
    j.secondBranches.resize(1);
    // The limit of 60 is inclusive. Above it the junction can still be ignored for either of two
    // other reasons, tested one at a time: the next item is on a roundabout, or there is no second
    // branch.
    j.turnAngle = 60.0f;
    EXPECT_TRUE(analyser_.IsIgnorableJunction());
    j.turnAngle = 60.5f;
    EXPECT_FALSE(analyser_.IsIgnorableJunction());
    j.next.attributes = RouteItemBits::RoundAbout;
    EXPECT_TRUE(analyser_.IsIgnorableJunction());
    j.next.attributes = 0;
    j.secondBranches.clear();
    EXPECT_TRUE(analyser_.IsIgnorableJunction());
}

TEST_F(AnalyserGeometryTest, CountItemsToElement) {
    const RouteFixture route = RouteFixture::OfLinks({1, 2, 1, 3, 4});
    bool passed = true;
    int32_t count = -1;
    EXPECT_TRUE(ManoeuvreAnalyser::CountItemsToElement(3, route.Iterator(0), passed, count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(passed);
    // From item 1 three items follow (1, 3, 4) and none is element 9. The count still reports
    // these three, while "passed" turns false.
    EXPECT_FALSE(ManoeuvreAnalyser::CountItemsToElement(9, route.Iterator(1), passed, count));
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(passed);
}

TEST_F(AnalyserGeometryTest, StraightAheadSearchReadsAnUnsharedIterator) {
    map_.Add(1, 1050);
    map_.Add(2, 1050);
    testsupport::RouteFixtureItem leave = Leave(2, 2.0, 0, {Branch(4, -3.0), Forbidden()});
    testsupport::RouteFixtureItem next = After(leave, 3);
    next.branches = {Branch(6, 60.0, 0, false, leave.shape.back())};
    Bind(RouteFixture({Arrive(1), leave, next, After(next, 7)}));
    // Has to run first: the calls with a shared iterator, and those at the cursor, read the
    // junction it leaves in the analyser's state.
    Analyse(0);
    RouteItem street;
    float angle = 0.0f;
    // Shared (or none): the junction analysed, whose other street goes straight on too.
    RouteIteratorPtr shared = route_.Iterator(2);
    // Only there as a second owner. The search treats an iterator held by the call alone
    // differently, so dropping this unused copy could change which junction is read.
    RouteIteratorPtr keep = shared;
    EXPECT_TRUE(analyser_.FindStraightAheadStreet(L"StraightAhead", shared, Item(0), street, angle));
    EXPECT_EQ(street.linkId, 4);
    EXPECT_TRUE(analyser_.FindStraightAheadStreetAtCursor(L"StraightAhead", Item(0), street, angle));
    EXPECT_FALSE(analyser_.FindStraightAheadStreetAtCursor(L"Right", Item(0), street, angle));
    // Held only by the call: that iterator's junction, whose street turns off.
    EXPECT_FALSE(analyser_.FindStraightAheadStreet(L"StraightAhead", route_.Iterator(2), Item(0), street, angle));
}

// --- U-turns between carriageways

class AnalyserUTurnTest : public AnalyserTest {
protected:
    // A northbound carriageway ending at the junction and a southbound one starting 40 m
    // to its west (or east).
    bool IsUTurn(GuidanceTextMap properties, double side = 270.0, uint32_t slipA = 0, uint32_t slipB = 0,
                 size_t pointsA = 2) {
        map_.Add(1, 1010);
        map_.Add(2, 1010);
        testsupport::RouteFixtureItem a = Arrive(1, slipA);
        // With pointsA 1 this cuts the shape down to its first point, so the arriving item has no
        // direction any more; a larger number would repeat the last point.
        a.shape.resize(pointsA, a.shape.back());
        const GeoPoint start = Toward(kJunction, side, 40.0);
        testsupport::RouteFixtureItem b = Leave(2, 180.0, slipB, {}, start);
        Bind(RouteFixture({a, b}), std::move(properties));
        float angle = 0.0f;
        return analyser_.IsUTurn(route_.Iterator(0), route_.Iterator(1), Item(0), Item(1), angle);
    }
};

TEST_F(AnalyserUTurnTest, GapBetweenCarriageways) {
    // The gap is 40 m. The default length of 33 is shorter, so this is no U-turn; with 50 the gap
    // lies within the length and it is one.
    EXPECT_FALSE(IsUTurn({}));
    EXPECT_TRUE(IsUTurn({{L"MinIgnoreUTurnLength", L"50"}}));
    // Toward the driving side (right), or exactly one slip road: no U-turn.
    EXPECT_FALSE(IsUTurn({{L"MinIgnoreUTurnLength", L"50"}}, 90.0));
    // Driving on the left swaps the sides: the carriageway to the east, refused just above, now
    // lies on the side a U-turn leads to.
    EXPECT_TRUE(IsUTurn({{L"MinIgnoreUTurnLength", L"50"}, {L"Germany.Drivingside", L"Left"}}, 90.0));
    EXPECT_FALSE(IsUTurn({{L"MinIgnoreUTurnLength", L"50"}}, 270.0, RouteItemBits::SlipRoad));
    EXPECT_TRUE(IsUTurn({{L"MinIgnoreUTurnLength", L"50"}}, 270.0, RouteItemBits::SlipRoad, RouteItemBits::SlipRoad));
}

TEST_F(AnalyserUTurnTest, ArrivingShapeOfOnePointConfirmsTheUTurn) {
    // The same 40 m gap with default settings is refused when the shape has two points. With one
    // point there is no direction to check, and the answer is true.
    EXPECT_TRUE(IsUTurn({}, 270.0, 0, 0, 1));
}

}  // namespace
