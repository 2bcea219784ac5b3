/*
 * Checks which body the info popup shows for each mode and which of its fields are filled. Most
 * tests register a result with the proxy and read it back through mode 2; others set the selected
 * result, last target, position or route plan and use the mode that reads it. Records are often
 * filled with stale values first, so an expectation also proves that GetData overwrites or clears
 * them.
 */
#include "app/formatters/info/CInfoPopupBodyFormatter.h"

#include <gtest/gtest.h>

#include "tests/app/formatters/info/InfoFixture.h"

namespace {

// BodyOf registers the result under a new proxy ID and asks mode 2 for that ID, so the lookup is
// tested along with the body.
class InfoPopupBodyTest : public infotest::InfoFormatterTest {
protected:
    // The body of the proxy entry of the result.
    static bool BodyOf(const GeoResultPtr& result, InfoPopupBodyData& data) {
        return CInfoPopupBodyFormatter(static_cast<int32_t>(Register(result)), 2).GetData(data);
    }
};

TEST_F(InfoPopupBodyTest, ModeTwoNeedsARegisteredUsableResult) {
    // Registered properly, but its kind is -1: having an entry in the proxy is not enough.
    const int32_t unusable = static_cast<int32_t>(Register(Chain({{-1, L"Broken"}})));
    for (const int32_t id : {0, -1, 4711, unusable}) {
        InfoPopupBodyData data;
        // A value other than kNothing, so the check below shows that the kind is reset even when
        // GetData fails.
        data.kind = 9;
        EXPECT_FALSE(CInfoPopupBodyFormatter(id, 2).GetData(data)) << id;
        EXPECT_EQ(data.kind, InfoPopupBodyData::kNothing);
    }
    // The result is a valid one, so only the type of the record can be the reason for the refusal.
    FormatterRecord other;
    EXPECT_FALSE(CInfoPopupBodyFormatter(Register(Country(49)), 2).GetData(other));
}

TEST_F(InfoPopupBodyTest, ModeSevenTitles) {
    for (int32_t value = 0; value <= 6; ++value) {
        InfoPopupBodyData data;
        data.title = CGUIString("stale");
        EXPECT_TRUE(CInfoPopupBodyFormatter(value, 7).GetData(data)) << value;
        // The text number is 296 minus the value: 1 gives T295 and 5 gives T291. Values 0 and 6
        // lie just outside the range; they give an empty title but still succeed.
        const std::string expected = value >= 1 && value <= 5 ? "T" + std::to_string(296 - value) : "";
        EXPECT_EQ(std::string(data.title.GetUtf8()), expected) << value;
        EXPECT_EQ(data.kind, InfoPopupBodyData::kNothing);
    }
}

TEST_F(InfoPopupBodyTest, APoiShowsItsPagesOrItsContacts) {
    MuseumPages(17, {Page(0, "Hours", "9 to 5"), Page(44, "Prices", "free")});
    InfoPopupBodyData data;
    ASSERT_TRUE(BodyOf(Poi(L"Museum", L"phone=A1~section=ExtPoi~ID=17~", true), data));
    EXPECT_EQ(data.kind, InfoPopupBodyData::kExtPoiPages);
    const std::vector<ExtPoiPageRow> rows = Items(data.pages);
    ASSERT_EQ(rows.size(), 2u);
    // As the manager gives them: no name, no numbering, no icon.
    EXPECT_STREQ(rows[0].title.GetUtf8(), "Hours");
    EXPECT_EQ(rows[0].imageId, 0u);
    EXPECT_STREQ(rows[1].pageText.GetUtf8(), "free");
    // The POI's text also holds phone=A1, but with an ExtPoi section the pages are shown and the
    // phone stays empty.
    EXPECT_TRUE(data.phone.IsEmpty());
    // No pages for the ID: still the pages kind, with none.
    ASSERT_TRUE(BodyOf(Poi(L"Museum", L"section=ExtPoi~ID=5~", true), data));
    EXPECT_EQ(data.kind, InfoPopupBodyData::kExtPoiPages);
    EXPECT_EQ(data.pages.GetCount(), 0);

    // The order of the entries must not matter, an unknown key such as other is skipped, and of
    // two fax entries the later one counts: X is replaced by C3.
    const wchar_t* contacts[] = {L"phone=A1|www=B2|fax=C3", L"www=B2|fax=C3|other=D4|phone=A1",
                                 L"fax=X|phone=A1|www=B2|fax=C3"};
    for (const wchar_t* text : contacts) {
        ASSERT_TRUE(BodyOf(Poi(L"Cafe", text, false), data));
        EXPECT_EQ(data.kind, InfoPopupBodyData::kPoiDetails);
        EXPECT_STREQ(data.phone.GetUtf8(), "A1") << text;
        EXPECT_STREQ(data.webAddress.GetUtf8(), "B2") << text;
        EXPECT_STREQ(data.fax.GetUtf8(), "C3") << text;
    }
    // The record still holds A1, B2 and C3 from the loop, so the empty fields below show that a
    // POI without contacts clears all three.
    ASSERT_TRUE(BodyOf(Poi(L"Cafe", nullptr, false), data));
    EXPECT_EQ(data.kind, InfoPopupBodyData::kPoiDetails);
    EXPECT_TRUE(data.phone.IsEmpty());
    EXPECT_TRUE(data.webAddress.IsEmpty());
    EXPECT_TRUE(data.fax.IsEmpty());
}

TEST_F(InfoPopupBodyTest, AnAddressShowsItsNamesUpToTheCountry) {
    const struct {
        std::vector<infotest::Link> chain;
        std::vector<std::string> names;
    } cases[] = {
        {{{0, L"Germany"}, {6, L"Munich"}, {9, L"Main Street"}}, {"Main Street", "Munich", "Germany"}},
        // The first postal code from the result up goes before the place's name.
        {{{0, L"Germany"}, {6, L"Munich", L"80331"}, {9, L"Main Street", L"80333"}},
         {"Main Street", "80333 Munich", "Germany"}},
        {{{0, L"Germany"}, {6, L"Munich", L"80331"}, {9, L"Main Street"}}, {"Main Street", "80331 Munich", "Germany"}},
        {{{5, L"Ulm"}, {10, L"Position"}}, {"Position", "Ulm"}},
    };
    // Names run from the result up to the root. With 80333 on the street and 80331 on Munich, the
    // search from the street upwards meets 80333 first, yet it is written before Munich, not
    // before the street.
    for (const auto& c : cases) {
        InfoPopupBodyData data;
        ASSERT_TRUE(BodyOf(Chain(c.chain, 49), data));
        EXPECT_EQ(data.kind, InfoPopupBodyData::kNameChain);
        EXPECT_EQ(Texts(data.names), c.names);
    }
}

TEST_F(InfoPopupBodyTest, ACountryShowsItsRules) {
    // The expected texts are numbered 384 + ID and 456 + ID: country 49 gives T433 and T505. For
    // 39 the second is 495, whose "_" comes out empty, and for 700 both numbers lie beyond the
    // last text, 1046.
    const struct {
        GeoResultPtr result;
        int32_t countryClass;
        int32_t rules;
        const char* alcohol;
        const char* text1;
        const char* text2;
    } cases[] = {
        {Country(49), 2, 3, "0.5", "T433", "T505"},
        {Country(10), 2, 3, "0.0", "T394", "T466"},
        {Country(39), 1, 2, "", "T423", ""},
        // No exception for 83 here.
        {Country(83), 1, 0, "", "T467", "T539"},
        {Country(700), 1, 0, "", "", ""},
        {Chain({{GeoResult::kFederalState, L"State"}}, 0), 0, 0, "", "", ""},
    };
    for (const auto& c : cases) {
        InfoPopupBodyData data;
        // A leftover rule; the exact comparison below fails if the list is not emptied first.
        data.rules.PushBack(7);
        const bool filled = BodyOf(c.result, data);
        // A federal state without a country gives false, although the kind is already set to
        // kCountryRules.
        EXPECT_EQ(filled, c.countryClass != 0);
        EXPECT_EQ(data.kind, InfoPopupBodyData::kCountryRules);
        EXPECT_EQ(data.countryClass, c.countryClass);
        // Each rule is expected as 0 because only their number matters here. The counts fit the
        // settings: 49 has alcohol, vest and light, 10 has alcohol, vest and bulb, and 39 has vest
        // and bulb. A limit of 0.0 still counts, a bulb entry of 0 does not.
        EXPECT_EQ(Items(data.rules), std::vector<uint32_t>(static_cast<size_t>(c.rules), 0u));
        EXPECT_STREQ(data.alcoholLimit.GetUtf8(), c.alcohol);
        EXPECT_STREQ(data.countryText1.GetUtf8(), c.text1);
        EXPECT_STREQ(data.countryText2.GetUtf8(), c.text2);
    }
}

TEST_F(InfoPopupBodyTest, TheOtherModesFindTheirResult) {
    // Each source gets a different result, so a mode that reads the wrong one shows a wrong
    // country or name. Mode 3 reads the selection, 4 the last target, 5 the position and 6 the
    // route plan.
    Select(Country(49));
    ASSERT_TRUE(controller->SetLastTarget(TargetOf(Chain({{0, L"Land"}, {9, L"Last Street"}}))));
    // The position lies in a street element below the country, yet mode 5 is expected to show the
    // rules of country 39, so it has to climb the chain.
    PositionIn(Chain({{GeoResult::kCountry, L"Italy"}, {GeoResult::kStreetElement, L"Rome"}}, 39));
    plan->targets = {TargetOf(Chain({{9, L"Start"}})), TargetOf(Chain({{9, L"Stop"}}))};
    const struct {
        int32_t value;
        int32_t mode;
        int32_t kind;
        int32_t countryId;
        std::vector<std::string> names;
    } cases[] = {
        {0, 3, InfoPopupBodyData::kCountryRules, 49, {}},
        {0, 4, InfoPopupBodyData::kNameChain, 0, {"Last Street", "Land"}},
        {0, 5, InfoPopupBodyData::kCountryRules, 39, {}},
        {1, 6, InfoPopupBodyData::kNameChain, 0, {"Stop"}},
    };
    for (const auto& c : cases) {
        InfoPopupBodyData data;
        EXPECT_TRUE(CInfoPopupBodyFormatter(c.value, c.mode).GetData(data)) << c.mode;
        EXPECT_EQ(data.kind, c.kind) << c.mode;
        EXPECT_EQ(data.countryId, c.countryId) << c.mode;
        EXPECT_EQ(Texts(data.names), c.names) << c.mode;
    }
    // A route-plan entry that is not there, and modes without result.
    for (const auto& [value, mode] : {std::pair{2, 6}, std::pair{-1, 6}, std::pair{0, 8}, std::pair{0, 0}}) {
        InfoPopupBodyData data;
        // The plan has two targets, so index 2 is just past the end and -1 is before the start.
        EXPECT_FALSE(CInfoPopupBodyFormatter(value, mode).GetData(data)) << value << " " << mode;
    }
}

TEST_F(InfoPopupBodyTest, MissingSourcesGiveFalse) {
    for (const int32_t mode : {3, 4, 5, 6}) {
        InfoPopupBodyData data;
        // No selection, last target or position has been set and the plan is empty, so index 0
        // does not exist either.
        EXPECT_FALSE(CInfoPopupBodyFormatter(0, mode).GetData(data)) << mode;
    }
    // Mode 1 is not kept as such: without a current search it becomes 3, the selected result, and
    // with one it becomes 2, the proxy ID.
    EXPECT_EQ(CInfoPopupBodyFormatter(0, 1).GetMode(), 3);
    StartSearch();
    EXPECT_EQ(CInfoPopupBodyFormatter(0, 1).GetMode(), 2);
}

}  // namespace
