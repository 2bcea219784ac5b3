/*
 * Checks the text that CSearchInputFormatter finds for a level, through a small subclass that
 * hands out the result as a UTF-8 string. The level is looked up in the chain of the result passed
 * in or, without one, in the chain of the current selection, where a country context takes
 * precedence for the country. A level that the chain does not have, or that lacks its text, gives
 * an empty string.
 */
#include "app/formatters/input/CSearchInputFormatter.h"

#include <gtest/gtest.h>

#include "app/formatters/input/ResultKinds.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "tests/app/formatters/input/InputTestKit.h"

namespace {

using namespace input_kind;

class FieldTextFormatter final : public CSearchInputFormatter {
public:
    FieldTextFormatter() : CSearchInputFormatter(true, true) {}
    // These tests call only Text, so no record is ever filled.
    bool GetData(FormatterRecord&) override { return false; }
    // The default null result makes GetFieldText read the current selection. The text is copied
    // into the returned string before the local CGUIString goes out of scope.
    std::string Text(int kind, const GeoResultPtr& result = nullptr) {
        CGUIString text;
        return GetFieldText(text, kind, result).GetUtf8();
    }
};

class SearchInputFieldTextTest : public inputtest::InputTest {
protected:
    // Germany "D" / Bavaria "BY" / Munich 80331 / Schwabing / Main Street / 12 / entry Rear.
    void SetUp() override {
        InputTest::SetUp();
        // Chain returns its lowest level, the house number entry; the levels above are reached
        // through it, so this one result serves for all kinds.
        entry = searchtest::Chain({{kCountry, L"Germany"},
                                   {kFederalState, L"Bavaria"},
                                   {kCity, L"Munich", L"80331"},
                                   {kPlace, L"Schwabing"},
                                   {kStreet, L"Main Street"},
                                   {kHouseNumber, L"12"},
                                   {kHouseNumberEntry, L"Rear"}});
        GeoResult::FindAncestor(entry, kCountry)->GetAttributes()->SetText(ResultAttributes::kVehicleCode, L"D");
        GeoResult::FindAncestor(entry, kFederalState)
            ->GetAttributes()
            ->SetText(ResultAttributes::kLocalStateName, L"BY");
    }
    GeoResultPtr entry;
    FieldTextFormatter formatter;
};

TEST_F(SearchInputFieldTextTest, EachKindGivesItsLevelsText) {
    // Country and state give their short codes, not their names. The house number entry gives the
    // number alone, "12", as long as names are switched off.
    const struct {
        int kind;
        const char* text;
    } cases[] = {
        {kCountry, "D"},        {kFederalState, "BY"}, {kCity, "Munich"},      {kPlace, "Schwabing"},
        {kStreet, "Main Street"}, {kHouseNumber, "12"}, {kHouseNumberEntry, "12"},
        // Levels the chain does not have.
        {kCrossing, ""},          {kPoi, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(formatter.Text(c.kind, entry), c.text);
    }
    // With names switched on the entry's own name follows the number, which gives "12 Rear".
    searches.houseNumberWithName = true;
    EXPECT_EQ(formatter.Text(kHouseNumberEntry, entry), "12 Rear");
}

TEST_F(SearchInputFieldTextTest, TheSelectionIsTheDefaultAndTheCountryContextNamesItsCountry) {
    // With neither a selection nor a context there is no chain to read, and the text is empty
    // instead of the call failing.
    EXPECT_EQ(formatter.Text(kStreet), "");
    EXPECT_EQ(formatter.Text(kCountry), "");
    Select(entry);
    EXPECT_EQ(formatter.Text(kStreet), "Main Street");
    GeoResultPtr austria = searchtest::Chain({{kCountry, L"Austria"}});
    austria->GetAttributes()->SetText(ResultAttributes::kVehicleCode, L"A");
    // The context wins over the selection for the country: the selected chain lies in Germany, yet
    // the text becomes "A".
    services.countryContext = austria;
    EXPECT_EQ(formatter.Text(kCountry), "A");
    // A result handed over is read for itself.
    EXPECT_EQ(formatter.Text(kCountry, entry), "D");
    // A context without state: the state comes from the selection's chain, by name.
    EXPECT_EQ(formatter.Text(kFederalState), "Bavaria");
}

TEST_F(SearchInputFieldTextTest, LevelsWithoutTheirTextAreEmpty) {
    // The country has a name but no vehicle code, and the name does not step in for it. The place
    // level exists but has no name.
    const GeoResultPtr bare = searchtest::Chain({{kCountry, L"Nowhere"}, {kPlace}});
    EXPECT_EQ(formatter.Text(kCountry, bare), "");
    EXPECT_EQ(formatter.Text(kPlace, bare), "");
    EXPECT_EQ(formatter.Text(kCity, bare), "");
    EXPECT_EQ(formatter.Text(kHouseNumberEntry, bare), "");
}

}  // namespace
