/*
 * Tests the rows that the POI, category and address formatters make for search results. Results
 * are built as chains from the country down and registered with the result proxy; their id is
 * pushed to a formatter, and GetData fills the two lines and the icon. The second line depends on
 * the distance, the place, the postal code and the country ID, so most of the cases are tables
 * that vary these. Icons come from the fixture's fake image registry, which a test has to fill
 * with KnowIcon before it asks for a row.
 */
#include "app/formatters/search/SearchResultRowFormatters.h"

#include <gtest/gtest.h>

#include <string>

#include "app/formatters/text/UnitSettings.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "search/results/GeoResultProxy.h"
#include "tests/app/formatters/search/SearchTestKit.h"

namespace {

using searchtest::Chain;
using searchtest::SetNumber;

class SearchResultRowsTest : public searchtest::SearchTest {
protected:
    // One row for a pushed id, fresh every time.
    static SearchListRow RowOf(CListEntryFormatter& formatter, int32_t id, bool& answered, bool flag = false) {
        EXPECT_TRUE(formatter.PushRequest(flag, id));
        SearchListRow row;
        // The answer goes out by reference so that the caller gets the row as well, even when
        // GetData fails.
        answered = formatter.GetData(row);
        return row;
    }
    // Country (with the ID unless 0), place with code, category, POI.
    static GeoResultPtr Poi(int32_t countryId, const wchar_t* place, const wchar_t* code) {
        GeoResultPtr poi = Chain({{0, L"Germany"}, {6, place, code}, {13, L"Fuel"}, {15, L"Aral"}});
        // With 0 the attribute is left unset, which is not the same as a stored ID of 0.
        if (countryId != 0) SetNumber(GeoResult::FindAncestor(poi, 0), ResultAttributes::kCountryCode, countryId);
        // The name includes its extension, so a lookup with the suffix "_B" has to arrive at
        // "fuel_B.png".
        GeoResult::FindAncestor(poi, 13)->GetAttributes()->SetText(ResultAttributes::kBitmapName, L"fuel.png");
        return poi;
    }
};

TEST_F(SearchResultRowsTest, PoiRowsShowDistanceOrPlaceLineOrCountry) {
    KnowIcon(L"fuel", L"", 901);
    // The cases follow the order of choice. A distance wins although place and code are set too.
    // Without one, country 49 puts the code after the place, while 50 or a missing ID puts it
    // before. The country name is used only when both place and code are missing. The distance is
    // cut, not rounded: 2345 m is about 1.457 miles and shows as "1.4mi".
    const struct {
        const char* label;
        GeoResultPtr poi;
        int32_t distance;  // -1: none
        UnitSettings units;
        const char* second;
    } cases[] = {
        {"metric distance", Poi(49, L"B-Town", L"603"), 2345, {}, "2.3km"},
        {"US imperial distance", Poi(49, L"B-Town", L"603"), 2345, {true, UnitSettings::kUsEnglish}, "1.4mi"},
        {"code after place", Poi(49, L"B-Town", L"603"), -1, {}, "B-Town 603"},
        {"code before place", Poi(50, L"B-Town", L"603"), -1, {}, "603 B-Town"},
        {"no country ID", Poi(0, L"B-Town", L"603"), -1, {}, "603 B-Town"},
        {"code alone", Poi(49, nullptr, L"603"), -1, {}, "603"},
        {"place alone", Poi(50, L"B-Town", nullptr), -1, {}, "B-Town"},
        {"country name", Poi(49, nullptr, nullptr), -1, {}, "Germany"},
    };
    CPoiResultFormatter formatter;
    for (const auto& c : cases) {
        // Only a negative value means no distance; 0 would be stored as a real one.
        if (c.distance >= 0) SetNumber(c.poi, ResultAttributes::kDistance, c.distance);
        // Set before the row is made, since one formatter serves all cases and the units change
        // between them.
        OverrideUnitSettingsForTesting(c.units);
        bool answered = false;
        const SearchListRow row = RowOf(formatter, Register(c.poi), answered);
        EXPECT_TRUE(answered) << c.label;
        EXPECT_STREQ(row.firstLine.GetUtf8(), "Aral") << c.label;
        EXPECT_STREQ(row.secondLine.GetUtf8(), c.second) << c.label;
        EXPECT_EQ(row.iconId, 901u) << c.label;
    }
}

TEST_F(SearchResultRowsTest, LinesAreTheWideConversionsOfTheTexts) {
    CPoiResultFormatter formatter;
    // Accented, Japanese, plain and empty names must all come out as CGUIString converts them from
    // wide text.
    for (const wchar_t* name : {L"Caf\u00e9 M\u00fcller", L"\u65e5\u672c", L"Plain", L""}) {
        GeoResultPtr poi = Poi(50, L"Gen\u00e8ve", L"1201");
        poi->SetName(name);
        bool answered = false;
        const SearchListRow row = RowOf(formatter, Register(poi), answered);
        ASSERT_TRUE(answered);
        EXPECT_EQ(row.firstLine, CGUIString(name));
        EXPECT_EQ(row.secondLine, CGUIString(L"1201 Gen\u00e8ve"));
    }
}

TEST_F(SearchResultRowsTest, TheSearchFurtherRowAndTheEndMarkerNeedNoLookup) {
    CPoiResultFormatter formatter;
    bool answered = false;
    // This id was never registered. Its two texts come from the localisation table that the
    // fixture's SetUp installs.
    SearchListRow row = RowOf(formatter, CPoiResultFormatter::kSearchFurtherId, answered);
    EXPECT_TRUE(answered);
    EXPECT_STREQ(row.firstLine.GetUtf8(), kSearchFurther);
    EXPECT_STREQ(row.secondLine.GetUtf8(), kSearchFurtherHint);
    EXPECT_EQ(row.iconId, 0u);

    // The end marker carries the flag that was pushed with it, here true, and leaves the first
    // line empty.
    row = RowOf(formatter, 0, answered, true);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(row.flag);
    EXPECT_STREQ(row.firstLine.GetUtf8(), "");
    // Nothing queued: false, and the row stays reset.
    EXPECT_FALSE(formatter.GetData(row));
}

TEST_F(SearchResultRowsTest, AGoneResultOrAMissingLevelEndsTheFill) {
    // This id was valid once; removing the result makes the later lookup fail.
    const int32_t gone = Register(Poi(49, L"B-Town", L"603"));
    GeoResultProxy::GetInstance()->RemoveResult(static_cast<uint32_t>(gone));
    const int32_t street = Register(Chain({{0, L"Germany"}, {6, L"B-Town"}, {9, L"Main Street"}}));
    // A result that can be found but whose kind, -1, is of no use to any of the three formatters.
    const int32_t unusable = Register(GeoResultPtr(new GeoResult(-1)));
    CPoiResultFormatter poiRows;
    CPoiCategoryFormatter categoryRows;
    CAddressResultFormatter addressRows;
    bool answered = true;
    // The casts give the three pointers one type; without them the element type of the braced list
    // could not be deduced.
    for (CListEntryFormatter* formatter : {static_cast<CListEntryFormatter*>(&poiRows),
                                           static_cast<CListEntryFormatter*>(&categoryRows),
                                           static_cast<CListEntryFormatter*>(&addressRows)}) {
        RowOf(*formatter, gone, answered);
        EXPECT_FALSE(answered);
        RowOf(*formatter, unusable, answered);
        EXPECT_FALSE(answered);
    }
    // A street has no POI and no category; the address row shows it.
    RowOf(poiRows, street, answered);
    EXPECT_FALSE(answered);
    RowOf(categoryRows, street, answered);
    EXPECT_FALSE(answered);
    // No postal code is set in this chain, so the place name stands alone on the second line.
    const SearchListRow row = RowOf(addressRows, street, answered);
    EXPECT_TRUE(answered);
    EXPECT_STREQ(row.firstLine.GetUtf8(), "Main Street");
    EXPECT_STREQ(row.secondLine.GetUtf8(), "B-Town");
}

TEST_F(SearchResultRowsTest, AddressRowsPlaceTheCodeByCountry) {
    // In country 48 the code "SW1A 2" replaces the place, while "EC1A 1" is followed by it. A code
    // on the street itself goes before the place's code and also stands alone. The last case
    // repeats "SW1A 2" under country 44, where London stays, so the special treatment depends on
    // the country as well as on the code.
    const struct {
        const char* label;
        int32_t country;
        const wchar_t* placeCode;
        const wchar_t* streetCode;
        const char* second;
    } cases[] = {
        {"kind-6 code SW1A 2 in 48", 48, L"SW1A 2", nullptr, "SW1A 2"},
        {"other code in 48", 48, L"EC1A 1", nullptr, "EC1A 1 London"},
        {"street's own code first in 48", 48, L"SW1A 2", L"SW1A 2AA", "SW1A 2AA"},
        {"code after place in 49", 49, L"EC1A 1", nullptr, "London EC1A 1"},
        {"no code anywhere", 48, nullptr, nullptr, "London"},
        {"another country", 44, L"SW1A 2", nullptr, "SW1A 2 London"},
    };
    CAddressResultFormatter formatter;
    for (const auto& c : cases) {
        // A null code becomes an empty text in Chain, so nullptr in the table means that the level
        // has no code.
        GeoResultPtr street = Chain({{0, L"UK"}, {6, L"London", c.placeCode}, {9, L"Downing Street", c.streetCode}});
        SetNumber(GeoResult::FindAncestor(street, 0), ResultAttributes::kCountryCode, c.country);
        bool answered = false;
        const SearchListRow row = RowOf(formatter, Register(street), answered);
        EXPECT_TRUE(answered) << c.label;
        EXPECT_STREQ(row.firstLine.GetUtf8(), "Downing Street") << c.label;
        EXPECT_STREQ(row.secondLine.GetUtf8(), c.second) << c.label;
        // The chain has no category level, so there is no icon to show.
        EXPECT_EQ(row.iconId, 0u) << c.label;
    }
}

TEST_F(SearchResultRowsTest, PoiLevelsShowTheirCategoryIcon) {
    KnowIcon(L"fuel", L"", 901);
    // Both variants are known under different ids, so the id in a row tells which one the
    // formatter asked for: 902 for the address row, 901 for the category row.
    KnowIcon(L"fuel", L"_B", 902);
    const GeoResultPtr poi = Poi(49, L"B-Town", L"603");
    bool answered = false;
    CAddressResultFormatter addressRows;
    // The address formatter also accepts a POI. It shows the POI's name and, as the country is 49,
    // the code after the place.
    SearchListRow row = RowOf(addressRows, Register(poi), answered);
    EXPECT_TRUE(answered);
    EXPECT_STREQ(row.firstLine.GetUtf8(), "Aral");
    EXPECT_STREQ(row.secondLine.GetUtf8(), "B-Town 603");
    EXPECT_EQ(row.iconId, 902u);

    CPoiCategoryFormatter categoryRows;
    // The same POI is registered again under the category formatter, which names the category
    // above it instead of the POI.
    row = RowOf(categoryRows, Register(poi), answered);
    EXPECT_TRUE(answered);
    EXPECT_STREQ(row.firstLine.GetUtf8(), "Fuel");
    EXPECT_EQ(row.iconId, 901u);
}

}  // namespace
