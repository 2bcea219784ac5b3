// The POIs of a category inside its country.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/DebugTrace.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"
#include "search/resultlists/CategoryPoiSearch.h"
#include "tests/search/FakeRecordLink.h"
#include "tests/search/FakeStreetData.h"

namespace resultlisttest {
namespace {

constexpr int kPoiLevel = 4;
constexpr int32_t kGermany = 49;
constexpr int32_t kAustria = 43;

// At namespace scope because the trace sink is a plain function, which cannot carry a list of its
// own.
std::vector<std::wstring> traced;
void Trace(const wchar_t* format) { traced.emplace_back(format); }

// Six POIs around one country and one category, of which three fit both. The others each miss one
// condition: the country code, the position or the type.
struct PoiFixture {
    searchtest::LinkHolder link;
    GeoResultPtr country;
    GeoResultPtr category;

    PoiFixture() {
        // The rectangle spans 5 to 15 and 47 to 55. POI 4 at 11, 48 is inside it, so only its
        // country code shows that it belongs to the neighbour.
        link->countries[{kGermany, 0}] =
            std::make_shared<const CountryRecord>(CountryRecord{L"Deutschland", kGermany, GeoRect{5, 47, 15, 55}});
        // Arrival order differs from name order on purpose.
        AddPoi(1, L"B\u00e4ren Apotheke", kGermany, {9, 50});
        AddPoi(2, L"Adler Apotheke", kGermany, {9, 51});
        AddPoi(3, L"Apotheke am Markt", kGermany, {10, 50});
        AddPoi(4, L"Apotheke Nord", kAustria, {11, 48});      // a neighbour's, inside the rectangle
        AddPoi(5, L"Apotheke Fern", kGermany, {30, 60});      // outside the country
        AddPoi(6, L"Apotheke Bahnhof", kGermany, {9, 50}, 0x900);  // another category
        auto* c = new GeoCountryResult();
        country = GeoResultPtr(c);
        c->SetCode(kGermany);
        category = Category(GeoPoiCategoryResult::kCategoryKind, L"Apotheken", 0x801, 0x810, country);
    }
    // The default type 0x805 lies within the category's range 0x801 to 0x810, whereas the 0x900 of
    // POI 6 lies above it.
    void AddPoi(int32_t id, const wchar_t* name, int32_t code, GeoPoint at, uint16_t type = 0x805) {
        auto* poi = new searchtest::FakeElement(id, type);
        poi->name = name;
        poi->countryCode = static_cast<uint16_t>(code);
        poi->shape = {at};
        link->elements.push_back(IMapElementPtr(poi));
    }
    // The range covers the POI types of the category; the parent may be a country or, for a
    // subcategory, another category.
    GeoResultPtr Category(int kind, const wchar_t* name, int32_t first, int32_t last, const GeoResultPtr& parent) {
        auto* c = new GeoPoiCategoryResult(kind);
        GeoResultPtr holder(c);
        PoiCategoryRecord record;
        record.SetName(name);
        record.SetRange(first, last);
        c->SetCategory(record);
        c->SetParent(parent);
        return holder;
    }
    std::vector<std::wstring> List(const GeoResultPtr& parent, const wchar_t* name,
                                   std::vector<std::vector<int>>* chains = nullptr) {
        CategoryPoiSearch search(parent, name, kPoiLevel);
        // Must come before First, which already reads the POIs through the link.
        search.SetCoreLink(link.Handle());
        std::vector<std::wstring> names;
        GeoResultPtr r;
        for (search.First(r); r; search.Next(r)) {
            names.push_back(r->Name());
            if (chains != nullptr) {
                std::vector<int> kinds;
                // Notes the kinds from the POI up to the root, but only for callers that pass a
                // list.
                for (GeoResultPtr up = r; up; up = up->GetParent()) kinds.push_back(up->GetKind());
                chains->push_back(kinds);
            }
        }
        return names;
    }
};

// Apotheke am Markt starts with the typed text and comes first. The other two have it in their
// second word, share a score and follow by name, Adler before Bären.
TEST(CategoryPoiSearchTest, BestScoreFirstThenNameOrderWithoutTheNeighboursPois) {
    PoiFixture f;
    traced.clear();
    SetDebugTraceSink(&Trace);
    std::vector<std::vector<int>> chains;
    const auto names = f.List(f.category, L"Apo", &chains);
    // The sink is global, so it is taken away before the second listing, which would otherwise go
    // on adding to the list.
    SetDebugTraceSink(nullptr);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Apotheke am Markt", L"Adler Apotheke", L"B\u00e4ren Apotheke"}));
    // A single message is expected for the run, although three of the six POIs are left out.
    EXPECT_EQ(traced, (std::vector<std::wstring>{CategoryPoiSearch::kSkippedText}));
    ASSERT_EQ(chains.size(), 3u);
    EXPECT_EQ(chains[0], (std::vector<int>{15, 13, 0}));

    // Every POI of the range when nothing is typed, still in name order within a score.
    const auto all = f.List(f.category, L"");
    // Without typed text there is nothing to score by, so Adler now comes before Apotheke am
    // Markt.
    EXPECT_EQ(all, (std::vector<std::wstring>{L"Adler Apotheke", L"Apotheke am Markt", L"B\u00e4ren Apotheke"}));
}

// The subcategory narrows the range to 0x803 to 0x806, which still holds 0x805. The result gets
// copies of subcategory and category, so changes to its chain do not touch the ones passed in; the
// country is shared, as the equal pointer shows.
TEST(CategoryPoiSearchTest, HangsUnderCopiesOfSubcategoryAndCategoryUnderTheCountry) {
    PoiFixture f;
    const GeoResultPtr sub = f.Category(GeoPoiCategoryResult::kSubcategoryKind, L"Notdienst", 0x803, 0x806, f.category);
    CategoryPoiSearch search(sub, L"Adler", kPoiLevel);
    search.SetCoreLink(f.link.Handle());
    ASSERT_TRUE(search.CanStart());
    GeoResultPtr poi;
    search.First(poi);
    ASSERT_TRUE(poi);
    EXPECT_EQ(poi->GetKind(), CategoryPoiSearch::kKind);
    GeoResultPtr subCopy = poi->GetParent();
    ASSERT_TRUE(subCopy);
    EXPECT_EQ(subCopy->GetKind(), 14);
    EXPECT_NE(subCopy.Get(), sub.Get());
    EXPECT_EQ(subCopy->Name(), L"Notdienst");
    GeoResultPtr categoryCopy = subCopy->GetParent();
    ASSERT_TRUE(categoryCopy);
    EXPECT_EQ(categoryCopy->GetKind(), 13);
    EXPECT_NE(categoryCopy.Get(), f.category.Get());
    EXPECT_EQ(categoryCopy->GetParent().Get(), f.country.Get());
    auto* record = dynamic_cast<GeoPoiResult*>(poi.Get());
    ASSERT_TRUE(record && record->GetPoi());
    // Id 2 is Adler Apotheke, the one POI whose name has the typed text.
    EXPECT_EQ(record->GetPoi()->elementId, 2);
    EXPECT_EQ(record->GetPoi()->countryCode, kGermany);
}

TEST(CategoryPoiSearchTest, NoPoisWithoutTheTypeBitCategoryOrOpenCore) {
    PoiFixture f;
    // The range starts at 0x005, without the 0x800 bit that 0x801 has. It reaches up to 0x805 and
    // so would take in the fixture's POIs, but the search must refuse it before it queries any
    // element.
    const GeoResultPtr plain = f.Category(GeoPoiCategoryResult::kCategoryKind, L"Alt", 0x005, 0x805, f.country);
    EXPECT_TRUE(f.List(plain, L"").empty());
    EXPECT_EQ(f.link->elementQueries, 0);

    // A country is no category, so the search cannot start from it.
    EXPECT_FALSE(CategoryPoiSearch(f.country, L"", kPoiLevel).CanStart());
    EXPECT_TRUE(f.List(f.country, L"").empty());
    f.link->open = false;
    EXPECT_TRUE(f.List(f.category, L"").empty());

    // A clone starts without candidates and finds them on its own run.
    f.link->open = true;
    CategoryPoiSearch search(f.category, L"", kPoiLevel);
    search.SetCoreLink(f.link.Handle());
    GeoResultPtr r;
    search.First(r);
    // Cloned after the original has run, to show that its candidates are not taken along. The link
    // is, as the clone finds POIs without a SetCoreLink call of its own.
    std::unique_ptr<SearchBase> clone = search.Clone();
    EXPECT_EQ(dynamic_cast<CategoryPoiSearch&>(*clone).GetCandidateCount(), 0u);
    clone->First(r);
    EXPECT_TRUE(r);
}

}  // namespace
}  // namespace resultlisttest
