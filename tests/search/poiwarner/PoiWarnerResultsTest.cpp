// The search services' answers to the POI warner: category types and POI results.
#include <gtest/gtest.h>

#include <set>

#include "engine/routing/nearby/GeoResult.h"
#include "search/poiwarner/PoiWarnerResults.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "tests/support/StubMapElement.h"

namespace {

GeoResultPtr Category(int kind, const std::set<int32_t>& types, int32_t first = -1, int32_t last = -1) {
    PoiCategoryRecord record;
    record.Types() = types;
    record.SetRange(first, last);
    auto* result = new GeoPoiCategoryResult(kind);
    GeoResultPtr handle(result);
    result->SetCategory(record);
    return handle;
}

TEST(PoiWarnerResults, CategoryTypesOfCategoriesAndSubcategoriesOnly) {
    PoiWarnerResults results;
    std::set<int32_t> types;
    int32_t first = 0;
    int32_t last = 0;
    ASSERT_TRUE(results.GetCategoryTypes(Category(13, {101, 105}), types, first, last));
    EXPECT_EQ(types, (std::set<int32_t>{101, 105}));
    ASSERT_TRUE(results.GetCategoryTypes(Category(14, {}, 200, 250), types, first, last));
    EXPECT_TRUE(types.empty());
    EXPECT_EQ(first, 200);
    EXPECT_EQ(last, 250);
    // No types, another kind, a plain result, none.
    EXPECT_FALSE(results.GetCategoryTypes(Category(13, {}), types, first, last));
    EXPECT_FALSE(results.GetCategoryTypes(Category(12, {7}), types, first, last));
    EXPECT_FALSE(results.GetCategoryTypes(GeoResultPtr(new GeoResult(15)), types, first, last));
    EXPECT_FALSE(results.GetCategoryTypes(GeoResultPtr(), types, first, last));
}

TEST(PoiWarnerResults, NoPoiResultWithoutAnOpenCore) {
    PoiWarnerResults results;
    testsupport::StubMapElement poi(5, 610);
    EXPECT_EQ(results.CreatePoiResult(quor::IntfPtr<IRariDidCoreLink>(), poi, 100), nullptr);
}

TEST(PoiWarnerResults, RegisteringMakesThemTheWarners) {
    RegisterPoiWarnerResults();
    EXPECT_NE(GetPoiWarnerResults(), nullptr);
    SetPoiWarnerResults(nullptr);
}

}  // namespace
