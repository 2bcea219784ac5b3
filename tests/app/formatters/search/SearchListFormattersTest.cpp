/*
 * Checks the two text lines that five list formatters make for city, country, street, place entry
 * and subcategory results. A test builds a small result tree, and RowOf adds it to the shared
 * result proxy, pushes the new id to the formatter and reads the row back. What a row shows
 * depends on the kinds and texts in the tree, and for some formatters also on the facade's feature
 * bytes or the core's map kind. ExpectRow compares the outcome.
 */
#include "app/formatters/search/SearchListFormatters.h"

#include <gtest/gtest.h>

#include <memory>

#include "search/results/GeoResultProxy.h"
#include "tests/support/formatters/SearchRequestKit.h"
#include "tests/support/formatters/SearchResultTree.h"

namespace {

using testsupport::MakeCountry;
using testsupport::MakeResult;
using testsupport::MakeState;

// Holds its own copies of the texts, so it can outlive the SearchListRow they were read from.
struct Row {
    bool shown;
    std::string first;
    std::string second;
};

class SearchListFormattersTest : public testsupport::SearchRequestTest {
protected:
    void SetUp() override {
        SearchRequestTest::SetUp();
        // Each test fills a list of its own. If none can be made, the fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_TRUE(GeoResultProxy::GetInstance()->CreateList(listId_));
    }

    // The row the formatter makes of the result, queued under a new proxy id.
    static Row RowOf(CListEntryFormatter& formatter, const GeoResultPtr& result) {
        uint32_t id = 0;
        // The check matters because 0 is the end marker, which is shown: an id left at 0 would
        // otherwise look like a successful row.
        EXPECT_TRUE(GeoResultProxy::GetInstance()->AddResult(listId_, result, id));
        return RowOfId(formatter, static_cast<int32_t>(id));
    }
    static Row RowOfId(CListEntryFormatter& formatter, int32_t id) {
        EXPECT_TRUE(formatter.PushRequest(true, id));
        SearchListRow row;
        const bool shown = formatter.GetData(row);
        return Row{shown, row.firstLine.GetUtf8(), row.secondLine.GetUtf8()};
    }

    // Static because the static RowOf uses it; SetUp overwrites it for each test.
    static inline uint32_t listId_ = 0;
};

void ExpectRow(const Row& row, bool shown, const std::string& first = "", const std::string& second = "") {
    EXPECT_EQ(row.shown, shown);
    // A row that is not shown has no texts worth comparing, so callers leave the texts out.
    if (!shown) return;
    EXPECT_EQ(row.first, first);
    EXPECT_EQ(row.second, second);
}

TEST_F(SearchListFormattersTest, CityRowsNameThePlaceOrThePostalCodeFirst) {
    const GeoResultPtr state = MakeState(MakeCountry(49, L"Germany"), 1, L"Bavaria");
    const GeoResultPtr city = MakeResult(6, L"Munich", state, L"80331");
    const GeoResultPtr code = MakeResult(5, L"Munich", state, L"80333");
    const GeoResultPtr area = MakeResult(12, L"Centre", state, L"80335");
    // The first feature byte adds the state to the second line: "80331" with 0 becomes "80331
    // Bavaria" with 1.
    for (const uint8_t byte2 : {0, 1}) {
        SCOPED_TRACE(byte2);
        facade->SetFeatureBytes(byte2, 0);
        CCityListFormatter formatter;
        const std::string withState = byte2 != 0 ? " Bavaria" : "";
        // The row comes from the city above the leaf. Kind 6 puts the name first, whereas kinds 5
        // and 12 below put the postal code first.
        ExpectRow(RowOf(formatter, MakeResult(10, L"Leaf", city)), true, "Munich", "80331" + withState);
        ExpectRow(RowOf(formatter, code), true, "80333", "Munich" + withState);
        ExpectRow(RowOf(formatter, area), true, "80335", "Centre" + withState);
        ExpectRow(RowOf(formatter, state), false);
    }
}

TEST_F(SearchListFormattersTest, CountryRowsShowTheStateAbbreviationOnMapKindOne) {
    const GeoResultPtr germany = MakeCountry(49, L"Germany");
    // The abbreviation is given in lower case and expected in upper case, as "(ABC)".
    const GeoResultPtr state = MakeState(germany, 1, L"Bavaria", L"abc");
    const GeoResultPtr plain = MakeState(germany, 2, L"Hesse");
    CCountryListFormatter formatter;
    app.core->mapKind = 1;
    ExpectRow(RowOf(formatter, state), true, "Bavaria (ABC)", "Germany");
    ExpectRow(RowOf(formatter, plain), true, "Hesse", "Germany");
    // The same formatter is used on, so the map kind has to be read when a row is made and not
    // when the formatter is constructed.
    app.core->mapKind = 0;
    ExpectRow(RowOf(formatter, state), true, "Bavaria", "Germany");
    ExpectRow(RowOf(formatter, germany), true, "Germany", "");
    ExpectRow(RowOf(formatter, MakeResult(2, L"Stateless")), false);
}

TEST_F(SearchListFormattersTest, StreetRowsTellThePlaceBehindItsPostalCode) {
    CStreetListFormatter formatter;
    const GeoResultPtr ulm = MakeResult(7, L"Ulm", nullptr, L"89073");
    ExpectRow(RowOf(formatter, MakeResult(9, L"High St", ulm)), true, "High St", "89073 Ulm");
    // Without a postal code the separating space stays, hence the leading blank in the expected
    // text.
    ExpectRow(RowOf(formatter, MakeResult(9, L"High St", MakeResult(6, L"Blaustein"))), true, "High St",
              " Blaustein");
    // A street without a place is still shown, with an empty second line.
    ExpectRow(RowOf(formatter, MakeResult(9, L"High St")), true, "High St", "");
    ExpectRow(RowOf(formatter, MakeResult(10, L"Not a street", ulm)), false);
}

TEST_F(SearchListFormattersTest, PlaceEntryRowsJoinTheEntryNames) {
    const GeoResultPtr ulm = MakeResult(7, L"Ulm", nullptr, L"89073");
    const GeoResultPtr part = MakeResult(17, L"Part", ulm);
    CPlaceEntryListFormatter formatter;
    // With the feature byte off, a kind 17 result is shown as a row with two empty lines.
    ExpectRow(RowOf(formatter, part), true, "", "");
    // The space after the first name stays even when no second name follows.
    ExpectRow(RowOf(formatter, MakeResult(16, L"Entry", ulm)), true, "Entry ", "");
    // Now the second feature byte is set. The same part gets its name and the place line, from the
    // formatter already in use.
    facade->SetFeatureBytes(0, 1);
    ExpectRow(RowOf(formatter, part), true, "Part", "89073 Ulm");
    ExpectRow(RowOf(formatter, ulm), false);
}

TEST_F(SearchListFormattersTest, SubcategoryRowsNameTheSubcategory) {
    CPoiSubCategoryFormatter formatter;
    ExpectRow(RowOf(formatter, MakeResult(14, L"Bakeries", MakeResult(13, L"Food"))), true, "Bakeries", "");
    ExpectRow(RowOf(formatter, MakeResult(13, L"Food")), false);
}

TEST_F(SearchListFormattersTest, UnknownUnusableAndEndRows) {
    std::vector<std::unique_ptr<CListEntryFormatter>> formatters;
    formatters.push_back(std::make_unique<CCityListFormatter>());
    formatters.push_back(std::make_unique<CCountryListFormatter>());
    formatters.push_back(std::make_unique<CStreetListFormatter>());
    formatters.push_back(std::make_unique<CPlaceEntryListFormatter>());
    formatters.push_back(std::make_unique<CPoiSubCategoryFormatter>());
    for (auto& formatter : formatters) {
        EXPECT_FALSE(RowOfId(*formatter, -1).shown);
        // An id that the proxy has not given out, as opposed to the negative one before it.
        EXPECT_FALSE(RowOfId(*formatter, 12345).shown);
        EXPECT_FALSE(RowOf(*formatter, MakeResult(-1, L"Unusable")).shown);
        EXPECT_TRUE(RowOfId(*formatter, 0).shown) << "the end marker";
        SearchListRow row;
        // Each request pushed above was used up by its own GetData, so nothing is left to answer.
        EXPECT_FALSE(formatter->GetData(row)) << "an empty queue";
    }
}

}  // namespace
