/*
 * Checks how the formatters of the search dialogs turn the selected result chain and the current
 * search into a SearchDialogData record. The input formatters need a current search, whose type
 * picks the line that takes input and, together with the federal-state switch, the heading. The
 * selection formatters work without a search, may select a country themselves, and also write
 * button state and focus. A test selects a chain, starts a search if one is needed, calls GetData
 * and reads the lines. The house number flag sits in the SearchInputState singleton, so tests that
 * depend on it set it first.
 */
#include "app/formatters/input/CAddressInputFormatter.h"
#include "app/formatters/input/CPlaceEntryInputFormatter.h"
#include "app/formatters/input/CPoiInputFormatter.h"
#include "app/formatters/input/PoiPlaceSearchFormatters.h"

#include <gtest/gtest.h>

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SearchInputState.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "tests/app/formatters/input/InputTestKit.h"

namespace {

using namespace input_kind;
using testsupport::Describe;

class InputDialogTest : public inputtest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Chain returns its last level, here the state, so the country has to be looked up through
        // the ancestors to get its code.
        bavaria = searchtest::Chain({{kCountry, L"Germany"}, {kFederalState, L"Bavaria"}});
        GeoResult::FindAncestor(bavaria, kCountry)->GetAttributes()->SetText(ResultAttributes::kVehicleCode, L"D");
        // Mixed case on purpose: the address dialogs show this name as "BY", which proves that
        // they upper-case it.
        bavaria->GetAttributes()->SetText(ResultAttributes::kLocalStateName, L"By");
    }
    // Hangs new levels under the shared state, so that the chains of a test have the same country
    // and the same codes.
    GeoResultPtr Below(std::initializer_list<searchtest::Level> levels) { return inputtest::Below(bavaria, levels); }
    GeoResultPtr bavaria;
};

TEST_F(InputDialogTest, WithoutACurrentSearchNothingIsWritten) {
    CAddressInputFormatter address;
    CPlaceEntryInputFormatter entries;
    CPoiInputFormatter poi;
    CPoiInCitySearchFormatter city;
    CPoiInCountrySearchFormatter country;
    for (CSearchInputFormatter* formatter :
         std::initializer_list<CSearchInputFormatter*>{&address, &entries, &poi, &city, &country}) {
        SearchDialogData data;
        EXPECT_FALSE(formatter->GetData(data));
        // Comparing the printed records shows that a formatter which returns false has not touched
        // a single printed field.
        EXPECT_EQ(Describe(data), Describe(SearchDialogData()));
    }
}

TEST_F(InputDialogTest, TheStreetSearchTakesInputOnLineThreeAndGreysTheHouseNumbersWithoutThem) {
    Select(Below({{kCity, L"Munich", L"80331"}, {kPlace, L"Schwabing"}, {kStreet, L"Main Street"}}));
    StartSearch(7, 4);
    SetFederalStates(true);
    for (const bool noHouseNumbers : {true, false}) {
        SCOPED_TRACE(noHouseNumbers);
        SearchInputState::Instance().SetNoHouseNumbers(noHouseNumbers);
        CAddressInputFormatter formatter;
        SearchDialogData data;
        // Set before the call, so that the comparison with a fresh record also covers GetData
        // writing this flag.
        data.regionMissing = true;
        ASSERT_TRUE(formatter.GetData(data));
        SearchDialogData expected;
        // The search was started with 4 results. The test below starts its searches with 0 and
        // gets noResults true.
        expected.noResults = false;
        expected.heading = CGUIString("BY");
        auto& lines = expected.lines;
        lines[0].text = CGUIString("Schwabing");
        lines[1].text = CGUIString("Main Street");
        lines[0].greyed = lines[1].greyed = lines[3].greyed = false;
        lines[2].greyed = noHouseNumbers;
        // Lines count from zero, so the line three of the test's name is the fourth entry.
        lines[3].inputActive = true;
        lines[2].minInputLength = lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
        // The region line joins the full name and the upper-cased short one, while the heading
        // holds only the short one.
        lines[4].text = CGUIString("Bavaria - BY");
        lines[4].greyed = false;
        EXPECT_EQ(Describe(data), Describe(expected));
    }
}

TEST_F(InputDialogTest, APostalCodeSearchIsHeadedByTheCountry) {
    Select(Below({{kCity, L"Munich"}}));
    SetFederalStates(true);
    const struct {
        int type;
        const char* heading;
        int inputLine;
    } cases[] = {{2, "D", 0}, {1, "BY", 0}, {0, "BY", 4}, {3, "BY", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        StartSearch(c.type, 0);
        CAddressInputFormatter formatter;
        SearchDialogData data;
        ASSERT_TRUE(formatter.GetData(data));
        EXPECT_EQ(std::string(data.heading.GetUtf8()), c.heading);
        EXPECT_TRUE(data.lines[c.inputLine].inputActive);
        EXPECT_FALSE(data.lines[c.inputLine].greyed);
        EXPECT_TRUE(data.noResults);
    }
}

TEST_F(InputDialogTest, PlaceEntryLinesShowTheStreetAndItsPlace) {
    Select(Below({{kPlace, L"Schwabing"}, {kStreet, L"Main Street"}, {kHouseNumber, L"12"}}));
    StartSearch(4);
    SearchInputState::Instance().SetNoHouseNumbers(false);
    CPlaceEntryInputFormatter formatter;
    SearchDialogData data;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.lines[0].text, CGUIString("Main Street"));
    EXPECT_EQ(data.lines[3].text, CGUIString("Schwabing"));
    EXPECT_TRUE(data.lines[1].inputActive);
    EXPECT_FALSE(data.lines[1].greyed);
    // Not upper-cased in these dialogs, and no federal states on this map.
    EXPECT_EQ(data.heading, CGUIString("D"));
    EXPECT_EQ(data.lines[4].text, CGUIString("Germany - D"));
}

TEST_F(InputDialogTest, APoiCategoryWithoutSubcategoryFillsBothLines) {
    Select(Below({{kCity, L"Munich"}, {kPoiCategory, L"Food"}}));
    StartSearch(13);
    CPoiInputFormatter formatter;
    SearchDialogData data;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.lines[0].text, CGUIString("Food"));
    EXPECT_FALSE(data.lines[0].greyed);
    // The category is repeated where the subcategory would stand, but greyed, so the user sees
    // that nothing was chosen there.
    EXPECT_EQ(data.lines[1].text, CGUIString("Food"));
    EXPECT_TRUE(data.lines[1].greyed);
    EXPECT_TRUE(data.lines[2].inputActive);
    EXPECT_TRUE(data.lines[4].greyed);
    // No reference position and no position: the heading stays.
    EXPECT_TRUE(data.heading.IsEmpty());
}

TEST_F(InputDialogTest, TheCitySearchRepeatsTheCategoryOnAGreyedSubcategoryLine) {
    Select(Below({{kCity, L"Munich"}, {kPoiCategory, L"Food"}}));
    StartSearch(12);
    CPoiInCitySearchFormatter formatter;
    SearchDialogData data;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.lines[0].text, CGUIString("Munich"));
    EXPECT_EQ(data.lines[1].text, CGUIString("Food"));
    EXPECT_EQ(data.lines[2].text, CGUIString("Food"));
    EXPECT_TRUE(data.lines[2].greyed);
    EXPECT_TRUE(data.lines[3].inputActive);
    EXPECT_EQ(data.heading, CGUIString("D"));

    StartSearch(11);
    CPoiInCountrySearchFormatter country;
    SearchDialogData countryData;
    ASSERT_TRUE(country.GetData(countryData));
    EXPECT_EQ(countryData.lines[0].text, CGUIString("Food"));
    EXPECT_TRUE(countryData.lines[1].inputActive);
}

// Adds nothing to the fixture; it gives the tests of the selection formatters a suite of their
// own. They start no search, as these formatters do not need one.
class PoiSelectionTest : public InputDialogTest {};

TEST_F(PoiSelectionTest, ASelectedPoiFillsEveryLineOfTheCityDialog) {
    Select(Below({{kCity, L"Munich"}, {kPlace, L"Schwabing"}, {kPoiCategory, L"Food"}, {kPoiSubcategory, L"Cafes"},
                  {kPoi, L"Cafe Luitpold"}}));
    // The second argument decides whether GetData writes the focus. With true and a POI selected,
    // the focus lands on the OK button.
    CPoiInCitySelectionFormatter formatter(true, true);
    SearchDialogData data;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.lines[0].text, CGUIString("Schwabing"));
    EXPECT_EQ(data.lines[1].text, CGUIString("Food"));
    EXPECT_EQ(data.lines[2].text, CGUIString("Cafes"));
    EXPECT_EQ(data.lines[3].text, CGUIString("Cafe Luitpold"));
    EXPECT_FALSE(data.lines[3].greyed);
    EXPECT_EQ(data.buttonState, SearchDialogData::kOkUsable);
    EXPECT_EQ(data.focus, SearchDialogData::kFocusOk);
    EXPECT_FALSE(data.noResults);

    CPoiInCountrySelectionFormatter country(true, true);
    SearchDialogData countryData;
    ASSERT_TRUE(country.GetData(countryData));
    EXPECT_EQ(countryData.lines[0].text, CGUIString("Food"));
    EXPECT_EQ(countryData.lines[1].text, CGUIString("Cafe Luitpold"));
    EXPECT_EQ(countryData.focus, SearchDialogData::kFocusOk);
}

TEST_F(PoiSelectionTest, WithoutSetsFocusNoFocusIsEverWritten) {
    // From nothing selected to a selected POI, these are the stages at which a formatter with the
    // flag set could pick a different focus. The 0 expected below is the value of an untouched
    // record.
    const GeoResultPtr cases[] = {
        nullptr,
        bavaria,
        Below({{kCity, L"Munich"}}),
        Below({{kEndPlace, L"Airport"}}),
        Below({{kCity, L"Munich"}, {kPoiCategory, L"Food"}}),
        Below({{kCity, L"Munich"}, {kPoi, L"Cafe"}}),
    };
    for (const GeoResultPtr& selection : cases) {
        // Without a selection there is no kind to ask for, so the trace shows -1.
        SCOPED_TRACE(selection ? selection->GetKind() : -1);
        Select(selection);
        CPoiInCitySelectionFormatter city(true, false);
        CPoiInCountrySelectionFormatter country(true, false);
        for (CSearchInputFormatter* formatter : std::initializer_list<CSearchInputFormatter*>{&city, &country}) {
            SearchDialogData data;
            ASSERT_TRUE(formatter->GetData(data));
            EXPECT_EQ(data.focus, 0);
        }
    }
}

TEST_F(PoiSelectionTest, AMapOfOneCountryIsChosenOnTheFirstCall) {
    searches.countries = 1;
    searches.firstCountry = GeoResult::FindAncestor(bavaria, kCountry);
    CPoiInCitySelectionFormatter formatter(true, true);
    SearchDialogData data;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_FALSE(data.regionMissing);
    EXPECT_EQ(data.focus, SearchDialogData::kFocusLine0);
    EXPECT_EQ(Selected().Get(), searches.firstCountry.Get());
    searches.countries = 3;
    // The first call has left Germany selected. It is cleared so that the second call starts
    // without a country, and with three on the map none is picked.
    Select(nullptr);
    SearchDialogData several;
    ASSERT_TRUE(formatter.GetData(several));
    EXPECT_TRUE(several.regionMissing);
    EXPECT_EQ(several.focus, SearchDialogData::kFocusCountryLine);
}

TEST_F(PoiSelectionTest, TheCategoryLineComesFromTheMapWhenTheSelectionHasNone) {
    Select(Below({{kCity, L"Munich"}, {kPlace, L"Schwabing"}, {kStreet, L"Main Street"}}));
    CPoiInCitySelectionFormatter formatter(false, true);
    SearchDialogData bare;
    ASSERT_TRUE(formatter.GetData(bare));
    EXPECT_TRUE(bare.lines[1].greyed);
    EXPECT_EQ(bare.focus, SearchDialogData::kFocusLine1);
    searches.firstCategory = searchtest::Chain({{kPoiCategory, L"Fuel"}});
    SearchDialogData found;
    ASSERT_TRUE(formatter.GetData(found));
    EXPECT_EQ(found.lines[1].text, CGUIString("Fuel"));
    EXPECT_FALSE(found.lines[1].greyed);
    // The subcategory line repeats the category when no subcategory is found.
    EXPECT_EQ(found.lines[2].text, CGUIString("Fuel"));
}

}  // namespace
