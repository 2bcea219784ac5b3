/*
 * Checks what CFastAccessFormatter writes into a CFastAccessData. The fixture fills the shared
 * fake services with four favourite categories and makes one icon known for each. The tests then
 * change those services or the manager between GetData calls and compare the rows and flags that
 * come out.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/formatters/search/CFastAccessFormatter.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "tests/app/formatters/search/SearchTestKit.h"

namespace {

class FastAccessFormatterTest : public searchtest::SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            GeoResultPtr category = searchtest::Chain({{13}});
            category->SetName((L"Nearby " + std::to_wstring(i)).c_str());
            category->GetAttributes()->SetText(ResultAttributes::kBitmapName, L"near" + std::to_wstring(i) + L".png");
            services.favorites.push_back(category);
            // The icon is known by its name without the .png that the bitmap attribute carries, so
            // 700 + i comes out only if the ending is replaced by the suffix.
            KnowIcon(L"near" + std::to_wstring(i), L"_B", 700 + i);
        }
    }
};

TEST_F(FastAccessFormatterTest, TheFirstFavouritesWithNamesIconsAndIndexes) {
    CFastAccessFormatter formatter(3);
    CFastAccessData data;
    ASSERT_TRUE(formatter.GetData(data));
    ASSERT_EQ(data.categories.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(std::string(data.categories[i].name.GetUtf8()), "Nearby " + std::to_string(i));
        EXPECT_EQ(data.categories[i].iconId, 700 + i);
        EXPECT_EQ(data.categories[i].categoryId, i);
    }
    // The limit of 3 is an upper bound: with two favourites left the same formatter gives two rows
    // and still succeeds.
    services.favorites.resize(2);
    CFastAccessData fewer;
    ASSERT_TRUE(formatter.GetData(fewer));
    EXPECT_EQ(fewer.categories.size(), 2u);
    services.hasFavorites = false;
    CFastAccessData none;
    EXPECT_FALSE(formatter.GetData(none));
}

TEST_F(FastAccessFormatterTest, NearbySearchesNeedAPlaceToSearchAround) {
    const struct {
        int32_t useReference;
        GeoPoint last;
        bool enabled;
    } cases[] = {{0, {}, false}, {1, {}, true}, {0, {8.5f, 47.0f}, true}};
    CFastAccessFormatter formatter(3);
    for (const auto& c : cases) {
        manager->SetUseSearchCentre(c.useReference);
        services.lastGps = c.last;
        CFastAccessData data;
        ASSERT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.categoriesEnabled, c.enabled ? 1 : 0);
        EXPECT_EQ(data.nearbyButtonsGreyed, c.enabled ? 0 : 1);
    }
}

}  // namespace
