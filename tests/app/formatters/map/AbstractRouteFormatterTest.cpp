/*
 * Checks how CAbstractRouteFormatter turns route progress and the POIs along the route into an
 * AbstractRouteData. The fake map engine supplies the route, the remaining distance and the
 * results; the formatter keeps its chosen results in a group of the shared GeoResultProxy. It
 * renews the data only on some calls, counted per object, so a test either creates a new formatter
 * or calls GetData often enough to reach the next refresh.
 */
#include "app/formatters/map/CAbstractRouteFormatter.h"

#include <gtest/gtest.h>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "search/results/GeoResultProxy.h"
#include "tests/app/formatters/map/MapTestKit.h"

namespace {

std::string Utf8(const CGUIString& text) { return text.GetUtf8(); }

// A negative side leaves the attribute unset, which differs from 0, a side in its own right.
GeoResultPtr Poi(const std::wstring& name, int32_t distance, int32_t side = -1) {
    GeoResultPtr result(new GeoResult(GeoResult::kPoi));
    result->SetName(name.c_str());
    result->GetAttributes()->SetInt(ResultAttributes::kDistance, distance);
    if (side >= 0) result->GetAttributes()->SetInt(ResultAttributes::kRouteSide, side);
    return result;
}

class AbstractRouteFormatterTest : public maptest::MapKitTest {
protected:
    void SetUp() override {
        MapKitTest::SetUp();
        // The proxy is shared by the tests of this process, so it is reset before and after each
        // one; otherwise groups left by one test would reduce what the next can create.
        geo_result_proxy_testing::Reset();
        SetGuidance(true);
        mapEngine.hasRoute = true;
        // Percentages are measured against this distance: a POI at 3000 lies at 3000 / 12000 = 25
        // percent.
        mapEngine.progress.remainingDistance = 12000;
        mapEngine.progress.remainingTime = 3600;
    }
    void TearDown() override {
        geo_result_proxy_testing::Reset();
        MapKitTest::TearDown();
    }
};

TEST_F(AbstractRouteFormatterTest, RefreshesOnTheFirstCallAndThenEverySixth) {
    CAbstractRouteFormatter formatter;
    AbstractRouteData data;
    std::vector<bool> answers;
    for (int i = 0; i < 7; ++i) answers.push_back(formatter.GetData(data));
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false, false, true}));

    // Without a current route the counter goes back, so the next route refreshes at once.
    EXPECT_FALSE(formatter.GetData(data));
    mapEngine.hasRoute = false;
    EXPECT_FALSE(formatter.GetData(data));
    // At 5 the next call with a route refreshes, as the true below shows, instead of waiting out
    // the rest of the period.
    EXPECT_EQ(formatter.GetRefreshCounter(), 5);
    mapEngine.hasRoute = true;
    EXPECT_TRUE(formatter.GetData(data));

    SetGuidance(false);
    AbstractRouteData inactive;
    // Preset to true so that the false must come from the formatter. The call also returns true
    // directly after a refresh, so switching guidance off does not wait for the counter.
    inactive.routeActive = true;
    EXPECT_TRUE(formatter.GetData(inactive));
    EXPECT_FALSE(inactive.routeActive);
}

TEST_F(AbstractRouteFormatterTest, EntriesArePlacedAlongTheRouteAndSorted) {
    LoadUserSettings("", "<TimeFormat>1</TimeFormat>");
    // Far would be at 125 percent and is capped at 100; the negative distance sorts first but is
    // also given 100. Sides 0 and 1 pass through, while an unset side and the unknown 5 both
    // become 2.
    mapEngine.results = {Poi(L"Far", 15000, 1), Poi(L"Quarter", 3000, 0), Poi(L"Negative", -1200), Poi(L"Start", 0, 5)};
    CAbstractRouteFormatter formatter;
    AbstractRouteData data;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_TRUE(data.routeActive);
    ASSERT_EQ(data.entryCount, 4u);
    std::vector<std::string> names;
    std::vector<int32_t> percents;
    std::vector<int32_t> sides;
    for (uint32_t i = 0; i < data.entryCount; ++i) {
        names.push_back(Utf8(data.entries[i].name));
        percents.push_back(data.entries[i].percent);
        sides.push_back(data.entries[i].side);
        EXPECT_EQ(data.entries[i].valid, 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Negative", "Start", "Quarter", "Far"}));
    EXPECT_EQ(percents, (std::vector<int32_t>{100, 0, 25, 100}));
    EXPECT_EQ(sides, (std::vector<int32_t>{2, 2, 0, 1}));
    // The first slot after the four entries must be marked unused.
    EXPECT_EQ(data.entries[4].valid, 0);
    EXPECT_EQ(Utf8(data.distanceText), "12 km");
    EXPECT_EQ(Utf8(data.amPmText), " ");
    int32_t counted = 0;
    for (const auto& [icon, count] : data.iconCounts) counted += count;
    EXPECT_EQ(counted, 4);

    mapEngine.progress.remainingDistance = 0;
    // A second call on the first formatter would not refresh, so the zero distance needs a new
    // one. No division by zero may happen: each entry gets 0 percent, even the one at 15000.
    CAbstractRouteFormatter zeroLength;
    AbstractRouteData flat;
    ASSERT_TRUE(zeroLength.GetData(flat));
    for (uint32_t i = 0; i < flat.entryCount; ++i) EXPECT_EQ(flat.entries[i].percent, 0);
}

// Sixteen results compete for twelve places, so 1200 to 1500 drop out and 1100 is the last one
// kept. P8 is at 1500 - 800 = 700 and was found before Tie, so they take slots 6 and 7 in that
// order.
TEST_F(AbstractRouteFormatterTest, FifteenPoisKeepTheTwelveNearestAndOnlyTheirOwnGroup) {
    GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    uint32_t otherList = 0;
    ASSERT_TRUE(proxy->CreateList(otherList));
    uint32_t otherId = 0;
    ASSERT_TRUE(proxy->AddResult(otherList, Poi(L"Other", 1), otherId));

    // Distances 1500, 1400, ... 100, and a second one of 700 after them: the search order
    // decides the tie.
    for (int i = 0; i < 15; ++i) mapEngine.results.push_back(Poi(L"P" + std::to_wstring(i), 1500 - 100 * i));
    mapEngine.results.push_back(Poi(L"Tie", 700));
    CAbstractRouteFormatter formatter;
    AbstractRouteData data;
    ASSERT_TRUE(formatter.GetData(data));
    ASSERT_EQ(data.entryCount, 12u);
    EXPECT_EQ(data.entries[0].distance, 100);
    EXPECT_EQ(data.entries[11].distance, 1100);
    EXPECT_EQ(Utf8(data.entries[6].name), "P8");
    EXPECT_EQ(Utf8(data.entries[7].name), "Tie");
    std::vector<uint32_t> ids;
    ASSERT_TRUE(proxy->GetListIds(formatter.GetGroupId(), ids));
    // The proxy holds just the twelve kept results, not all sixteen found.
    EXPECT_EQ(ids.size(), 12u);
    GeoResultPtr kept;
    EXPECT_TRUE(proxy->GetResult(otherId, kept));

    // The next refresh renews only the formatter's group.
    const uint32_t firstGroup = formatter.GetGroupId();
    // The first call refreshed, so the sixth of these is the next refresh.
    for (int i = 0; i < 6; ++i) static_cast<void>(formatter.GetData(data));
    // The proxy may hand out the same id again, so an existing group is accepted as long as the
    // formatter still uses it; an old group beside a new one is not.
    EXPECT_FALSE(proxy->ListExists(firstGroup) && formatter.GetGroupId() != firstGroup);
    EXPECT_TRUE(proxy->GetResult(otherId, kept));
}

}  // namespace

namespace {

TEST_F(AbstractRouteFormatterTest, WithoutAFreeGroupTheTextsAreWrittenAndTheEntriesStay) {
    GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    uint32_t list = 0;
    // Uses up the groups until the proxy refuses; the reset in TearDown frees them for other
    // tests.
    while (proxy->CreateList(list)) {
    }
    mapEngine.results = {Poi(L"A", 100)};
    CAbstractRouteFormatter formatter;
    AbstractRouteData data;
    // The preset 3 shows that the entries are not touched when no group can be had, although the
    // texts are already written by then.
    data.entryCount = 3;
    EXPECT_FALSE(formatter.GetData(data));
    EXPECT_EQ(Utf8(data.distanceText), "12 km");
    EXPECT_EQ(data.entryCount, 3u);
    EXPECT_EQ(formatter.GetGroupId(), 0u);
}

}  // namespace
