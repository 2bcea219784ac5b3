// The route walk: which items give advices, their codes and sums, the crossing limit and
// the advices moved inside junction complexes.
#include <gtest/gtest.h>

#include "engine/guidance/advice/AdviceRecord.h"
#include "engine/guidance/advisor/ManoeuvreCodes.h"
#include "tests/engine/guidance/AdvisorFixture.h"

namespace {

using namespace advisortest;
using testsupport::RouteFixture;

class RouteWalkTest : public AdvisorTest {};

TEST_F(RouteWalkTest, ManoeuvreCodes) {
    const struct {
        const wchar_t* key;
        const wchar_t* decision;
        int16_t exit;
        const wchar_t* direction;
        bool leftHand;
        const wchar_t* storedKey;
        int32_t code;
    } cases[] = {
        {L"X+Left", L"T_Street", 0, L"Right", false, L"X", 2},
        {L"X+Right", L"T_Street", 0, L"", false, L"X", 4},
        {L"X+highway_bifurcation_left", L"", 0, L"", false, L"X", 8},
        {L"X+slight_right_not_slight_left", L"", 0, L"", false, L"X", 9},
        {L"X+left_not_straight_ahead", L"", 0, L"", false, L"X", 34},
        {L"X+straight_ahead_not_left", L"", 0, L"", false, L"X", 17},
        {L"X+approaching_destination", L"", 0, L"", false, L"X", 36},
        // An unknown suffix is cut all the same; the module decides.
        {L"X+Unknown+Left", L"T_Street", 0, L"HardLeft", false, L"X", 6},
        {L"R", L"Roundabouts", 3, L"Left", false, L"R", 23},
        {L"R", L"Roundabouts", 3, L"Left", true, L"R", 223},
        {L"R", L"Roundabouts", 8, L"", true, L"R", 228},
        {L"R", L"Roundabouts", 9, L"Left", false, L"R", -1},
        {L"R", L"Roundabouts", 0, L"Left", false, L"R", -1},
        {L"U", L"UTurn", 0, L"Left", false, L"U", 5},
        {L"G", L"T_Street", 0, L"StraightAhead", false, L"G", 0},
        {L"G", L"T_Street", 0, L"SlightLeft", false, L"G", 1},
        {L"G", L"T_Street", 0, L"SlightRight", false, L"G", 3},
        {L"G", L"T_Street", 0, L"HardRight", false, L"G", 7},
        {L"G", L"T_Street", 0, L"Back", false, L"G", -1},
    };
    for (const auto& c : cases) {
        AdviceTextPart text;
        text.decision = c.decision;
        text.exitNumber = c.exit;
        text.nextDirection = c.direction;
        std::wstring key = c.key;
        EXPECT_EQ(ManoeuvreCodeOf(key, text, c.leftHand), c.code) << c.key << " " << c.decision;
        EXPECT_EQ(key, c.storedKey);
    }
}

TEST_F(RouteWalkTest, OneItemAtTheDestinationIsAdvisedEvenWithoutAdvice) {
    Module("Destination", {"Kind_Of_Approaching_Destination", "DestSide"},
           {{L"Last_Item_Of_Route_Result.DestRight", L"NoAdvice"}});
    WriteRules();
    WriteData();
    RoutePen pen(map_);
    pen.Item(1, 0, 200);
    auto g = Make(pen.Build(), Mode(5));
    ASSERT_EQ(g->Store().Count(), 1);
    const AdviceRecord r = StoredAt(*g, 0);
    EXPECT_EQ(r.phraseKey, L"NoAdvice");
    EXPECT_EQ(r.text.flags & kAdviceDestinationFlag, kAdviceDestinationFlag);
    EXPECT_EQ(r.manoeuvre.nextElementId, -1);
    // Its own length counts once.
    EXPECT_EQ(r.manoeuvre.distanceToGo, 200);
    EXPECT_EQ(r.manoeuvre.timeToGo, 20.0f);
}

TEST_F(RouteWalkTest, StoredRecordsOfTheFixtureRoute) {
    WriteRules({{L"Germany.Drivingside", L"Left"}});
    WriteData();
    auto g = Make(FixtureRoute(), Mode(3));
    ASSERT_EQ(g->Store().Count(), 6);
    const AdviceRecord left = StoredAt(*g, 0);
    EXPECT_EQ(left.phraseKey, L"[turn_left]");  // the static text replaced the cut key "TurnLeft"
    EXPECT_EQ(left.manoeuvre.manoeuvreCode, 2);
    EXPECT_EQ(left.text.decision.str(), L"T_Street");
    // The ignored first item's length and time count for the leg.
    EXPECT_EQ(left.manoeuvre.legDistance, 700);
    EXPECT_EQ(left.manoeuvre.legTime, 70.0f);
    EXPECT_EQ(left.manoeuvre.elementId, 2);
    EXPECT_EQ(left.manoeuvre.nextElementId, 3);
    EXPECT_EQ(left.text.itemIndex, 1u);
    const AdviceRecord ring = StoredAt(*g, 1);
    EXPECT_EQ(ring.text.exitNumber, 3);
    EXPECT_EQ(ring.manoeuvre.manoeuvreCode, 223);
    EXPECT_EQ(ring.manoeuvre.legDistance, 720);
    EXPECT_EQ(ring.text.stretchTime, 72);
    const AdviceRecord last = StoredAt(*g, 5);
    EXPECT_EQ(last.text.decision.str(), L"Destination");
    EXPECT_EQ(last.manoeuvre.distanceToGo, 1100);
    EXPECT_EQ(last.manoeuvre.nextElementId, -1);
}

TEST_F(RouteWalkTest, WalkWithOneStoredAdviceEndsAfterTheNextAdvice) {
    // A straight-on junction has no row: its empty key counts towards the limit.
    Module("Geometric_Setting_3", {"Absolute_Direction_Of_TS_Is_StraightAhead"}, {{L"False", L"KeepStraight"}});
    WriteRules({{L"Crossings", L"2"}});
    WriteData();
    auto g = Make(FixtureRoute(), Mode(0));
    EXPECT_EQ(Keys(*g), (std::vector<std::wstring>{L"TurnLeft"}));
    (void)g->GetRouteAdvices();
    EXPECT_EQ(Keys(*g), (std::vector<std::wstring>{L"TurnLeft", L"Roundabout"}));
    (void)g->GetRouteAdvices();
    EXPECT_EQ(Keys(*g), (std::vector<std::wstring>{L"TurnLeft", L"Roundabout", L"LeaveHighway", L"KeepStraight"}));
}

TEST_F(RouteWalkTest, AdvicesInsideJunctionComplexesMoveToTheirShortExit) {
    const uint32_t complex = RouteItemBits::PluralJunction | RouteItemBits::PartOfIntersection;
    const struct {
        int32_t complexLength;
        int32_t exitLength;
        int32_t element;
        int32_t next;
    } cases[] = {
        {40, 5, 3, 4},   // long complex item, short exit: the exit item
        {40, 20, 2, 3},  // no short item: the complex item and the one after it
        {30, 5, 2, 3},   // not longer than 30 m: stays
    };
    WriteRules();
    WriteData();
    for (const auto& c : cases) {
        MapFixture map;
        map_ = map;
        RoutePen pen(map_);
        pen.Item(1, 0, 300).Item(2, 0, c.complexLength, complex).Item(3, 90, c.exitLength, 0, 1050, {-90});
        if (c.exitLength < 10) pen.Item(4, 0, 300);
        pen.Item(5, 0, 300).Item(6, 0, 300);
        auto g = Make(pen.Build(), Mode(3));
        ASSERT_GE(g->Store().Count(), 2);
        const AdviceRecord r = StoredAt(*g, 0);
        EXPECT_EQ(r.text.decision.str(), L"T_Street");
        EXPECT_EQ(r.manoeuvre.elementId, c.element) << c.complexLength << " " << c.exitLength;
        EXPECT_EQ(r.manoeuvre.nextElementId, c.next) << c.complexLength << " " << c.exitLength;
    }
}

}  // namespace
