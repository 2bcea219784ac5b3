/*
 * Checks the texts for the street being driven on and the street ahead. Both formatters read from
 * one scripted StreetSources object, so a test changes its fields and calls GetData again to play
 * a new situation. The raw names are shortened at junction words, and their brackets are replaced
 * by a localised word. That word comes from the localisation singleton, whose texts the fixture
 * installs before each test and frees afterwards.
 */
#include "app/formatters/text/CStreetNameFormatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/PositionStreetInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/localisation/CGUILocalisationHandler.h"

namespace {

constexpr char kBracketWord[] = "Richtung";
constexpr char kRouteEnded[] = "Ziel erreicht";

// Hands out pointers to its own members, so the data and the street stay valid only as long as the
// position itself.
class StreetPosition final : public IGPSPosition {
public:
    int GetFixKind() const override { return kFix; }
    const GPSPositionData* GetData() override { return &data; }
    const PositionStreetInfo* GetStreetInfo() override { return &street; }

    GPSPositionData data;
    PositionStreetInfo street;
};

// The fields are read at the moment of each call. A formatter built once therefore sees whatever
// the test has set since.
class ScriptedStreetSources final : public StreetSources {
public:
    bool HasRouteEnded() override { return routeEnded; }
    bool GetCurrentRoute(std::shared_ptr<RouteResult>& out) override {
        // out is assigned even when there is no route; the return value tells the two cases apart.
        out = route;
        return route != nullptr;
    }
    std::wstring GetStreetText(const RouteResult&) override { return streetText; }
    quor::IntfPtr<IGPSPosition> GetCurrentPosition() override { return position; }

    bool routeEnded = false;
    std::shared_ptr<RouteResult> route;
    std::wstring streetText;
    quor::IntfPtr<IGPSPosition> position;
};

class StreetNameFormatterTest : public ::testing::Test {
protected:
    // The instance has to exist before the texts can go in. The table is moved, so the handler
    // owns it from then on.
    void SetUp() override {
        CGUILocalisationHandler::CreateInstance();
        auto table = std::make_unique<CGUILocalisationHandler::TextTable>();
        (*table)[CStreetNameFormatter::kBracketTextId] = std::make_unique<CGUIString>(kBracketWord);
        (*table)[CToStreetFormatter::kRouteEndedTextId] = std::make_unique<CGUIString>(kRouteEnded);
        CGUILocalisationHandler::GetInstance()->InstallTexts(std::move(table));
    }
    void TearDown() override { CGUILocalisationHandler::GetInstance()->FreeTexts(); }

    // A position on a road of the class with that number, name and area.
    void PlaceOn(int32_t roadClass, const wchar_t* number, const wchar_t* name, const wchar_t* area = L"HAMBURG") {
        quor::RefCntPtr<StreetPosition> position(new StreetPosition);
        // The street's fields take the name before the number, the reverse of the parameter order
        // above.
        position->street = {name, number, area, 0, roadClass};
        sources->position = quor::MakeIntfPtr<IGPSPosition>(position);
    }

    // Shared with the formatters under test, which get this same pointer and so see later changes.
    std::shared_ptr<ScriptedStreetSources> sources = std::make_shared<ScriptedStreetSources>();
};

TEST_F(StreetNameFormatterTest, JunctionWordsAreShortenedOnce) {
    // For each junction word only the first occurrence is replaced, but different words in one
    // text are each shortened. The match is case-sensitive and ignores word ends, so the plural
    // ANSCHLUSSSTELLEN turns into ASN.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"A7 AUTOBAHNKREUZ HAMBURG-OST", L"A7 AK HAMBURG-OST"},
        {L"ANSCHLUSSSTELLE X ANSCHLUSSSTELLE Y", L"AS X ANSCHLUSSSTELLE Y"},
        {L"ANSCHLUSSSTELLEN", L"ASN"},
        {L"AUTOBAHNDREIECK NORD AUTOBAHNKREUZ SUED", L"AD NORD AK SUED"},
        {L"autobahnkreuz", L"autobahnkreuz"},
        {L"", L""}};
    for (const auto& [in, out] : cases) {
        std::wstring text = in;
        CStreetNameFormatter::AbbreviateJunctionWords(text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST_F(StreetNameFormatterTest, BracketsTakeTheLocalisedWord) {
    // The opening bracket becomes the word and a space, and the closing one is dropped. Both must
    // be present and in that order, otherwise the text stays unchanged. An empty pair leaves just
    // the word with its trailing space.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"B 4 [12] NORD", L"B 4 Richtung 12 NORD"},
        {L"B 4 [12 NORD", L"B 4 [12 NORD"},
        {L"B 4 ]12[ NORD", L"B 4 ]12[ NORD"},
        {L"[]", L"Richtung "},
        {L"NO BRACKETS", L"NO BRACKETS"}};
    for (const auto& [in, out] : cases) {
        std::wstring text = in;
        CStreetNameFormatter::ExpandBracketText(text);
        EXPECT_EQ(text, out) << in;
    }
    // Without language texts a bracket stays as it is.
    CGUILocalisationHandler::GetInstance()->FreeTexts();
    std::wstring text = L"B 4 [12] NORD";
    CStreetNameFormatter::ExpandBracketText(text);
    EXPECT_EQ(text, L"B 4 [12] NORD");
}

TEST_F(StreetNameFormatterTest, FromStreetText) {
    struct Case {
        int32_t roadClass;
        const wchar_t* number;
        const wchar_t* name;
        const char* text;
    };
    // Classes 1015 and 1030 put the number before the name, while 5 and 1031 show the name alone.
    // Without a name each class tested falls back to number and area, as in "B4 HAMBURG". For
    // 1030, "AUTOBAHNKREUZ [3]" first becomes "AK Richtung 3" and then gets "A1" in front.
    const Case cases[] = {{1015, L"A7", L"HAMBURGER STRASSE", "A7 HAMBURGER STRASSE"},
                          {1015, L"A7", L"", "A7 HAMBURG"},
                          {5, L"", L"HAUPTSTRASSE", "HAUPTSTRASSE"},
                          {5, L"B4", L"HAUPTSTRASSE", "HAUPTSTRASSE"},
                          {5, L"B4", L"", "B4 HAMBURG"},
                          {1030, L"A1", L"AUTOBAHNKREUZ [3]", "A1 AK Richtung 3"},
                          {1031, L"A1", L"AUTOBAHNKREUZ", "AK"}};
    CFromStreetFormatter formatter(sources);
    for (const Case& c : cases) {
        PlaceOn(c.roadClass, c.number, c.name);
        StreetNameData data;
        EXPECT_TRUE(formatter.GetData(data));
        EXPECT_STREQ(data.text.GetUtf8(), c.text) << c.roadClass;
        EXPECT_EQ(data.noData, 0);
    }
}

TEST_F(StreetNameFormatterTest, FromStreetWithoutStreetOrPosition) {
    CFromStreetFormatter formatter(sources);
    // Road class -1 stands for no street. The old text is kept, but noData is still cleared
    // because a position exists.
    PlaceOn(-1, L"A7", L"HAMBURGER STRASSE");
    StreetNameData data;
    data.text = CGUIString("kept");
    data.noData = 1;
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_STREQ(data.text.GetUtf8(), "kept");
    EXPECT_EQ(data.noData, 0);

    // Without a position only noData changes. GetData still returns true, since false is its
    // answer to a record of the wrong kind.
    sources->position = nullptr;
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.noData, 1);
    EXPECT_STREQ(data.text.GetUtf8(), "kept");
}

TEST_F(StreetNameFormatterTest, ToStreetText) {
    CToStreetFormatter formatter(sources);
    StreetNameData data;
    // No route has been set yet, so the call succeeds and reports missing data through noData.
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.noData, 1);

    sources->route = std::make_shared<RouteResult>(RouteResult::kRouteAvailable);
    // The scripted street text ignores the route it is given. Both replacements apply to it, the
    // junction word and the bracket.
    sources->streetText = L"A7 AUTOBAHNDREIECK [HH]";
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.noData, 0);
    EXPECT_STREQ(data.text.GetUtf8(), "A7 AD Richtung HH");

    // After the route has ended the footer says so, route object or not.
    sources->routeEnded = true;
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.noData, 0);
    EXPECT_STREQ(data.text.GetUtf8(), kRouteEnded);
    sources->route = nullptr;
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_STREQ(data.text.GetUtf8(), kRouteEnded);
}

TEST_F(StreetNameFormatterTest, RecordsOfAnotherKindAreRefused) {
    // Shares the base type with the real record, so the formatters must check the actual type of
    // what they get.
    struct Other : FormatterRecord {};
    Other other;
    CToStreetFormatter to(sources);
    CFromStreetFormatter from(sources);
    EXPECT_FALSE(to.GetData(other));
    EXPECT_FALSE(from.GetData(other));
}

}  // namespace
