/*
 * Walks the child categories of one POI category and hands out those whose names pass the filter.
 * First drops any earlier iteration, prepares the category and creates the iterator; Next moves it
 * one step; both leave the filtering to MakeResult. Prepare also serves the counting, which needs
 * the category key but no iterator. The iterator belongs to one search object and is not shared
 * with its copies.
 */
#include "app/formatters/search/CPoiSubCategorySearch.h"

#include <new>

#include "app/formatters/search/RequestKinds.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/categories/LinkedCategoryTable.h"
#include "search/categories/PoiCategoryIterator.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/results/GeoPoiCategoryResult.h"

SearchBasePtr CPoiSubCategorySearch::Create(GeoResultPtr parent, const wchar_t* name, int level, bool restrict) {
    return SearchBasePtr(new (std::nothrow) CPoiSubCategorySearch(std::move(parent), name, level, restrict));
}

// The base has to be built first, because the filter takes the name and level from its getters.
CPoiSubCategorySearch::CPoiSubCategorySearch(GeoResultPtr parent, const wchar_t* name, int level, bool restrict)
    : NamedSearch(std::move(parent), name, level),
      nameFilter_(GetName(), SearchLevelMask(GetLevel())),
      restrict_(restrict) {
    Reset();
}

// The filter is built anew from the copied name and level. The iterator stays empty, so a clone
// yields nothing from Next until First has been called on it.
CPoiSubCategorySearch::CPoiSubCategorySearch(const CPoiSubCategorySearch& other)
    : NamedSearch(other),
      nameFilter_(GetName(), SearchLevelMask(GetLevel())),
      category_(other.category_),
      restrict_(other.restrict_),
      categoryKey_(other.categoryKey_) {}

CPoiSubCategorySearch::~CPoiSubCategorySearch() = default;

std::unique_ptr<SearchBase> CPoiSubCategorySearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) CPoiSubCategorySearch(*this));
}

void CPoiSubCategorySearch::Reset() {
    NamedSearch::Reset();
    category_ = nullptr;
    iterator_.reset();
    categoryKey_ = CategoryKey();
}

PoiCategoryTableImpl* CPoiSubCategorySearch::Table() const { return LinkedCategoryTable(GetCoreLink().Get()); }

// The members are written only after the last check, so a failed call leaves an earlier category
// and key unchanged.
bool CPoiSubCategorySearch::Prepare() {
    const GeoResultPtr& parent = GetParentResult();
    if (!parent || Table() == nullptr) return false;
    const GeoResultPtr category = GeoResult::FindAncestor(parent, request_kinds::kPoiCategory);
    const auto* record = dynamic_cast<GeoPoiCategoryResult*>(category.Get());
    if (record == nullptr) return false;
    category_ = category;
    categoryKey_ = record->GetCategory().GetKey();
    return true;
}

// Tries the place first and then the city. Null also comes back when a restricted search finds
// neither, a case IsApplicable refuses beforehand.
GeoResultPtr CPoiSubCategorySearch::Region() const {
    if (!restrict_) return nullptr;
    const GeoResultPtr& parent = GetParentResult();
    GeoResultPtr region = GeoResult::FindAncestor(parent, request_kinds::kPlace);
    return region ? region : GeoResult::FindAncestor(parent, request_kinds::kCity);
}

// The name filter plays no part: of 12 subcategories with 3 matching names this returns 12, while
// First and Next hand out 3. It must not be used as the number of rows.
int CPoiSubCategorySearch::CountResults(unsigned) {
    if (!Prepare()) return -1;
    PoiCategoryTableImpl* table = Table();
    return table != nullptr ? table->CountChildren(categoryKey_, Region()) : -1;
}

// The iteration does not move; only the failure value changes, from -1 to the largest unsigned
// number.
unsigned CPoiSubCategorySearch::Skip(unsigned count) {
    const int found = CountResults(count);
    return found < 0 ? ~0u : static_cast<unsigned>(found);
}

void CPoiSubCategorySearch::First(GeoResultPtr& out) {
    // Resetting first means that a failure below leaves no iterator, so a following Next returns
    // null instead of continuing an old run.
    Reset();
    out = nullptr;
    if (!Prepare()) return;
    PoiCategoryTableImpl* table = Table();
    if (table == nullptr) return;
    iterator_ = table->CreateChildIterator(categoryKey_, Region());
    out = MakeResult();
}

void CPoiSubCategorySearch::Next(GeoResultPtr& out) {
    out = nullptr;
    if (!iterator_ || !iterator_->IsValid()) return;
    // MakeResult leaves the iterator on the record it returned, so without this step the same
    // subcategory would come again.
    iterator_->Next();
    out = MakeResult();
}

// Starts at the current record and passes over names the filter rejects. If the first two of three
// names fail, the third is returned and the iterator rests on it. Null means the end, a missing
// iterator or a lack of memory.
GeoResultPtr CPoiSubCategorySearch::MakeResult() {
    if (!iterator_) return nullptr;
    for (; iterator_->IsValid(); iterator_->Next()) {
        const PoiCategoryRecord subcategory = iterator_->Current();
        // The filter writes its match details here; they are not used further.
        NextLetterSet match;
        if (!nameFilter_.Matches(subcategory.GetName().c_str(), &match)) continue;
        auto* result = new (std::nothrow) GeoPoiCategoryResult(GeoPoiCategoryResult::kSubcategoryKind);
        if (result == nullptr) return nullptr;
        result->SetSource(GetCoreLink());
        result->SetCategory(subcategory);
        // The parent is the category found by Prepare, which may lie above the result the search
        // was given.
        result->SetParent(category_);
        return GeoResultPtr(result);
    }
    return nullptr;
}

// Checks the ancestors without storing anything, so it can be asked before a start or during an
// iteration. It does not look at the category table, so Prepare can still fail afterwards.
bool CPoiSubCategorySearch::IsApplicable() {
    const GeoResultPtr& parent = GetParentResult();
    if (!parent || !GeoResult::FindAncestor(parent, request_kinds::kPoiCategory)) return false;
    if (!restrict_) return true;
    return GeoResult::FindAncestor(parent, request_kinds::kPlace) ||
           GeoResult::FindAncestor(parent, request_kinds::kCity);
}
