/*
 * Finds POI categories by name and hands them out one at a time as results. First resets the
 * search, takes the table and the context result, and opens a query: one per data set through
 * AdvanceQuery, or one merged walk made by Collect. FetchCurrent steps over the records of query_
 * that Accepts refuses and moves to the following query when one runs out; Next first steps off
 * the record delivered last. Table has to be called before AdvanceQuery or Collect, as both use
 * the stored categoryTable_.
 */
#include "search/categorysearch/PoiCategoryNameSearch.h"

#include <new>
#include <set>
#include <utility>

#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/categories/LinkedCategoryTable.h"
#include "search/categories/PoiCategoryIterator.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/results/GeoPoiCategoryResult.h"

namespace {

constexpr int kCityKind = 5;
constexpr int kPlaceKind = 6;
// The first category of the main category file stands for every category; it is offered
// only for a name that leaves nothing to type.
constexpr int32_t kCatchAllNumber = 1;

}  // namespace

SearchBasePtr PoiCategoryNameSearch::Create(GeoResultPtr parent, const wchar_t* name, int level, MapSelection scope) {
    return SearchBasePtr(new (std::nothrow) PoiCategoryNameSearch(std::move(parent), name, level, std::move(scope)));
}

PoiCategoryNameSearch::PoiCategoryNameSearch(GeoResultPtr parent, const wchar_t* name, int level, MapSelection scope)
    : NamedSearch(std::move(parent), name, level),
      nameFilter_(GetName(), SearchLevelMask(GetLevel())),
      scope_(std::move(scope)),
      mainDataPending_(scope_.mainDataPosition) {}

// The running query and the collection are not copied, so a clone has to begin with First. The
// filter is built anew from the copied name and level.
PoiCategoryNameSearch::PoiCategoryNameSearch(const PoiCategoryNameSearch& other)
    : NamedSearch(other),
      nameFilter_(GetName(), SearchLevelMask(GetLevel())),
      contextResult_(other.contextResult_),
      scope_(other.scope_),
      mainDataPending_(scope_.mainDataPosition),
      categoryTable_(other.categoryTable_) {}

PoiCategoryNameSearch::~PoiCategoryNameSearch() = default;

std::unique_ptr<SearchBase> PoiCategoryNameSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) PoiCategoryNameSearch(*this));
}

// A country alone does not do when an area is needed, except for a search over the country's
// categories.
bool PoiCategoryNameSearch::CanStart() {
    if (!scope_.needsArea || scope_.countryCategories) return true;
    const GeoResultPtr& parent = GetParentResult();
    if (!parent) return false;
    return GeoResult::FindAncestor(parent, kPlaceKind) || GeoResult::FindAncestor(parent, kCityKind);
}

void PoiCategoryNameSearch::Reset() {
    NamedSearch::Reset();
    contextResult_ = nullptr;
    query_.reset();
    collection_.reset();
    dataSetIndex_ = 0;
    mainDataPending_ = scope_.mainDataPosition;
    allQueried_ = false;
}

bool PoiCategoryNameSearch::Prepare() {
    const quor::IntfPtr<IRariDidCoreLink>& link = GetCoreLink();
    if (!link || !link->IsCoreOpen()) return false;
    const GeoResultPtr& parent = GetParentResult();
    if (!parent) return true;
    // The innermost context wins: place, then city, then country. With none found contextResult_
    // is null and the search may still run.
    for (const int kind : {kPlaceKind, kCityKind, GeoResult::kCountry}) {
        contextResult_ = GeoResult::FindAncestor(parent, kind);
        if (contextResult_) break;
    }
    return true;
}

PoiCategoryTableImpl* PoiCategoryNameSearch::Table() {
    // Asked anew on every run: the table goes with the map set that it belongs to.
    categoryTable_ = LinkedCategoryTable(GetCoreLink().Get());
    return categoryTable_;
}

unsigned PoiCategoryNameSearch::Skip(unsigned /*count*/) {
    if (!Prepare() || Table() == nullptr) return ~0u;
    // Counts all categories of the scope; neither the name nor the data sets narrow it.
    return static_cast<unsigned>(categoryTable_->CountCategories(contextResult_, scope_.countryCategories));
}

void PoiCategoryNameSearch::First(GeoResultPtr& out) {
    Reset();
    out = nullptr;
    if (!Prepare() || Table() == nullptr) return;
    if (scope_.collect) {
        Collect();
    } else {
        (void)AdvanceQuery();
    }
    FetchCurrent(out);
}

void PoiCategoryNameSearch::Next(GeoResultPtr& out) {
    if (query_ && query_->IsValid()) query_->Next();
    FetchCurrent(out);
}

bool PoiCategoryNameSearch::AdvanceQuery() {
    // After the query over all data a further call ends here, so its categories are not delivered
    // again by source.
    if (allQueried_ || categoryTable_ == nullptr) return false;
    for (;;) {
        bool haveKey = true;
        int32_t key = kAllData;
        if (scope_.allCategoriesFirst && !allQueried_) {
            allQueried_ = true;
        } else if (dataSetIndex_ == mainDataPending_) {
            key = kMainData;
            // -1 equals no index, so the main data comes once. With position 1 and two data sets
            // the order is first set, main data, second set.
            mainDataPending_ = -1;
        } else if (dataSetIndex_ >= 0 && static_cast<size_t>(dataSetIndex_) < scope_.dataSets.size()) {
            const quor::RefCntPtr<PoiOvermapEntry>& entry = scope_.dataSets[static_cast<size_t>(dataSetIndex_++)];
            // A missing entry queries nothing rather than everything.
            if (!entry) continue;
            key = static_cast<int32_t>(entry->GetDataKey());
        } else {
            haveKey = false;
        }
        if (!haveKey) return false;
        query_ = categoryTable_->CreateIterator(contextResult_, scope_.countryCategories, key);
        // An empty query is passed over, and the loop tries the next data set.
        if (query_ && query_->IsValid()) return true;
    }
}

void PoiCategoryNameSearch::Collect() {
    std::set<CategoryKey, CategoryKeyBySortKey> keys;
    while (AdvanceQuery()) {
        for (; query_->IsValid(); query_->Next()) keys.insert(query_->Current().GetKey());
    }
    // The set has sorted the keys of all queries and dropped those that compare equal. A
    // collection also tells FetchCurrent that nothing follows.
    collection_ = std::make_unique<std::vector<CategoryKey>>(keys.begin(), keys.end());
    query_ = std::make_unique<PoiCategoryIterator>(*collection_, categoryTable_->Records());
}

bool PoiCategoryNameSearch::Accepts(const std::wstring& name, const CategoryKey& key) {
    NextLetterSet match;
    const bool matches = nameFilter_.Matches(name.c_str(), &match);
    // Filled before the match is looked at, so a refused name sets the positions too.
    for (size_t i = 0; i < ResultPosition().size(); ++i) ResultPosition()[i] = static_cast<int32_t>(match.Words()[i]);
    if (!matches) return false;
    // Category 1 of an overmap is not held back; the source has to be the main data.
    return key.source != kMainData || key.number != kCatchAllNumber || match.IsEmpty();
}

void PoiCategoryNameSearch::FetchCurrent(GeoResultPtr& out) {
    out = nullptr;
    for (;;) {
        while (query_ && query_->IsValid()) {
            const PoiCategoryRecord record = query_->Current();
            if (Accepts(record.GetName(), record.GetKey())) {
                auto* result = new (std::nothrow) GeoPoiCategoryResult(GeoPoiCategoryResult::kCategoryKind);
                // Out of memory ends the call with out null.
                if (result == nullptr) return;
                result->SetSource(GetCoreLink());
                result->SetCategory(record);
                if (contextResult_) result->SetParent(contextResult_);
                out = GeoResultPtr(result);
                return;
            }
            query_->Next();
        }
        if (collection_ || !AdvanceQuery()) return;
    }
}
