/*
 * Exercises the formatter behind POI, country, route and legend lists, whose mode decides where
 * GetData takes its entries from. FillFromResult turns one search result into a name, an image or
 * id and, for external POIs, a list of pages; the other modes deliver entries call by call until
 * GetData returns false. The page source is a fake that records each request. The legend position
 * is shared by all instances, so a walk has to reach its end before another one can start from the
 * top.
 */
#include "app/formatters/info/CExtPoiInfoFormatter.h"

#include <gtest/gtest.h>

#include "tests/app/formatters/info/InfoFixture.h"

namespace {

class ExtPoiInfoTest : public infotest::InfoFormatterTest {
protected:
    static std::vector<std::string> Titles(const ExtPoiInfoData& data) {
        std::vector<std::string> titles;
        for (const ExtPoiPageRow& row : Items(data.pages)) titles.emplace_back(row.title.GetUtf8());
        return titles;
    }
    static std::vector<uint32_t> Images(const ExtPoiInfoData& data) {
        std::vector<uint32_t> images;
        for (const ExtPoiPageRow& row : Items(data.pages)) images.push_back(row.imageId);
        return images;
    }
};

// A title is the page title followed by the POI name, and a number is added only when there are
// several pages: "Hours Museum 1 / 3", but "About Museum" for a single one. The ID in the extra
// data selects the pages.
TEST_F(ExtPoiInfoTest, PagesAreTitledWithTheNameAndNumberedWhenThereAreSeveral) {
    MuseumPages(17, {Page(0, "Hours", "9 to 5"), Page(44, "Prices", "free"), Page(45, "Tours", "daily")});
    MuseumPages(18, {Page(46, "About", "old")});
    CExtPoiInfoFormatter formatter(CExtPoiInfoFormatter::kSearchResults, 0);
    ExtPoiInfoData data;
    ASSERT_TRUE(formatter.FillFromResult(data, Poi(L"Museum", L"section=ExtPoi~ID=17~", true)));
    EXPECT_EQ(Titles(data),
              (std::vector<std::string>{"Hours Museum 1 / 3", "Prices Museum 2 / 3", "Tours Museum 3 / 3"}));
    // A page without picture shows the POI's icon.
    EXPECT_EQ(Images(data), (std::vector<uint32_t>{710, 44, 45}));
    EXPECT_STREQ(Items(data.pages)[1].pageText.GetUtf8(), "free");
    EXPECT_EQ(pages.asked.back(), std::make_pair(std::wstring(kMuseumOvermap), int32_t{17}));

    // Fills the same data object again, so the three earlier pages must be gone. The section is
    // found although another entry stands before it.
    ASSERT_TRUE(formatter.FillFromResult(data, Poi(L"Museum", L"x=1~section=ExtPoi~ID=18~", true)));
    EXPECT_EQ(Titles(data), (std::vector<std::string>{"About Museum"}));
}

// Text that is no number, a negative number, one too large for 32 bits, another section and
// missing data all fall back to id 0. The pages for 0 are still asked for, so the result depends
// on whether any exist. They are added only after the loop for that reason.
TEST_F(ExtPoiInfoTest, TheExtPoiIdIsZeroWithoutSectionOrNumber) {
    CExtPoiInfoFormatter formatter(CExtPoiInfoFormatter::kSearchResults, 0);
    const wchar_t* extraData[] = {nullptr, L"phone=1|www=2", L"section=ExtPoi~ID=abc~", L"section=ExtPoi~ID=-4~",
                                  L"section=ExtPoi~ID=99999999999~", L"section=Other~ID=17~"};
    for (const wchar_t* text : extraData) {
        ExtPoiInfoData data;
        // The stale row shows that the list is cleared even when the call returns false.
        data.pages.PushBack(Page(1, "stale", ""));
        EXPECT_FALSE(formatter.FillFromResult(data, Poi(L"Museum", text, true))) << (text ? "" : "(none)");
        EXPECT_EQ(pages.asked.back().second, 0);
        EXPECT_EQ(data.pages.GetCount(), 0);
    }
    // Pages for 0 make the entry.
    MuseumPages(0, {Page(3, "General", "")});
    ExtPoiInfoData data;
    EXPECT_TRUE(formatter.FillFromResult(data, Poi(L"Museum", nullptr, true)));
    EXPECT_EQ(Titles(data), (std::vector<std::string>{"General Museum"}));
}

// A country on its own uses its id as the image up to 84, while 85 and -1 give 0. A chain that
// goes on to a street gives 0 even with country id 49. A federal state alone is refused.
TEST_F(ExtPoiInfoTest, ResultsOfOtherKinds) {
    CExtPoiInfoFormatter formatter(CExtPoiInfoFormatter::kSearchResults, 0);
    const struct {
        GeoResultPtr result;
        bool filled;
        uint32_t imageOrId;
    } cases[] = {
        // A POI of the map itself: its icon, no pages asked for.
        {Poi(L"Museum", L"section=ExtPoi~ID=17~", false), true, 710},
        {Poi(L"Cafe", nullptr, false), true, 0},
        {Country(39), true, 39},
        {Chain({{GeoResult::kFederalState, L"State"}}, 0), false, 0},
        {Country(84), true, 84},
        {Country(85), true, 0},
        {Country(-1), true, 0},
        {Chain({{GeoResult::kCountry, L"Land"}, {GeoResult::kStreet, L"Street"}}, 49), true, 0},
    };
    for (const auto& c : cases) {
        ExtPoiInfoData data;
        // A value no row expects, so a 0 afterwards was written by the formatter and not left
        // over.
        data.imageOrId = 99;
        EXPECT_EQ(formatter.FillFromResult(data, c.result), c.filled) << c.result->Name().size();
        EXPECT_EQ(data.imageOrId, c.imageOrId);
        // The name is filled in even for the result that is refused.
        EXPECT_EQ(GUIStringToWString(data.name), c.result->Name());
    }
    EXPECT_TRUE(pages.asked.empty());
}

// Mode 1 means the selected result as long as no search is running and the search results once one
// is. Mode 5 stays the current country even with a search started.
TEST_F(ExtPoiInfoTest, ModeOneFollowsTheCurrentSearch) {
    EXPECT_EQ(CExtPoiInfoFormatter(1, 0).GetMode(), CExtPoiInfoFormatter::kSelectedResult);
    StartSearch();
    EXPECT_EQ(CExtPoiInfoFormatter(1, 0).GetMode(), CExtPoiInfoFormatter::kSearchResults);
    EXPECT_EQ(CExtPoiInfoFormatter(5, 0).GetMode(), CExtPoiInfoFormatter::kCurrentCountry);
}

// Each of these modes has exactly one entry, numbered 1 and marked both first and selected, and
// the second call returns false. The current country is taken from the top of the chain, so the
// name is Italy and not Rome, while the selected result shows its last element, Road.
TEST_F(ExtPoiInfoTest, SingleEntryModesDeliverOnceThenFalse) {
    Select(Chain({{GeoResult::kCountry, L"Selected"}, {GeoResult::kStreet, L"Road"}}, 49));
    ASSERT_TRUE(controller->SetLastTarget(TargetOf(Chain({{GeoResult::kStreet, L"Last"}}))));
    PositionIn(Chain({{GeoResult::kCountry, L"Italy"}, {GeoResult::kStreetElement, L"Rome"}}, 39));
    const struct {
        int32_t mode;
        const char* name;
        uint32_t imageOrId;
    } cases[] = {
        {CExtPoiInfoFormatter::kSelectedResult, "Road", 0},
        {CExtPoiInfoFormatter::kLastTarget, "Last", 0},
        {CExtPoiInfoFormatter::kCurrentCountry, "Italy", 39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CExtPoiInfoFormatter formatter(c.mode, 0);
        ExtPoiInfoData data;
        ASSERT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.mode, c.mode);
        EXPECT_EQ(data.resultId, 1);
        EXPECT_TRUE(data.isFirst);
        EXPECT_TRUE(data.isSelected);
        EXPECT_STREQ(data.name.GetUtf8(), c.name);
        EXPECT_EQ(data.imageOrId, c.imageOrId);
        EXPECT_FALSE(formatter.GetData(data));
    }
}

// Each mode returns false when its source is empty, and so do the values 0 and 8.
TEST_F(ExtPoiInfoTest, MissingSourcesGiveFalse) {
    for (const int32_t mode : {CExtPoiInfoFormatter::kSelectedResult, CExtPoiInfoFormatter::kLastTarget,
                               CExtPoiInfoFormatter::kCurrentCountry, CExtPoiInfoFormatter::kRoutePlan, 0, 8}) {
        CExtPoiInfoFormatter formatter(mode, 0);
        ExtPoiInfoData data;
        EXPECT_FALSE(formatter.GetData(data)) << mode;
    }
    // A selection made some other way than through a result handle has no result to show.
    SearchManager::GetInstance()->SetSelectedResult(quor::MakeIntfPtr<ISearchResult>(Country(39)));
    CExtPoiInfoFormatter selected(CExtPoiInfoFormatter::kSelectedResult, 0);
    ExtPoiInfoData data;
    EXPECT_FALSE(selected.GetData(data));
}

// Every GetData call uses up one request, in the order pushed. A request that cannot be shown
// returns false without moving on to the next one, so false alone does not mean the list is
// finished; the pushed -1 marks the end and comes back as the result id.
TEST_F(ExtPoiInfoTest, SearchResultsComeOneRequestAtATime) {
    const uint32_t museum = Register(Poi(L"Museum", L"section=ExtPoi~ID=17~", true));
    MuseumPages(17, {Page(5, "Hours", "")});
    const uint32_t country = Register(Country(39, L"Italy"));
    const uint32_t unusable = Register(Chain({{-1, L"Broken"}}));
    // Selecting the country makes the second answer the marked one, although the museum was
    // requested first.
    SearchManager::GetInstance()->SetSelectedResultId(static_cast<int32_t>(country));
    CExtPoiInfoFormatter formatter(CExtPoiInfoFormatter::kSearchResults, 0);
    ASSERT_TRUE(formatter.PushRequest(true, static_cast<int32_t>(museum)));
    ASSERT_TRUE(formatter.PushRequest(false, static_cast<int32_t>(country)));
    ASSERT_TRUE(formatter.PushRequest(false, 12345));
    ASSERT_TRUE(formatter.PushRequest(false, static_cast<int32_t>(unusable)));
    ASSERT_TRUE(formatter.PushRequest(false, -1));
    ExtPoiInfoData data;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.resultId, static_cast<int32_t>(museum));
    EXPECT_TRUE(data.isFirst);
    EXPECT_FALSE(data.isSelected);
    EXPECT_EQ(Titles(data), (std::vector<std::string>{"Hours Museum"}));
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_FALSE(data.isFirst);
    EXPECT_TRUE(data.isSelected);
    EXPECT_EQ(data.imageOrId, 39u);
    EXPECT_FALSE(formatter.GetData(data));  // unknown ID
    EXPECT_FALSE(formatter.GetData(data));  // kind -1
    EXPECT_FALSE(formatter.GetData(data));  // the end
    EXPECT_EQ(data.resultId, -1);
    EXPECT_FALSE(formatter.GetData(data));  // nothing queued
}

TEST_F(ExtPoiInfoTest, RoutePlanTargetsInOrderWithTheSelectedOneMarked) {
    for (const wchar_t* name : {L"Start", L"First", L"Second", L"Last"}) {
        plan->targets.push_back(TargetOf(Chain({{GeoResult::kStreet, name}})));
    }
    // The second argument is the index of the selected target, counted from 0, so 2 marks
    // "Second". Result ids count from 0 here too.
    CExtPoiInfoFormatter formatter(CExtPoiInfoFormatter::kRoutePlan, 2);
    ExtPoiInfoData data;
    const char* names[] = {"Start", "First", "Second", "Last"};
    for (int32_t index = 0; index < 4; ++index) {
        ASSERT_TRUE(formatter.GetData(data)) << index;
        EXPECT_EQ(data.resultId, index);
        EXPECT_EQ(data.isFirst, index == 0);
        EXPECT_EQ(data.isSelected, index == 2);
        EXPECT_STREQ(data.name.GetUtf8(), names[index]);
    }
    // Targets added now are not seen: the count was read on the first call.
    plan->targets.push_back(TargetOf(Chain({{GeoResult::kStreet, L"Later"}})));
    EXPECT_FALSE(formatter.GetData(data));
}

// The result id runs from 5 down to 1 and the name's text number is 285 plus that id: 290 for the
// first entry, 286 for the last. The sixth call returns false, sets caption and name to "0" and
// puts the counter back to 5.
TEST_F(ExtPoiInfoTest, TheLegendCountsDownAcrossInstancesAndStartsAgain) {
    ASSERT_EQ(CExtPoiInfoFormatter::LegendCounter(), 5);
    CExtPoiInfoFormatter formatter(CExtPoiInfoFormatter::kLegend, 0);
    ExtPoiInfoData data;
    for (int entry = 0; entry < 5; ++entry) {
        ASSERT_TRUE(formatter.GetData(data)) << entry;
        EXPECT_EQ(data.resultId, 5 - entry);
        EXPECT_STREQ(data.caption.GetUtf8(), "T285");
        EXPECT_EQ(std::string(data.name.GetUtf8()), "T" + std::to_string(290 - entry));
        EXPECT_EQ(data.imageOrId, 0u);
        EXPECT_EQ(data.isFirst, entry == 0);
    }
    EXPECT_FALSE(formatter.GetData(data));
    EXPECT_STREQ(data.caption.GetUtf8(), "0");
    EXPECT_STREQ(data.name.GetUtf8(), "0");
    EXPECT_EQ(data.resultId, 0);
    EXPECT_EQ(CExtPoiInfoFormatter::LegendCounter(), 5);

    // One counter for all: a second legend walk started meanwhile goes on from it.
    CExtPoiInfoFormatter first(CExtPoiInfoFormatter::kLegend, 0);
    CExtPoiInfoFormatter second(CExtPoiInfoFormatter::kLegend, 0);
    ExtPoiInfoData one;
    ExtPoiInfoData two;
    ASSERT_TRUE(first.GetData(one));
    ASSERT_TRUE(second.GetData(two));
    EXPECT_EQ(one.resultId, 5);
    EXPECT_EQ(two.resultId, 4);
    // The second walk takes 3, 2 and 1, and its closing false resets the counter. The first walk
    // then finds 5 again and delivers a whole legend before it ends.
    while (second.GetData(two)) {
    }
    EXPECT_EQ(CExtPoiInfoFormatter::LegendCounter(), 5);
    while (first.GetData(one)) {
    }
    EXPECT_EQ(CExtPoiInfoFormatter::LegendCounter(), 5);
}

}  // namespace
