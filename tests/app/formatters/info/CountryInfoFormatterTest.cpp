/*
 * Places the current position in a country and checks what the formatter fills in: limits,
 * equipment icons, country class and two texts. The texts are looked up by numbers derived from
 * the country id. Fields are preloaded in places to tell a value that was left alone from one that
 * was emptied.
 */
#include "app/formatters/info/CCountryInfoFormatter.h"

#include <gtest/gtest.h>

#include "tests/app/formatters/info/InfoFixture.h"

namespace {

using CountryInfoTest = infotest::InfoFormatterTest;

// The text numbers are the country id plus a fixed base: 384 + 49 = 433 and 456 + 49 = 505. The
// icon order is part of the check.
TEST_F(CountryInfoTest, CountryFortyNineHasItsLimitsPicturesAndTexts) {
    PositionIn(Chain({{GeoResult::kCountry, L"Germany"}, {GeoResult::kStreetElement, L"Berlin"}}, 49));
    CCountryInfoFormatter formatter;
    CountryInfoData data;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.countryId, 49);
    EXPECT_EQ(data.countryClass, 2);
    EXPECT_STREQ(data.countryName.GetUtf8(), "Germany");
    EXPECT_STREQ(data.cityLimit.GetUtf8(), "50");
    EXPECT_STREQ(data.openRoadLimit.GetUtf8(), "100");
    EXPECT_STREQ(data.highwayLimit.GetUtf8(), "130");
    EXPECT_STREQ(data.alcoholLimit.GetUtf8(), "0.5");
    EXPECT_EQ(Items(data.equipmentIcons), (std::vector<uint32_t>{513, 518, 514}));
    EXPECT_STREQ(data.countryText1.GetUtf8(), "T433");
    EXPECT_STREQ(data.countryText2.GetUtf8(), "T505");
}

// An id outside the table empties both texts, whereas country 83 leaves them as they were. For
// -500 the sums are negative, 384 - 500 = -116, and the result is the same as for 591.
TEST_F(CountryInfoTest, ClassesTextsAndMissingKeysByCountry) {
    const struct {
        int id;
        int countryClass;
        const char* text1;
        const char* text2;
        std::vector<uint32_t> icons;
    } cases[] = {
        {10, 2, "T394", "T466", {513, 518, 516}},
        // Text 495 is "_"; no alcohol limit, so no 513.
        {39, 1, "T423", "", {518, 516}},
        // No texts of its own: the caller's stay.
        {83, 1, "keep", "keep", {}},
        // Beyond the language table (456 + 591 = 1047): nothing is asked of it.
        {591, 1, "", "", {}},
        {-500, 1, "", "", {}},
    };
    CCountryInfoFormatter formatter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        PositionIn(Country(c.id));
        CountryInfoData data;
        data.countryText1 = data.countryText2 = CGUIString("keep");
        data.cityLimit = CGUIString("keep");
        ASSERT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.countryClass, c.countryClass);
        EXPECT_STREQ(data.countryText1.GetUtf8(), c.text1);
        EXPECT_STREQ(data.countryText2.GetUtf8(), c.text2);
        EXPECT_EQ(Items(data.equipmentIcons), c.icons);
        // Only 39 has a city limit; a missing key leaves the field.
        EXPECT_STREQ(data.cityLimit.GetUtf8(), c.id == 39 ? "50" : "keep");
    }
}

TEST_F(CountryInfoTest, NoTargetOrNoCountryIdGivesFalse) {
    CCountryInfoFormatter formatter;
    CountryInfoData data;
    EXPECT_FALSE(formatter.GetData(data));  // no position
    PositionIn(GeoResultPtr());
    EXPECT_FALSE(formatter.GetData(data));
    PositionIn(Chain({{GeoResult::kCountry, L"Nameless"}, {GeoResult::kStreetElement, L"Town"}}));
    EXPECT_FALSE(formatter.GetData(data));
    // A false result does not mean untouched data: the country name was written before the missing
    // id ended the call.
    EXPECT_STREQ(data.countryName.GetUtf8(), "Nameless");
    // Without a language nothing throws: the texts stay empty.
    Localisation().FreeTexts();
    PositionIn(Country(49));
    data.countryText1 = CGUIString("keep");
    EXPECT_TRUE(formatter.GetData(data));
    // Unlike country 83, a missing language overwrites the caller's text with an empty one, and
    // the call still succeeds.
    EXPECT_TRUE(data.countryText1.IsEmpty());
}

}  // namespace
