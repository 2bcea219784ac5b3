/*
 * Loads category files into the table and checks lookups, names, overmaps and the sets of
 * categories available in a place. A main file gives the base categories under source 0, and an
 * overmap adds its own under its key and can hang subcategories under main ones. The availability
 * part asks the link for the type codes of a country, place or city, filters the table by them and
 * keeps the set until the scope or the table changes. The fixtures write their files first,
 * because a load reads them from the device folders.
 */
#include "search/categories/PoiCategoryTableImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/File.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoPlaceResult.h"
#include "tests/foundation/profile/ProfileTestFixture.h"
#include "tests/search/FakeRecordLink.h"

namespace {

using searchtest::LinkHolder;

// Category 1 and 2 share code 300; category 3 has two subcategories; "Caf\xC3\xA9s" is UTF-8.
const char* const kMainFile =
    "[General]\r\n"
    "NumCat=3\r\n"
    "UseSortKey=1\r\n"
    "Cat_1=12,300\r\n"
    "Cat_2=200,300|1\r\n"
    "Cat_3=101,102|5,7\r\n"
    "SubCat_1=200\r\n"
    "SubCat_5=101\r\n"
    "SubCat_7=102\r\n"
    "[Bitmap]\r\n"
    "Cat_3=cafe.bmp\r\n"
    "[SortKeys]\r\n"
    "Cat_1=2\r\n"
    "[0]\r\n"
    "Cat_3=Caf\xC3\xA9s\r\n"
    "SubCat_5=Eins\r\n"
    "[1]\r\n"
    "Cat_3=Coffee\r\n";

// An overmap file: its own category, and a base subcategory for main category 3 and for a
// category 9 that the main file does not have.
const char* const kOvermapFile =
    "[General]\r\n"
    "NumCat=1\r\n"
    "Cat_1=17|2\r\n"
    "SubCat_2=18\r\n"
    "BaseSubCatBegin=4\r\n"
    "BaseSubCat_4=19|3,9\r\n"
    "[0]\r\n"
    "Cat_1=Overmap one\r\n"
    "BaseSubCat_4=Base four\r\n";

// The source number in the keys of the overmap's categories. It is not the overmap id 3, which
// goes into their type codes.
constexpr uint32_t kOvermapKey = 7;

class PoiCategoryTableTest : public ProfileFixture {
protected:
    PoiCategoryTableTest() {
        table.SetCoreLink(link.Handle());
        WriteText(L"\\Prog\\poi.cat", kMainFile);
        // The entry below names extra.poi, while its categories are read from the .cat file of the
        // same name beside it.
        WriteText(L"\\Card\\Poi\\extra.cat", kOvermapFile);
        overmap->SetOvermapId(3);
    }

    static PoiOvermapEntryPtr Main(const std::wstring& path = L"\\Prog\\poi.cat") {
        return std::make_shared<PoiOvermapEntry>(path, 0, 0);
    }
    // Looks up with sort key -1 whatever the stored one is, since the table's order ignores the
    // sort key.
    PoiCategoryRecord Record(int32_t number, int32_t source = 0) const {
        PoiCategoryRecord record;
        EXPECT_TRUE(table.GetCategory(CategoryKey{-1, number, source}, record)) << number;
        return record;
    }
    const PoiCategoryEntry* Entry(int32_t number, int32_t source = 0) const {
        // The probe needs just the key. The pointer returned leads into the table, so it must not
        // be kept across a reload or a removal.
        const auto it = table.Categories().find(PoiCategoryEntry{CategoryKey{-1, number, source}, {}});
        return it == table.Categories().end() ? nullptr : &*it;
    }

    LinkHolder link;
    PoiCategoryTableImpl table;
    PoiOvermapEntryPtr overmap = std::make_shared<PoiOvermapEntry>(L"\\Card\\Poi\\extra.poi", kOvermapKey, 1);
};

TEST_F(PoiCategoryTableTest, MainFileGivesCategoriesChildrenBitmapsSortKeysAndNames) {
    ASSERT_TRUE(table.LoadFromFile(Main()));
    const PoiCategoryRecord cafe = Record(3);
    EXPECT_EQ(cafe.Types(), (std::set<int32_t>{101, 102}));
    EXPECT_EQ(cafe.GetKind(), PoiCategoryRecord::kCategory);
    EXPECT_EQ(cafe.GetBitmap(), L"cafe.bmp");
    EXPECT_EQ(cafe.GetName(), L"Caf\xE9s");
    EXPECT_EQ(cafe.GetKey().sortKey, -1);
    ASSERT_NE(Entry(3), nullptr);
    std::vector<std::pair<int32_t, int32_t>> children;
    for (const CategoryKey& key : Entry(3)->children) children.emplace_back(key.number, key.source);
    // A subcategory's number joins both numbers, the category in the upper 16 bits: subcategory 5
    // of category 3 is 0x30005. The same subcategory under two categories thus gets two keys.
    EXPECT_EQ(children, (std::vector<std::pair<int32_t, int32_t>>{{0x30005, 0}, {0x30007, 0}}));
    EXPECT_EQ(Record(0x30005).GetKind(), PoiCategoryRecord::kSubcategory);
    EXPECT_EQ(Record(0x30005).GetName(), L"Eins");
    EXPECT_EQ(Record(0x30007).Types(), (std::set<int32_t>{102}));
    // Without a bar: types only.
    EXPECT_EQ(Record(1).Types(), (std::set<int32_t>{12, 300}));
    EXPECT_TRUE(Entry(1)->children.empty());
    EXPECT_EQ(Record(1).GetKey().sortKey, 2);

    link->language = 1;
    // Names come from the section numbered like the link's language, so a change of language needs
    // this call but no new load of the categories.
    ASSERT_TRUE(table.ReloadNames());
    EXPECT_EQ(Record(3).GetName(), L"Coffee");
    // An empty value in the new language keeps the name.
    EXPECT_EQ(Record(0x30005).GetName(), L"Eins");
}

TEST_F(PoiCategoryTableTest, TypeListsReadLeadingNumbersAndFailAtZero) {
    struct Case {
        const wchar_t* text;
        bool ok;
        // Reading stops at the first character that is no digit, so 7x counts as 7, while x counts
        // as 0. A 0 fails the whole list and leaves the set empty: 5,0,6 does not keep the 5.
        std::set<int32_t> types;
    } const cases[] = {
        {L"101,102", true, {101, 102}},
        {L"12", true, {12}},
        {L" 7x,8", true, {7, 8}},
        {L"5,0,6", false, {}},
        {L"5,x", false, {}},
        {L"", false, {}},
    };
    for (const Case& c : cases) {
        std::set<int32_t> types{99};
        types.clear();
        EXPECT_EQ(PoiCategoryTableImpl::ParseTypeList(c.text, 0, false, types), c.ok) << c.text;
        EXPECT_EQ(types, c.types) << c.text;
    }
    std::set<int32_t> prefixed;
    // With the prefix flag the overmap id goes into the code: 17 is 0x11 and becomes 0x3811 for
    // overmap 3.
    ASSERT_TRUE(PoiCategoryTableImpl::ParseTypeList(L"17", 3, true, prefixed));
    EXPECT_EQ(prefixed, (std::set<int32_t>{0x3811}));
}

TEST_F(PoiCategoryTableTest, FailedLoadKeepsEarlierCategoriesWithoutNamesAndIsNotReadAgain) {
    WriteText(L"\\Prog\\bad.cat",
              "[General]\r\nNumCat=4\r\nCat_1=1\r\nCat_2=2\r\nCat_3=3\r\n[0]\r\nCat_1=One\r\n");
    // Cat_4 is announced but has no line, so the load fails there, before the name of Cat_1 is
    // set.
    EXPECT_FALSE(table.LoadFromFile(Main(L"\\Prog\\bad.cat")));
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(Record(i).GetName(), L"") << i;
    EXPECT_EQ(table.Categories().size(), 3u);
    // The entry counts as loaded: a second load reads nothing, even a mended file.
    WriteText(L"\\Prog\\bad.cat", "[General]\r\nNumCat=1\r\nCat_1=9\r\n");
    EXPECT_TRUE(table.LoadCategories(table.GetEntry(0)));
    EXPECT_EQ(Record(1).Types(), (std::set<int32_t>{1}));

    WriteText(L"\\Prog\\zero.cat", "[General]\r\nNumCat=2\r\nCat_1=5\r\nCat_2=5,0,6\r\n");
    EXPECT_FALSE(table.LoadFromFile(Main(L"\\Prog\\zero.cat")));
    // The new load dropped the three categories from before and kept the one that came ahead of
    // the failing line.
    EXPECT_EQ(table.Categories().size(), 1u);
}

TEST_F(PoiCategoryTableTest, MissingFileFailsAndIsNotCreated) {
    EXPECT_FALSE(table.LoadFromFile(Main(L"\\Prog\\none.cat")));
    // Looking for categories must leave no empty file behind.
    EXPECT_FALSE(platform::FileExists(L"\\Prog\\none.cat"));
    EXPECT_FALSE(table.LoadFromFile(Main(L"\\Prog\\noextension")));
    EXPECT_TRUE(table.Categories().empty());
}

TEST_F(PoiCategoryTableTest, OvermapPrefixesTypesAndHangsBaseSubcategoriesUnderMainCategories) {
    ASSERT_TRUE(table.LoadFromFile(Main()));
    table.AddOvermap(overmap);
    ASSERT_EQ(table.FindOvermap(kOvermapKey), overmap);
    const PoiCategoryRecord own = Record(1, kOvermapKey);
    EXPECT_EQ(own.Types(), (std::set<int32_t>{0x3811}));
    EXPECT_EQ(own.GetName(), L"Overmap one");
    // 18 is 0x12 and gets the same prefix as the overmap's own category; subcategory 2 under
    // category 1 is 0x10002.
    EXPECT_EQ(Record(0x10002, kOvermapKey).Types(), (std::set<int32_t>{0x3812}));
    // Base subcategory 4 joins main category 3; category 9 does not exist and is skipped.
    const PoiCategoryRecord base = Record(0x30004, kOvermapKey);
    EXPECT_EQ(base.GetKind(), PoiCategoryRecord::kBaseSubcategory);
    EXPECT_EQ(base.GetName(), L"Base four");
    // The child belongs to the overmap but hangs under a category of source 0, so its key differs
    // from the parent's in the source.
    EXPECT_EQ(Entry(3)->children.count(CategoryKey{-1, 0x30004, kOvermapKey}), 1u);
    // The main category takes over the new child's type: 19 is 0x13, hence 0x3813.
    EXPECT_TRUE(Record(3).Contains(0x3813));
    PoiCategoryRecord none;
    EXPECT_FALSE(table.GetCategory(CategoryKey{-1, 0x90004, kOvermapKey}, none));
    EXPECT_EQ(table.GetEntryOfType(0x3811), overmap);

    // Loaded once: a changed file is not read again.
    WriteText(L"\\Card\\Poi\\extra.cat", "[General]\r\nNumCat=1\r\nCat_1=55\r\n");
    table.AddOvermap(overmap);
    EXPECT_EQ(Record(1, kOvermapKey).Types(), (std::set<int32_t>{0x3811}));

    // The main file is rebuilt and the overmap attached again.
    WriteText(L"\\Card\\Poi\\extra.cat", kOvermapFile);
    ASSERT_TRUE(table.LoadFromFile(Main()));
    EXPECT_EQ(Record(1, kOvermapKey).Types(), (std::set<int32_t>{0x3811}));

    table.RemoveOvermap(overmap);
    EXPECT_EQ(table.FindOvermap(kOvermapKey), nullptr);
    EXPECT_EQ(Entry(1, kOvermapKey), nullptr);
    // Category 3 is left with its own subcategories 5 and 7; the removal also has to reach
    // children under categories of another source.
    EXPECT_EQ(table.CountChildren(CategoryKey{-1, 3, 0}, nullptr), 2);
}

TEST_F(PoiCategoryTableTest, FindOfTypeTestsTheFirstEntryLast) {
    ASSERT_TRUE(table.LoadFromFile(Main()));
    PoiCategoryRecord found;
    ASSERT_TRUE(table.FindCategoryOfType(300, found));
    // Categories 1 and 2 both hold 300, and the second wins because the first entry is tried last.
    // Type 12 shows that the first entry is still found when no other matches.
    EXPECT_EQ(found.GetKey().number, 2);
    ASSERT_TRUE(table.FindCategoryOfType(12, found));
    EXPECT_EQ(found.GetKey().number, 1);
    EXPECT_FALSE(table.FindCategoryOfType(999, found));
    ASSERT_TRUE(table.FindChildOfType(CategoryKey{-1, 3, 0}, 102, found));
    EXPECT_EQ(found.GetKey().number, 0x30007);
    // An unknown parent is a plain failure, not a search through the whole table.
    EXPECT_FALSE(table.FindChildOfType(CategoryKey{-1, 8, 0}, 102, found));
    std::set<int32_t> all;
    ASSERT_TRUE(table.GetAllTypes(all));
    EXPECT_EQ(all, (std::set<int32_t>{12, 101, 102, 200, 300}));
}

class PoiCategoryAvailabilityTest : public PoiCategoryTableTest {
protected:
    PoiCategoryAvailabilityTest() {
        EXPECT_TRUE(table.LoadFromFile(Main()));
        // One code for each kind of scope, each leading to another category: the country to 3, the
        // place to 1 and the city to 2. A wrong choice of scope therefore shows in the number.
        link->countryCodes[17] = {101};
        link->placeCodes[44] = {12};
        link->cityCodes[9] = {200};
    }
    GeoResultPtr Country(int32_t code) {
        // The handle made from this pointer takes over its ownership.
        auto* country = new GeoCountryResult();
        country->SetCode(code);
        return GeoResultPtr(country);
    }
    static std::vector<int32_t> Numbers(const PoiCategoryEntrySet& set) {
        std::vector<int32_t> numbers;
        for (const PoiCategoryEntry& entry : set) numbers.push_back(entry.key.number);
        return numbers;
    }
};

TEST_F(PoiCategoryAvailabilityTest, CountrySetTakesCategoriesAndMatchingChildren) {
    const PoiCategoryEntrySet& set = table.Availability().ForCountry(Country(17));
    ASSERT_EQ(Numbers(set), (std::vector<int32_t>{3}));
    // Category 3 matches through 101, which only subcategory 5 holds, so 0x30007 is left out of
    // the copy in the set although the table keeps it.
    EXPECT_EQ(set.begin()->children, (std::set<CategoryKey>{CategoryKey{-1, 0x30005, 0}}));
    // The same country again asks nothing.
    (void)table.Availability().ForCountry(Country(17));
    EXPECT_EQ(link->askedCountries, (std::vector<int32_t>{17}));
    // Without a country the country is 85.
    (void)table.Availability().ForCountry(nullptr);
    EXPECT_EQ(link->askedCountries.back(), 85);
    EXPECT_EQ(table.CountCategories(Country(17), true), 1);
    // Without the filter the main categories are counted, not their subcategories, which makes 3.
    EXPECT_EQ(table.CountCategories(nullptr, false), 3);
}

TEST_F(PoiCategoryAvailabilityTest, ScopeSetFollowsThePlaceElseTheCityElseIsEmpty) {
    GeoResultPtr country = Country(17);
    // A country alone is not a scope for this set: it needs a place or a city.
    EXPECT_TRUE(table.Availability().ForScope(country).empty());

    auto* city = new GeoCityResult();
    GeoResultPtr cityHandle(city);
    city->SetRecord(std::make_shared<CityRecord>(CityRecord{L"89073", 9, -1}));
    city->SetName(L"Ulm");
    EXPECT_EQ(Numbers(table.Availability().ForScope(cityHandle)), (std::vector<int32_t>{2}));

    auto* place = new GeoPlaceResult();
    GeoResultPtr placeHandle(place);
    place->SetPlaceId(44);
    place->SetParent(cityHandle);
    // The place hangs under the city, yet the place's code 12 decides; the city would have given
    // category 2.
    EXPECT_EQ(Numbers(table.Availability().ForScope(placeHandle)), (std::vector<int32_t>{1}));
    EXPECT_EQ(table.CountChildren(CategoryKey{-1, 1, 0}, placeHandle), 0);
    // 0 means that the category is available but has no children, and -1 that it is not in the
    // set. In the second case there is no child iterator either.
    EXPECT_EQ(table.CountChildren(CategoryKey{-1, 3, 0}, placeHandle), -1);
    EXPECT_EQ(table.CreateChildIterator(CategoryKey{-1, 3, 0}, placeHandle), nullptr);

    auto iterator = table.CreateIterator(placeHandle, false, -1);
    ASSERT_NE(iterator, nullptr);
    ASSERT_TRUE(iterator->IsValid());
    EXPECT_EQ(iterator->Current().GetKey().number, 1);
    iterator->Next();
    EXPECT_FALSE(iterator->IsValid());
    // Past the end the iterator gives an empty record with number 0 instead of failing.
    EXPECT_EQ(iterator->Current().GetKey().number, 0);

    // A scope without place or city empties the set; the same place then fills it again.
    EXPECT_TRUE(table.Availability().ForScope(country).empty());
    EXPECT_EQ(Numbers(table.Availability().ForScope(placeHandle)), (std::vector<int32_t>{1}));
}

TEST_F(PoiCategoryAvailabilityTest, ClosedCoreGivesNoIteratorAndEmptySets) {
    link->open = false;
    EXPECT_EQ(table.CreateIterator(nullptr, false, -1), nullptr);
    EXPECT_TRUE(table.Availability().ForCountry(Country(17)).empty());
    link->open = true;
    auto all = table.CreateIterator(nullptr, false, 0);
    int count = 0;
    for (; all->IsValid(); all->Next()) ++count;
    // The iteration covers the three categories of the main file; subcategories are reached
    // through their parents.
    EXPECT_EQ(count, 3);
}

// A set made while the core was closed is made again once it is open, for every scope.
TEST_F(PoiCategoryAvailabilityTest, SetsMadeWithTheCoreClosedAreMadeAgainWhenItOpens) {
    auto* city = new GeoCityResult();
    GeoResultPtr cityHandle(city);
    city->SetRecord(std::make_shared<CityRecord>(CityRecord{L"89073", 9, -1}));
    city->SetName(L"Ulm");
    auto* place = new GeoPlaceResult();
    GeoResultPtr placeHandle(place);
    place->SetPlaceId(44);
    const struct {
        const char* scope;
        // The lambdas name their return type because they would otherwise return a copy, and the
        // reference handed on would point to a destroyed temporary.
        std::function<const PoiCategoryEntrySet&()> ask;
        std::vector<int32_t> open;
    } cases[] = {
        {"country", [&]() -> const PoiCategoryEntrySet& { return table.Availability().ForCountry(Country(17)); }, {3}},
        {"place", [&]() -> const PoiCategoryEntrySet& { return table.Availability().ForScope(placeHandle); }, {1}},
        {"city", [&]() -> const PoiCategoryEntrySet& { return table.Availability().ForScope(cityHandle); }, {2}},
    };
    for (const auto& c : cases) {
        // Each case begins without a kept set, so the first answer has to be made with the core
        // closed.
        table.Availability().ResetAll();
        link->open = false;
        EXPECT_TRUE(c.ask().empty()) << c.scope;
        // Asked twice, since the first empty answer must not turn into a kept one while the core
        // stays closed.
        EXPECT_TRUE(c.ask().empty()) << c.scope;
        link->open = true;
        EXPECT_EQ(Numbers(c.ask()), c.open) << c.scope;
        // Made with the core open, it is kept while the scope stays.
        link->open = false;
        EXPECT_EQ(Numbers(c.ask()), c.open) << c.scope;
        link->open = true;
    }
    // One question in total: the closed core was not asked, and the kept set needed no second one.
    EXPECT_EQ(link->askedCountries, (std::vector<int32_t>{17}));
}

TEST_F(PoiCategoryAvailabilityTest, UnloadForgetsTheCountrySetOfTheGoneSource) {
    table.AddOvermap(overmap);
    link->countryCodes[17] = {101, 0x3811};
    // The source counts before the number in the table's order, so category 3 of source 0 comes
    // ahead of the overmap's category 1.
    ASSERT_EQ(Numbers(table.Availability().ForCountry(Country(17))), (std::vector<int32_t>{3, 1}));
    table.RemoveOvermap(overmap);
    // Asked again: a kept set would still name the overmap's category.
    EXPECT_EQ(Numbers(table.Availability().ForCountry(Country(17))), (std::vector<int32_t>{3}));
    EXPECT_EQ(link->askedCountries.size(), 2u);
}

TEST(CategoryKeyTest, TableOrderIgnoresSortKeyAndListOrderPutsMinusOneLast) {
    const CategoryKey a{5, 2, 0};
    const CategoryKey b{-1, 1, 0};
    const CategoryKey c{1, 1, 7};
    // The sign bit is set to show that numbers compare as unsigned: this key comes after number 2,
    // not before number 1.
    const CategoryKey d{-1, static_cast<int32_t>(0x80000000u), 0};
    std::vector<CategoryKey> keys{c, a, d, b};
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<CategoryKey>{b, a, d, c}));
    std::sort(keys.begin(), keys.end(), CategoryKeyBySortKey());
    // The sort keys 1 and 5 come first. The two keys with -1 follow, and between them the table's
    // order decides, so number 1 precedes 0x80000000.
    EXPECT_EQ(keys, (std::vector<CategoryKey>{c, a, b, d}));
}

}  // namespace
