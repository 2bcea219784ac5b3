/*
 * Runs the POI subcategory search against a real category table that is loaded from a small text
 * file. The fixture writes the file, loads the table and joins it to a fake core link. Tests then
 * build a search from a parent result, a name filter and a restrict flag. Names walks a search
 * with First and Next, while the count, the applicability and the cloning are asked for directly.
 * Category results are read from the same table, so the parents agree with what the searches find.
 */
#include "app/formatters/search/CPoiSubCategorySearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/categories/PoiCategoryTableImpl.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "tests/foundation/profile/ProfileTestFixture.h"
#include "tests/search/FakeRecordLink.h"
#include "tests/support/formatters/SearchResultTree.h"

namespace {

using testsupport::MakeResult;

// Category 1 without subcategories; category 2 with three, in the order 5, 6, 7.
const char* const kSubcategoryFile =
    "[General]\r\n"
    "NumCat=2\r\n"
    "Cat_1=10\r\n"
    "Cat_2=20,21,22|5,6,7\r\n"
    "SubCat_5=20\r\n"
    "SubCat_6=21\r\n"
    "SubCat_7=22\r\n"
    "[0]\r\n"
    "Cat_1=Fuel\r\n"
    "Cat_2=Food\r\n"
    "SubCat_5=Bakery\r\n"
    "SubCat_6=Bar\r\n"
    "SubCat_7=Cafe\r\n";

class PoiSubCategorySearchTest : public ProfileFixture {
protected:
    PoiSubCategorySearchTest() {
        WriteText(L"\\Prog\\poi.cat", kSubcategoryFile);
        // The two refer to each other: the table gets the link's handle, and the link gets a plain
        // pointer to the table.
        table.SetCoreLink(link.Handle());
        link->table = &table;
        link->open = true;
        // An ASSERT cannot be used in a constructor, so a failed load is only recorded and the
        // test body still runs.
        EXPECT_TRUE(table.LoadFromFile(std::make_shared<PoiOvermapEntry>(L"\\Prog\\poi.cat", 0, 0)));
    }

    // The category result of the number, below the parent.
    GeoResultPtr Category(int32_t number, const GeoResultPtr& parent = nullptr) {
        PoiCategoryRecord record;
        // A number that the table lacks fails here, but a result with an unfilled record is still
        // returned.
        EXPECT_TRUE(table.GetCategory(CategoryKey{-1, number, 0}, record));
        auto* category = new GeoPoiCategoryResult(GeoPoiCategoryResult::kCategoryKind);
        category->SetCategory(record);
        if (parent) category->SetParent(parent);
        return GeoResultPtr(category);
    }
    SearchBasePtr Make(const GeoResultPtr& parent, const wchar_t* name, bool restrict = false) {
        SearchBasePtr search = CPoiSubCategorySearch::Create(parent, name, 4, restrict);
        search->SetCoreLink(link.Handle());
        return search;
    }
    // The reference is valid only while the search lives. In Of(Make(...)).CountResults(0) the
    // temporary pointer lasts until the end of the full expression, which is long enough. A search
    // of another type makes the cast throw.
    static CPoiSubCategorySearch& Of(const SearchBasePtr& search) {
        return dynamic_cast<CPoiSubCategorySearch&>(*search);
    }
    // Every result's name; each is a subcategory below the category.
    static std::vector<std::string> Names(SearchBase& search, const GeoResultPtr& category) {
        std::vector<std::string> names;
        GeoResultPtr result;
        for (search.First(result); result; search.Next(result)) {
            EXPECT_EQ(result->GetKind(), GeoPoiCategoryResult::kSubcategoryKind);
            EXPECT_EQ(result->GetParent(), category);
            std::string name;
            // The cast keeps just the low part of each character, which is enough for the ASCII
            // names in kSubcategoryFile.
            for (const wchar_t* at = result->GetName(); at != nullptr && *at != 0; ++at) name += static_cast<char>(*at);
            names.push_back(name);
        }
        return names;
    }

    // Declared before the table, so that the table is destroyed first, while the link still
    // exists.
    searchtest::LinkHolder link;
    PoiCategoryTableImpl table;
};

TEST_F(PoiSubCategorySearchTest, ListsTheMatchingSubcategoriesOfTheCategory) {
    const GeoResultPtr food = Category(2);
    // The parent here is a leaf below the category. The search has to climb to the category, and
    // its results hang below food, not below the leaf.
    const SearchBasePtr all = Make(MakeResult(14, L"Leaf", food), L"");
    EXPECT_EQ(Names(*all, food), (std::vector<std::string>{"Bakery", "Bar", "Cafe"}));
    EXPECT_EQ(Of(all).CountResults(0), 3);
    const SearchBasePtr bars = Make(food, L"Ba");
    EXPECT_EQ(Names(*bars, food), (std::vector<std::string>{"Bakery", "Bar"}));
}

TEST_F(PoiSubCategorySearchTest, CountsIgnoreTheNameAndTheLimit) {
    const SearchBasePtr none = Make(Category(2), L"Qqq");
    GeoResultPtr result;
    none->First(result);
    EXPECT_FALSE(result);
    EXPECT_EQ(Of(none).CountResults(0), 3);
    EXPECT_EQ(Of(none).CountResults(1), 3);
    // Category 1 exists but has no subcategories, which counts as 0. The -1 in the next test means
    // that no count could be made.
    EXPECT_EQ(Of(Make(Category(1), L"")).CountResults(0), 0);
}

TEST_F(PoiSubCategorySearchTest, NeedsACategoryAndAnOpenCore) {
    for (const GeoResultPtr& parent : {MakeResult(6, L"Place"), GeoResultPtr()}) {
        const SearchBasePtr search = Make(parent, L"");
        EXPECT_EQ(Of(search).CountResults(0), -1);
        EXPECT_EQ(search->Skip(10), ~0u);
        GeoResultPtr result;
        search->First(result);
        EXPECT_FALSE(result);
        EXPECT_FALSE(Of(search).IsApplicable());
    }
    link->open = false;
    // The parent is good this time, so the closed link alone causes the -1.
    EXPECT_EQ(Of(Make(Category(2), L"")).CountResults(0), -1);
}

TEST_F(PoiSubCategorySearchTest, RestrictedSearchesNeedAPlaceOrCity) {
    EXPECT_TRUE(Of(Make(Category(2), L"", false)).IsApplicable());
    EXPECT_FALSE(Of(Make(Category(2), L"", true)).IsApplicable());
    // The kind above the category decides: 5 and 6 let a restricted search run, while 8 below and
    // a category without a parent do not.
    for (const int kind : {5, 6}) {
        EXPECT_TRUE(Of(Make(Category(2, MakeResult(kind, L"Area")), L"", true)).IsApplicable()) << kind;
    }
    EXPECT_FALSE(Of(Make(Category(2, MakeResult(8, L"Street place")), L"", true)).IsApplicable());
}

TEST_F(PoiSubCategorySearchTest, AClonesStartsWithoutTheIteration) {
    const GeoResultPtr food = Category(2);
    const SearchBasePtr search = Make(food, L"");
    GeoResultPtr result;
    search->First(result);
    ASSERT_TRUE(result);
    ASSERT_TRUE(Of(search).IsIterating());
    const std::unique_ptr<SearchBase> clone = search->Clone();
    EXPECT_FALSE(dynamic_cast<CPoiSubCategorySearch&>(*clone).IsIterating());
    // The result still holds Bakery from the First above, so this also shows that Next empties it.
    clone->Next(result);
    EXPECT_FALSE(result) << "a clone's Next has no iteration to go on with";
    EXPECT_EQ(Names(*clone, food).size(), 3u);
    // The clone has been walked to its end by now, yet the original moves from Bakery to Bar, so
    // the two share no position.
    search->Next(result);
    ASSERT_TRUE(result);
    EXPECT_STREQ(result->GetName(), L"Bar") << "the original goes on where it stood";
}

}  // namespace
