/*
 * Checks how the details of the last target are put together: title and body from its lines,
 * contacts from the POI's text. The first test calls the composing function directly, the others
 * set a last target on the controller and read it through GetData. Several records carry old
 * values on purpose, since some fields are cleared and others must be kept.
 */
#include "app/formatters/info/CTargetDetailsFormatter.h"

#include <gtest/gtest.h>

#include "tests/app/formatters/info/InfoFixture.h"

namespace {

using TargetDetailsTest = infotest::InfoFormatterTest;

TEST(TargetDetailsComposeTest, TitleAndBodyFollowTheNameAndThePoi) {
    // The first line becomes the title if the target is named or a POI; otherwise the old title
    // stays and all lines go to the body. The body starts with a line break when exactly one of
    // the two flags is set: named alone gives "\nStreet\nTown", both give "Street\nTown". Without
    // lines, only the body is cleared.
    const struct {
        std::vector<const char*> lines;
        bool named;
        bool poi;
        const char* title;
        const char* body;
    } cases[] = {
        {{"Name", "Street", "Town"}, true, false, "Name", "\nStreet\nTown"},
        {{"Name", "Street", "Town"}, true, true, "Name", "Street\nTown"},
        {{"A", "B", "C"}, false, true, "A", "\nB\nC"},
        {{"A", "B"}, false, false, "old", "A\nB"},
        {{"Name"}, true, true, "Name", ""},
        {{}, true, true, "old", ""},
    };
    for (const auto& c : cases) {
        std::vector<CGUIString> lines;
        for (const char* line : c.lines) lines.emplace_back(line);
        TargetDetailsData data;
        data.title = CGUIString("old");
        data.body = CGUIString("stale");
        ComposeTargetDetails(lines, c.named, c.poi, data);
        EXPECT_STREQ(data.title.GetUtf8(), c.title) << c.lines.size() << c.named << c.poi;
        EXPECT_STREQ(data.body.GetUtf8(), c.body) << c.lines.size() << c.named << c.poi;
    }
}

TEST_F(TargetDetailsTest, ContactEntriesInAnyOrderAndTheLaterOneWins) {
    const wchar_t* texts[] = {
        L"phone=A1|www=B2|fax=C3",
        L"fax=C3|www=B2|phone=A1",
        L"www=B2|mail=x@y.z|fax=C3|section=ExtPoi~ID=17~|phone=A1",
        L"phone=Z9|www=B2|fax=C3|phone=A1",
    };
    CTargetDetailsFormatter formatter;
    for (const wchar_t* text : texts) {
        const GeoResultPtr poi = Poi(L"Museum", text, false, Chain({{GeoResult::kStreetElement, L"Town"}}));
        // The target's own name, Shop, is expected as the title, ahead of the POI's name, Museum.
        ASSERT_TRUE(controller->SetLastTarget(TargetOf(poi, L"Shop")));
        TargetDetailsData data;
        ASSERT_TRUE(formatter.GetData(data));
        EXPECT_STREQ(data.phone.GetUtf8(), "A1") << text;
        EXPECT_STREQ(data.webAddress.GetUtf8(), "B2") << text;
        EXPECT_STREQ(data.fax.GetUtf8(), "C3") << text;
        EXPECT_TRUE(data.isPoi);
        EXPECT_STREQ(data.title.GetUtf8(), "Shop");
    }
}

TEST_F(TargetDetailsTest, APoiWithoutContactsEmptiesPhoneAndWebOnly) {
    ASSERT_TRUE(controller->SetLastTarget(TargetOf(Poi(L"Museum", nullptr, false))));
    CTargetDetailsFormatter formatter;
    TargetDetailsData data;
    data.phone = CGUIString("p");
    data.webAddress = CGUIString("w");
    // Unlike phone and web address, the fax is expected to keep its old value when the POI has no
    // contact text.
    data.fax = CGUIString("f");
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_TRUE(data.phone.IsEmpty());
    EXPECT_TRUE(data.webAddress.IsEmpty());
    EXPECT_STREQ(data.fax.GetUtf8(), "f");
    EXPECT_TRUE(data.isPoi);
    EXPECT_STREQ(data.title.GetUtf8(), "Museum");

    // Not a POI: the contacts are not read.
    ASSERT_TRUE(controller->SetLastTarget(TargetOf(Chain({{GeoResult::kStreetElement, L"Town"}}), L"Home")));
    // Set to the wrong value first, so the check proves that GetData writes the flag for other
    // places too.
    data.isPoi = true;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_FALSE(data.isPoi);
    EXPECT_STREQ(data.title.GetUtf8(), "Home");
    EXPECT_STREQ(data.fax.GetUtf8(), "f");
}

TEST_F(TargetDetailsTest, NoLastTargetOrNoSearchResultGivesFalse) {
    CTargetDetailsFormatter formatter;
    TargetDetailsData data;
    EXPECT_FALSE(formatter.GetData(data));
    // There is a last target now, but without a search result; its name alone is not enough to
    // fill the record.
    ASSERT_TRUE(controller->SetLastTarget(TargetOf(GeoResultPtr(), L"Nowhere")));
    EXPECT_FALSE(formatter.GetData(data));
    EXPECT_TRUE(data.title.IsEmpty());
    // A usable target is set first, so the record's type is the only reason left for the last
    // refusal.
    ASSERT_TRUE(controller->SetLastTarget(TargetOf(Poi(L"Museum", nullptr, false))));
    FormatterRecord other;
    EXPECT_FALSE(formatter.GetData(other));
}

}  // namespace
