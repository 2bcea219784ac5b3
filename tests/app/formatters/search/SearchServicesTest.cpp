#include "app/formatters/search/SearchServices.h"

#include <gtest/gtest.h>

#include "app/formatters/search/CFavoritePoiListFormatter.h"
#include "app/formatters/search/CFavoritePoiSearchRequest.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "tests/app/formatters/search/SearchTestKit.h"

namespace {

class SearchServicesTest : public searchtest::SearchTest {};

TEST_F(SearchServicesTest, WithoutControllerOrCoreTheShellsServicesAnswerNoneAndMakeNothing) {
    OverrideSearchServicesForTesting(nullptr);
    controller = nullptr;
    app.Stop();
    ASSERT_FALSE(CNavAppController::HasInstance());
    const bool coreBefore = RariDidCoreImpl::HasInstance();
    ISearchServices& shell = CurrentSearchServices();
    std::vector<GeoResultPtr> favourites;
    EXPECT_FALSE(shell.GetFavoritePois(favourites));
    EXPECT_EQ(shell.GetLastGpsPosition(), GeoPoint{});
    EXPECT_FALSE(shell.GetCountryContext());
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
    EXPECT_FALSE(CNavAppController::HasInstance());
    EXPECT_EQ(RariDidCoreImpl::HasInstance(), coreBefore);
}

TEST_F(SearchServicesTest, TheShellsServicesReadTheController) {
    OverrideSearchServicesForTesting(nullptr);
    ISearchServices& shell = CurrentSearchServices();
    std::vector<GeoResultPtr> favourites;
    EXPECT_FALSE(shell.GetFavoritePois(favourites)) << "none loaded";
    EXPECT_EQ(shell.GetLastGpsPosition(), GeoPoint{});
    std::vector<std::wstring> names;
    EXPECT_FALSE(shell.GetLastTargetRouteNames(names)) << "no last target";
}

}  // namespace
