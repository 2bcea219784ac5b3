/*
 * Checks the texts and the destination data that the analyser takes from the map: road numbers,
 * street names, their language, and the street and side of the destination. A test puts names on
 * links in map_, binds a route over those links and asks the analyser by item. The look-ahead past
 * a junction complex and GetStreetTexts() are asked after Analyse(0), while the destination
 * queries are made straight after Bind().
 */
#include <gtest/gtest.h>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "tests/engine/guidance/AnalyserFixture.h"

namespace {

using namespace analysertest;
using testsupport::RouteFixture;

class ManoeuvreStreetTextsTest : public AnalyserTest {};

TEST_F(ManoeuvreStreetTextsTest, RoadNumbersFollowTheCountryPatterns) {
    map_.Add(1, 1010).names = {L"(E 41)", L"A 8"};
    map_.Add(2, 1070, MapFixture::kUsa).names = {L"Main", L"CA-1"};
    map_.Add(3, 1030).names = {L"B 27 (Ost)"};
    const RouteFixture route = RouteFixture::OfLinks({1, 2, 3});
    // The setting picks among the names of a link: for link 1 the bracketed E number comes first,
    // but A 8 fits the pattern. Link 2 lies in another country, so the German setting has no say
    // there. Brackets inside a chosen number are removed, which turns B 27 (Ost) into B 27 Ost.
    Bind(route, {{L"Germany.RoadA", L"A"}});
    EXPECT_EQ(analyser_.GetRoadNumber(Item(0)), L"A 8");
    EXPECT_EQ(analyser_.GetRoadNumber(Item(1)), L"CA-1");
    EXPECT_EQ(analyser_.GetRoadNumber(Item(2)), L"B 27 Ost");
    Bind(route, {{L"Germany.RoadA", L""}, {L"Germany.RoadB", L""}});
    EXPECT_EQ(analyser_.GetRoadNumber(Item(0)), L"");
    EXPECT_EQ(analyser_.GetRoadNumber(Item(2)), L"");
}

TEST_F(ManoeuvreStreetTextsTest, ComplexLookAheadTakesTheStreetAfterIt) {
    const uint32_t complex = RouteItemBits::PluralJunction;
    map_.Add(1, 1050).streetNames = {L"Start"};
    map_.Add(2, 1050).streetNames = {L"Inside"};
    map_.Add(3, 1030).names = {L"B 5"};
    FakeGuidanceElement& after = map_.Add(4, 1030);
    after.names = {L"B 27"};
    after.streetNames = {L"Hauptstrasse"};
    // The fixture's copies share their items: each route is built on its own.
    const auto complexRoute = [complex](bool goesOn) {
        // Link 1 leads up to the complex, and links 2 and 3 form its inside. Link 4 is the road
        // after it and is added only if the route goes on.
        RouteFixture route = RouteFixture::OfLinks({1});
        for (int32_t id : {2, 3}) {
            testsupport::RouteFixtureItem item;
            item.linkId = id;
            item.attributes = complex;
            route.Add(item);
        }
        testsupport::RouteFixtureItem last;
        last.linkId = 4;
        if (goesOn) route.Add(last);
        return route;
    };
    const RouteFixture route = complexRoute(true);
    const RouteFixture ending = complexRoute(false);
    Bind(route);
    Analyse(0);
    // Item 1 is inside the complex. With the look-ahead its own name is skipped and the answer
    // comes from link 4, number first and then street; without it the item answers for itself.
    EXPECT_EQ(analyser_.GetItemStreetName(Item(1), true), L"B 27 Hauptstrasse");
    EXPECT_EQ(analyser_.GetItemStreetName(Item(1), false), L"Inside");
    Bind(ending);
    Analyse(0);
    // The route ends inside the complex, so there is no road after it and the last link inside,
    // number 3, gives the text.
    EXPECT_EQ(analyser_.GetItemStreetName(Item(1), true), L"B 5");
}

TEST_F(ManoeuvreStreetTextsTest, NamesInTheVoiceLanguageOnlyWhenAsked) {
    const std::vector<GuidanceLanguageName> names = {{L"Hauptstrasse", 1}, {L"Main Street", 2}};
    std::wstring name;
    int32_t code = 0;
    // The language stays 0 in both halves of the test, so the flag alone decides between the first
    // name and the one in the voice language.
    params_.language = 0;
    analyser_.SetParams(params_);
    analyser_.PickNameByLanguage(names, name, code);
    EXPECT_EQ(name, L"Hauptstrasse");
    EXPECT_EQ(code, 1);
    params_.announceFlags = ZiduvavParams::kStreetNamesInVoiceLanguage;
    analyser_.SetParams(params_);
    analyser_.PickNameByLanguage(names, name, code);
    EXPECT_EQ(name, L"Main Street");
    EXPECT_EQ(code, 2);
    // An empty list must overwrite both outputs. They still hold the second name and code 2 from
    // the call before, and -1 marks that there is no language.
    analyser_.PickNameByLanguage({}, name, code);
    EXPECT_EQ(name, L"");
    EXPECT_EQ(code, -1);
}

TEST_F(ManoeuvreStreetTextsTest, StreetTextsDropALeadingBracketedWord) {
    struct Case {
        const wchar_t* stored;
        const wchar_t* shown;
    };
    // A bracketed word is dropped only at the front and only if text follows, so a lone [x] stays.
    // Round brackets go but their content is kept. Dropping the word at the end leaves the space
    // before it, and brackets in the wrong order are left alone.
    const Case cases[] = {
        {L"[x] Main", L"Main"},
        {L"[x]", L"[x]"},
        {L"Main St (B 27)", L"Main St B 27"},
        {L"Main [x]", L"Main "},
        {L"Main) (x", L"Main) (x"},
    };
    for (const Case& c : cases) {
        MapFixture fresh;
        map_ = fresh;
        map_.Add(1, 1050);
        // The text is stored on link 2, the road taken at the junction that Analyse(0) looks at.
        map_.Add(2, 1050).languageNames = {{c.stored, 1}};
        Bind(RouteFixture::OfLinks({1, 2, 3}));
        Analyse(0);
        std::wstring name;
        std::wstring street;
        std::wstring number;
        std::wstring intersection;
        int32_t language = 0;
        analyser_.GetStreetTexts(name, street, number, language, intersection);
        EXPECT_EQ(name, c.shown) << c.stored;
        EXPECT_EQ(language, 1);
    }
}

TEST_F(ManoeuvreStreetTextsTest, NamelessItemLooksAtTheItemsAfterIt) {
    map_.Add(1, 1050);
    map_.Add(2, 1050);
    map_.Add(3, 1050).streetNames = {L"Later"};
    Bind(RouteFixture::OfLinks({1, 2, 3}));
    // Link 2 has a record but no name, so the search goes on to link 3.
    EXPECT_EQ(analyser_.GetItemStreetName(Item(1), false), L"Later");
}

TEST_F(ManoeuvreStreetTextsTest, DestinationStreetItemsFromTheEnd) {
    map_.Add(1, 1050).streetNames = {L"Other"};
    for (int32_t id : {2, 3, 4}) map_.Add(id, 1050).streetNames = {L"Main"};
    Bind(RouteFixture::OfLinks({1, 2, 3, 4}));
    EXPECT_EQ(analyser_.DestinationStreetName(), L"Main");
    // The list holds link ids from the last item backwards and stops at the first link with
    // another street name, here link 1.
    EXPECT_EQ(analyser_.DestinationStreetItems(), (std::vector<uint32_t>{4, 3, 2}));
    EXPECT_EQ(analyser_.DestinationElement(), 4u);
    // A destination street that the map does not know.
    Bind(RouteFixture::OfLinks({1, 2, 3, 4}).DestinationLink(9));
    EXPECT_EQ(analyser_.DestinationStreetName(), L"");
    EXPECT_TRUE(analyser_.DestinationStreetItems().empty());
    // No destination at all.
    Bind(RouteFixture::OfLinks({1, 2, 3, 4}).DestinationLink(-1));
    // Without a destination the element has its own marker value, so a caller can tell it from a
    // link id. The kind is still 1, the same as for a street address.
    EXPECT_EQ(analyser_.DestinationElement(), ManoeuvreAnalyser::kNoElement);
    EXPECT_EQ(analyser_.DestinationKind(), 1u);
}

TEST_F(ManoeuvreStreetTextsTest, DestinationSide) {
    struct Case {
        LocationKind kind;
        RoadSide side;
        uint32_t lastAttributes;
        uint32_t expected;
    };
    const uint32_t flag = RouteItemBits::DestinationSideFlag;
    // The result is 0 for no side, 1 for left and 2 for right. The flag on the last item swaps the
    // sides for a house address, so left becomes 2 and right becomes 1. For a place on the link it
    // changes nothing: left stays 1.
    const Case cases[] = {
        {LocationKind::HouseAddress, RoadSide::Left, flag, 2},
        {LocationKind::HouseAddress, RoadSide::Left, 0, 1},
        {LocationKind::HouseAddress, RoadSide::Right, flag, 1},
        {LocationKind::OnLink, RoadSide::Left, flag, 1},
        {LocationKind::OnLink, RoadSide::Right, 0, 2},
        {LocationKind::OnLink, RoadSide::OnRoad, 0, 0},
    };
    map_.Add(1, 1050);
    map_.Add(2, 1050);
    for (const Case& c : cases) {
        RouteFixture route = RouteFixture::OfLinks({1});
        // The flag is read from the last item of the route, so it is set there and not on link 1.
        route.Add(Leave(2, 0.0, c.lastAttributes));
        Bind(route.Destination(c.kind, c.side));
        EXPECT_EQ(analyser_.DestinationSide(), c.expected);
        EXPECT_EQ(analyser_.DestinationKind(), 2u);
    }
    Bind(RouteFixture::OfLinks({1, 2}).Destination(LocationKind::StreetAddress, RoadSide::Right));
    EXPECT_EQ(analyser_.DestinationKind(), 1u);
}

}  // namespace
