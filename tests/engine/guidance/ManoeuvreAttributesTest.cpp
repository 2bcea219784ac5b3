/*
 * Asks the analyser for attributes of a route item by name and compares the texts it gives. A test
 * builds a route, binds it to the analyser and reads through Attribute(), which turns an item
 * index into an iterator of route_. Some attributes depend on the analyser's junction state, so
 * those tests run Analyse() first or write to Junction() by hand after Bind().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "tests/engine/guidance/AnalyserFixture.h"

namespace analysertest {
namespace {

using testsupport::RouteFixture;
using testsupport::RouteFixtureItem;
constexpr uint32_t kRoundAbout = RouteItemBits::RoundAbout;

class ManoeuvreAttributesTest : public AnalyserTest {
protected:
    std::wstring Attribute(int index, const std::wstring& name) const {
        return analyser_.GetAttribute(route_.Iterator(index), name);
    }
    // Arrives, drives round three roundabout items (with one other road each, of the given
    // map types) and leaves.
    void Roundabout(uint16_t type1, uint16_t type2, uint16_t type3) {
        const uint16_t types[] = {type1, type2, type3};
        RouteFixture route;
        route.Add(Arrive(1));
        // The ring comes in at the entry; each later junction has a street (the last one
        // is where the route leaves and the ring goes on).
        for (int32_t i = 0; i < 3; ++i) map_.Add(20 + i, types[i]);
        // Item indices from here: 0 arrives, 1 to 3 lie on the ring and 4 is the road out. The
        // entry item has no branch, so it adds no street to the count.
        route.Add(Leave(2, 90.0, kRoundAbout));
        for (int32_t i = 0; i < 2; ++i) route.Add(Leave(3 + i, 90.0, kRoundAbout, {Branch(20 + i, 45.0)}));
        // The third street hangs on the first item after the ring, so the count for item 3 has to
        // look one item ahead: three streets of type 1040 give 3 there.
        route.Add(Leave(5, 90.0, 0, {Branch(22, 45.0)}));
        Bind(route);
    }
};

TEST_F(ManoeuvreAttributesTest, LengthDurationAndStreetType) {
    RouteFixtureItem empty = Arrive(1, RouteItemBits::City);
    empty.length = 0;
    empty.time = 125;
    Bind(RouteFixture({empty, Leave(2, 0.0)}));
    // The attribute is this letter plus one for the item: t with the City bit, as on item 0, and c
    // without it.
    analyser_.Junction().values.streetType = L"B";
    EXPECT_EQ(Attribute(0, L"Length"), L"0");
    EXPECT_EQ(Attribute(0, L"Duration"), L"125");
    EXPECT_EQ(Attribute(1, L"Length"), L"1000");
    EXPECT_EQ(Attribute(0, L"StreetType"), L"Bt");
    EXPECT_EQ(Attribute(1, L"StreetType"), L"Bc");
    EXPECT_EQ(Attribute(0, L"length"), L"");  // names are case-sensitive
    EXPECT_EQ(Attribute(0, L"Unknown"), L"");
    EXPECT_EQ(analyser_.GetAttribute(route_.Iterator(2), L"Length"), L"");  // off the route
    EXPECT_EQ(analyser_.GetAttribute(RouteIteratorPtr(), L"Length"), L"");
}

TEST_F(ManoeuvreAttributesTest, ExitNumbersCountTheStreetsRoundTheRoundabout) {
    struct Case {
        const char* what;
        uint16_t types[3];
        int index;
        std::wstring expected;
    };
    // Item 3 is the last on the ring, the only place where a count is expected. In the second row
    // just the 1040 street counts; 1005 and 1007 are passed over, which leaves 1.
    const Case cases[] = {
        {"third exit", {1040, 1040, 1040}, 3, L"3"},
        {"roads that are no exits", {1005, 1040, 1007}, 3, L"1"},
        {"still in the roundabout", {1040, 1040, 1040}, 2, L"-1"},
        {"not a roundabout item", {1040, 1040, 1040}, 4, L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map_ = MapFixture();
        Roundabout(c.types[0], c.types[1], c.types[2]);
        EXPECT_EQ(Attribute(c.index, L"exit_number"), c.expected);
    }
    // The copy differs from item 3 in its link id alone, so it no longer matches the route and
    // gets -1 in place of a count.
    RouteItem elsewhere = Item(3);
    elsewhere.linkId = 77;
    EXPECT_EQ(analyser_.GetExitNumber(elsewhere), -1);
}

TEST_F(ManoeuvreAttributesTest, SignpostInfoNeedsTheSettingAndARecord) {
    const RouteFixture route({Arrive(1), Leave(2, 0.0)});
    Bind(route);
    // No Analyse() runs in this test, so the next item is set by hand, and again after the second
    // Bind().
    analyser_.Junction().next = Item(1);
    analyser_.SetSignpostTexts(2, L"A5", L"Mannheim", L"7");
    EXPECT_EQ(Attribute(0, L"SignpostInfo"), L"");  // the setting is missing

    Bind(route, {{L"SignPostInfo", L"yes"}});
    analyser_.Junction().next = Item(1);
    EXPECT_EQ(Attribute(0, L"SignpostInfo"), L"");  // the table is empty
    analyser_.SetSignpostTexts(2, L"A5", L"Mannheim", L"7");
    EXPECT_EQ(Attribute(0, L"SignpostInfo"), L"A5|Mannheim|ADV_7");
}

TEST_F(ManoeuvreAttributesTest, NextDirectionOutsideAComplexIsTheDirectionWord) {
    Bind(RouteFixture({Arrive(1), Leave(2, 90.0, 0, {Forbidden()}), After(Leave(2, 90.0), 3)}));
    (void)Analyse(0);
    EXPECT_EQ(Attribute(0, L"NextDirection"), analyser_.Junction().directionWord);
    EXPECT_FALSE(analyser_.Junction().directionWord.empty());
}

TEST_F(ManoeuvreAttributesTest, NextDirectionAfterAComplexTurningBackIsRightOrLeft) {
    // A bearing of 185 is 175 degrees to the left, so the two values lie just either side of a
    // full turn back and the word must change between them.
    for (const auto& [bearing, word] : {std::pair{175.0, L"Right"}, std::pair{185.0, L"Left"}}) {
        SCOPED_TRACE(bearing);
        const RouteFixtureItem connector = Leave(2, 90.0, RouteItemBits::PluralJunction);
        Bind(RouteFixture({Arrive(1), connector, Leave(3, bearing, 0, {}, connector.shape.back())}));
        (void)Analyse(0);
        EXPECT_EQ(Attribute(0, L"NextDirection"), word);
    }
}

}  // namespace
}  // namespace analysertest
