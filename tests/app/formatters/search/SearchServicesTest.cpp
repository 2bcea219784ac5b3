/*
 * Tests the shell's own search services, with and without a controller, and how an ID is read from
 * a POI's extra data. The fixture installs fake services, so these tests first pass nullptr to the
 * override, after which CurrentSearchServices gives the shell's. The ID test needs none of this
 * and runs without the fixture.
 */
#include "app/formatters/search/SearchServices.h"

#include <gtest/gtest.h>

#include "app/formatters/search/CFavoritePoiListFormatter.h"
#include "app/formatters/search/CFavoritePoiSearchRequest.h"
#include "app/formatters/status/CoreComponents.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "tests/app/formatters/search/SearchTestKit.h"
#include "tests/app/shell/controller/FakeTargets.h"

namespace {

class SearchServicesTest : public searchtest::SearchTest {};

TEST_F(SearchServicesTest, WithoutControllerOrCoreTheShellsServicesAnswerNoneAndMakeNothing) {
    OverrideSearchServicesForTesting(nullptr);
    controller = nullptr;
    app.Stop();
    ASSERT_FALSE(CNavAppController::HasInstance());
    // A core may already exist in this process, so its presence is noted and compared at the end
    // instead of being assumed.
    const bool coreBefore = RariDidCoreImpl::HasInstance();
    ISearchServices& shell = CurrentSearchServices();
    std::vector<GeoResultPtr> favourites;
    EXPECT_FALSE(shell.GetFavoritePois(favourites));
    EXPECT_EQ(shell.GetLastGpsPosition(), GeoPoint{});
    EXPECT_FALSE(shell.GetCountryContext());
    // The old entry shows that the list is emptied even when the call returns false.
    std::vector<std::wstring> names{L"stale"};
    EXPECT_FALSE(shell.GetLastTargetRouteNames(names));
    EXPECT_TRUE(names.empty());
    if (!coreBefore) {
        EXPECT_FALSE(shell.GpsHasFix());
    }

    CFavoritePoiListFormatter list(4);
    FavoritePoiList rows;
    EXPECT_FALSE(list.GetData(rows));
    CFavoritePoiSearchRequest request(0, 15);
    EXPECT_FALSE(request.Start());
    // Asking the services must not bring a controller or a core into being.
    EXPECT_FALSE(CNavAppController::HasInstance());
    EXPECT_EQ(RariDidCoreImpl::HasInstance(), coreBefore);
}

TEST(ExtPoiIdTest, TheIdComesFromTheExtPoiSectionOfTheExtraData) {
    // Only an ID after section=ExtPoi counts: the 7 before it is passed over, and the 5 belongs to
    // another section. The key is case-sensitive. "4x", a negative number and 99999999999, which
    // is beyond the int32 maximum of 2147483647, all give 0.
    const struct {
        const wchar_t* extra;  // null: no extra data
        int32_t id;
    } cases[] = {
        {L"phone=1~section=ExtPoi~ID=42~", 42},
        {L"ID=7~section=ExtPoi~ID=42~", 42},
        {L"section=Other~ID=5~section=ExtPoi~name=x~", 0},
        {L"section=ExtPoi~id=42~", 0},
        {L"section=ExtPoi~ID=4x~", 0},
        {L"section=ExtPoi~ID=99999999999~", 0},
        {L"section=ExtPoi~ID=-3~", 0},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        GeoResultPtr poi(new GeoResult(15));
        if (c.extra != nullptr) poi->GetAttributes()->SetText(ResultAttributes::kContactText, c.extra);
        EXPECT_EQ(ExtPoiIdOf(poi), c.id) << (c.extra ? "" : "none");
    }
    EXPECT_EQ(ExtPoiIdOf(GeoResultPtr()), 0);
}

TEST_F(SearchServicesTest, TheShellsServicesReadTheController) {
    OverrideSearchServicesForTesting(nullptr);
    ISearchServices& shell = CurrentSearchServices();
    std::vector<GeoResultPtr> favourites;
    EXPECT_FALSE(shell.GetFavoritePois(favourites)) << "none loaded";
    EXPECT_EQ(shell.GetLastGpsPosition(), GeoPoint{});
    std::vector<std::wstring> names;
    EXPECT_FALSE(shell.GetLastTargetRouteNames(names)) << "no last target";
    // A last target without an open map lists no names: nothing is filtered.
    OverrideMapFunctionalityForTesting(nullptr);
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget()));
    names = {L"stale"};
    // True with an empty list, unlike the false above when there was no last target.
    EXPECT_TRUE(shell.GetLastTargetRouteNames(names));
    EXPECT_TRUE(names.empty());
    // An empty optional ends the override, whereas the nullptr above was itself an override
    // meaning no map.
    OverrideMapFunctionalityForTesting(std::nullopt);
}

}  // namespace
