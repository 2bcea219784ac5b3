/*
 * Finds the points of interest of a category on the map, ranks them by how well their names match
 * the search text and turns them into results. First resets the state and has Collect fill the
 * sorted candidate list; Next then just moves the position along it. The country found by Collect
 * does two jobs: its bounds limit the map query, and its code later makes MakeCurrentResult pass
 * over candidates that lie in those bounds but belong elsewhere.
 */
#include "search/resultlists/CategoryPoiSearch.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/AncestorCode.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "foundation/errors/DebugTrace.h"
#include "search/address/AddressRecordLink.h"
#include "search/address/CoreAddressRecords.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"

namespace {

// An empty string replaces a missing element or name, so that sorting, scoring and tracing never
// get a null pointer.
const wchar_t* NameOf(const IMapElementPtr& poi) {
    const wchar_t* name = poi ? poi->GetName() : nullptr;
    return name != nullptr ? name : L"";
}

}  // namespace

// The name filter reads the name and level back from NamedSearch. This relies on NamedSearch
// standing first in the list of bases, as bases are built in that order.
CategoryPoiSearch::CategoryPoiSearch(GeoResultPtr parent, const wchar_t* name, int level)
    : NamedSearch(std::move(parent), name, level), NameFilter(GetName(), SearchLevelMask(GetLevel())) {}

// The candidates aren't copied, so a copy yields nothing until its own First has run.
CategoryPoiSearch::CategoryPoiSearch(const CategoryPoiSearch& other)
    : NamedSearch(other), NameFilter(GetName(), SearchLevelMask(GetLevel())) {}

CategoryPoiSearch::~CategoryPoiSearch() = default;

std::unique_ptr<SearchBase> CategoryPoiSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) CategoryPoiSearch(*this));
}

bool CategoryPoiSearch::CanStart() {
    return GeoResult::FindAncestor(GetParentResult(), GeoPoiCategoryResult::kSubcategoryKind) ||
           GeoResult::FindAncestor(GetParentResult(), GeoPoiCategoryResult::kCategoryKind);
}

void CategoryPoiSearch::Reset() {
    NamedSearch::Reset();
    country_ = nullptr;
    category_ = nullptr;
    // Collect sets the code only when it finds a country record, so an old code would otherwise go
    // on filtering the next search.
    countryCode_ = 0;
    position_ = 0;
}

void CategoryPoiSearch::First(GeoResultPtr& out) {
    Reset();
    out = nullptr;
    Collect();
    position_ = 0;
    MakeCurrentResult(out);
}

void CategoryPoiSearch::Next(GeoResultPtr& out) {
    // The position stops at the end of the list, so further calls keep answering null.
    if (position_ < candidates_.size()) ++position_;
    MakeCurrentResult(out);
}

void CategoryPoiSearch::Collect() {
    candidates_.clear();
    const quor::IntfPtr<IRariDidCoreLink>& link = GetCoreLink();
    auto* records = link && link->IsCoreOpen() ? AddressRecordsOf(link.Get()) : nullptr;
    const GeoResultPtr& parent = GetParentResult();
    if (records == nullptr || !parent) return;

    // The whole map is searched unless the country has both a code and a record, whose bounds then
    // replace these.
    GeoRect rect = records->GetMapBounds();
    country_ = GeoResult::FindAncestor(parent, GeoResult::kCountry);
    uint32_t code = 0;
    if (country_ && GetAncestorCode(parent, 0, &code) && code != 0) {
        CountryRecordPtr record = records->GetCountryRecord(static_cast<int32_t>(code), records->GetCurrentLanguage());
        if (record) {
            rect = record->bounds;
            countryCode_ = record->code;
        }
    }
    // The subcategory is tried first because it is the narrower choice when the parent has both.
    category_ = GeoResult::FindAncestor(parent, GeoPoiCategoryResult::kSubcategoryKind);
    if (!category_) category_ = GeoResult::FindAncestor(parent, GeoPoiCategoryResult::kCategoryKind);
    auto* category = dynamic_cast<GeoPoiCategoryResult*>(category_.Get());
    if (category == nullptr) return;
    const int32_t first = category->GetCategory().RangeFirst();
    const int32_t last = category->GetCategory().RangeLast();
    // Both ends are tested: 0x812 has the bit and passes, 0x412 lacks it and ends the search with
    // no candidates.
    if ((first & kPoiTypeBit) == 0 || (last & kPoiTypeBit) == 0) return;

    std::vector<IMapElementPtr> pois;
    // The upper end of the query is exclusive, hence one more than the category's last type.
    IElementIteratorPtr query = records->QueryPois(rect, first, last + 1);
    for (; query && query->IsValid(); (void)query->Next()) {
        if (IMapElementPtr poi = query->Current()) pois.push_back(poi);
    }
    // Sorting by name has to come before scoring, since the insertion below keeps this order
    // within a score. Equal names stay in query order.
    std::stable_sort(pois.begin(), pois.end(), [](const IMapElementPtr& a, const IMapElementPtr& b) {
        return AccentOrderCompare(NameOf(a), NameOf(b)) < 0;
    });
    const int stages = GetStageCount();
    for (const IMapElementPtr& poi : pois) {
        NextLetterSet match;
        const int score = Score(NameOf(poi), &match);
        // Scores from 0 up to one below the stage count are kept, and the lowest comes first in
        // the list.
        if (score < 0 || score >= stages) continue;
        Candidate c;
        c.poi = poi;
        c.score = static_cast<uint32_t>(score);
        // The match position is stored with the candidate, because the matcher's result is gone
        // after this turn of the loop.
        for (size_t i = 0; i < c.position.size(); ++i) c.position[i] = static_cast<int32_t>(match.Words()[i]);
        // Before the first of a higher score: equal scores keep their name order.
        const auto at = std::upper_bound(candidates_.begin(), candidates_.end(), c.score,
                                         [](uint32_t s, const Candidate& e) { return s < e.score; });
        // With scores 0, 1, 1, 2 in the list, a new 1 goes in at index 3, behind the other ones
        // and before the 2.
        candidates_.insert(at, std::move(c));
    }
}

// Builds fresh copies on each call, so no two results share a category level; the country on top
// is shared.
GeoResultPtr CategoryPoiSearch::MakeCategoryChain() {
    auto* held = dynamic_cast<GeoPoiCategoryResult*>(category_.Get());
    if (held == nullptr) return nullptr;
    GeoResultPtr top = country_;
    GeoResultPtr categoryHolder = GeoResult::FindAncestor(category_, GeoPoiCategoryResult::kCategoryKind);
    // The category comes first so that the subcategory is hung below it. The second slot stays
    // empty when the held result is itself a category, which would otherwise be copied twice.
    for (const GeoResultPtr& original : {categoryHolder, held->GetKind() == GeoPoiCategoryResult::kSubcategoryKind
                                                             ? category_
                                                             : GeoResultPtr()}) {
        auto* source = dynamic_cast<GeoPoiCategoryResult*>(original.Get());
        // A level that isn't there is left out, and the next one hangs directly under what has
        // been built so far.
        if (source == nullptr) continue;
        auto* copy = new (std::nothrow) GeoPoiCategoryResult(source->GetKind());
        if (copy == nullptr) return nullptr;
        GeoResultPtr holder(copy);
        copy->SetSource(GetCoreLink());
        copy->SetCategory(source->GetCategory());
        copy->SetParent(top);
        top = holder;
    }
    return top;
}

void CategoryPoiSearch::MakeCurrentResult(GeoResultPtr& out) {
    out = nullptr;
    // The bounds are a rectangle and can take in parts of neighbouring countries, so the code of
    // each candidate is checked too. Code 0 means that no country was found and nothing is passed
    // over.
    if (countryCode_ != 0) {
        while (position_ < candidates_.size() &&
               candidates_[position_].poi->GetCountryCode() != static_cast<uint16_t>(countryCode_)) {
            DebugTrace(kSkippedText, NameOf(candidates_[position_].poi),
                       static_cast<int>(candidates_[position_].poi->GetCountryCode()));
            // Moves the shared position, so Next goes on behind the skipped candidates. At the end
            // of the list, out stays null.
            ++position_;
        }
    }
    if (position_ >= candidates_.size()) return;
    const Candidate& c = candidates_[position_];
    ResultPosition() = c.position;

    auto* made = new (std::nothrow) GeoPoiResult();
    if (made == nullptr) return;
    GeoResultPtr result(made);
    made->SetSource(GetCoreLink());
    auto record = std::make_shared<PoiRecord>();
    record->elementId = c.poi->GetId();
    record->typeCode = c.poi->GetTypeCode();
    record->countryCode = c.poi->GetCountryCode();
    record->name = NameOf(c.poi);
    made->SetPoi(record);
    made->SetMapObject(c.poi);
    made->SetParent(MakeCategoryChain());
    // The resolver gets the holder itself and may change the chain, so out is set afterwards. Its
    // answer is ignored: a point that can't be resolved is still returned.
    if (std::unique_ptr<IResultResolver> resolver = made->CreateResolver()) (void)resolver->Resolve(result);
    out = result;
}
