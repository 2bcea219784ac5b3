// The search over the entries below a result: a category's subcategories, a list entry's
// sub-entries filtered by name, and a result without children.
#include "app/dialogs/search/SubResultSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/search/NameListSearch.h"
#include "app/formatters/search/CPoiSubCategorySearch.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/facade/AddressSearch.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"
#include "tests/foundation/profile/ProfileTestFixture.h"

namespace {

using destinationtest::Delivered;
using destinationtest::Names;
using destinationtest::Walk;
using resultlisttest::ListEntry;
using Strings = std::vector<std::wstring>;

// Category 1 without subcategories; category 2 with two.
const char* const kCategoryFile =
    "[General]\r\n"
    "NumCat=2\r\n"
    "Cat_1=10\r\n"
    "Cat_2=20,21|5,6\r\n"
    "SubCat_5=20\r\n"
    "SubCat_6=21\r\n"
    "[0]\r\n"
    "Cat_1=Fuel\r\n"
    "Cat_2=Food\r\n"
    "SubCat_5=Bakery\r\n"
    "SubCat_6=Bar\r\n";

class SubResultSearchTest : public ProfileFixture {
protected:
    SubResultSearchTest() {
        WriteText(L"\\Prog\\poi.cat", kCategoryFile);
        table_.SetCoreLink(link_.Handle());
        link_->table = &table_;
        link_->language = 0;
        EXPECT_TRUE(table_.LoadFromFile(std::make_shared<PoiOvermapEntry>(L"\\Prog\\poi.cat", 0, 0)));
        // Country list of code 49: "Deutschland" with the sub-list 3 of two states (read
        // under 149, its object reporting 49), "Monaco" without one.
        link_->lists[49] = {ListEntry(L"Deutschland", 1, 3), ListEntry(L"Monaco", 2)};
        link_->AddObject(3, 49, L"Deutschland", 49);
        link_->subLists[{3, 149}] = {ListEntry(L"Hessen", 7), ListEntry(L"Bayern", 9)};
    }
    GeoResultPtr Category(int32_t number) {
        PoiCategoryRecord record;
        EXPECT_TRUE(table_.GetCategory(CategoryKey{-1, number, 0}, record));
        auto* category = new GeoPoiCategoryResult(GeoPoiCategoryResult::kCategoryKind);
        category->SetCategory(record);
        return GeoResultPtr(category);
    }
    // The list entry of the name as the country list delivers it.
    GeoResultPtr Entry(const wchar_t* name) {
        SearchBasePtr list = MakeNameListSearch(name, 4, -1);
        list->SetCoreLink(link_.Handle());
        GeoResultPtr first;
        list->First(first);
        return first;
    }
    SearchBasePtr Made(const GeoResultPtr& result, const wchar_t* name) {
        SearchBasePtr search = MakeSubResultSearch(result, name, 4);
        search->SetCoreLink(link_.Handle());
        return search;
    }
    int32_t Count(const GeoResultPtr& result, const wchar_t* name = L"") {
        AddressSearch facade;
        facade.SetCoreLink(link_.Handle());
        return facade.CountResults(Made(result, name), 0);
    }

    destinationtest::SourcedLink link_;
    PoiCategoryTableImpl table_;
};

TEST_F(SubResultSearchTest, ACategoryCountsAndListsItsSubcategories) {
    const GeoResultPtr food = Category(2);
    EXPECT_NE(dynamic_cast<CPoiSubCategorySearch*>(Made(food, L"").Get()), nullptr);
    EXPECT_EQ(Count(food), 2);
    const SearchBasePtr bars = Made(food, L"Bar");
    const std::vector<Delivered> found = Walk(*bars);
    ASSERT_EQ(Names(found), Strings{L"Bar"});
    EXPECT_EQ(found[0].kind, 14);
    EXPECT_EQ(Count(Category(1)), 0);
}

TEST_F(SubResultSearchTest, AListEntrysSubEntriesBelowIt) {
    const GeoResultPtr germany = Entry(L"Deu");
    ASSERT_TRUE(germany);
    EXPECT_EQ(Count(germany), 2);
    SearchBasePtr all = Made(germany, L"");
    const std::vector<Delivered> found = Walk(*all);
    ASSERT_EQ(Names(found), (Strings{L"Bayern", L"Hessen"}));
    EXPECT_EQ(found[0].kind, 2);
    GeoResultPtr first;
    all->First(first);
    EXPECT_EQ(first->GetParent(), germany);

    // A name keeps the matching children only.
    SearchBasePtr named = Made(germany, L"Hes");
    EXPECT_EQ(Names(Walk(*named)), Strings{L"Hessen"});
    EXPECT_EQ(Count(germany, L"Hes"), 1);
}

TEST_F(SubResultSearchTest, ResultsWithoutChildrenCountNone) {
    EXPECT_EQ(Count(Entry(L"Mon")), 0);
    // A sub-entry has no sub-list of its own; a result of another kind holds no list entry.
    SearchBasePtr states = Made(Entry(L"Deu"), L"");
    GeoResultPtr state;
    states->First(state);
    ASSERT_TRUE(state);
    EXPECT_EQ(Count(state), 0);
    EXPECT_EQ(Count(resultlisttest::Chain::Make().street), 0);
    // A closed core gives nothing.
    link_->open = false;
    SearchBasePtr closed = Made(Entry(L"Deu"), L"");
    EXPECT_TRUE(Walk(*closed).empty());
}

}  // namespace
