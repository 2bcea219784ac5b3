#include "app/dialogs/search/SubResultSearch.h"

#include <new>
#include <utility>

#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/PoiSearchSupport.h"
#include "app/dialogs/search/SearchSource.h"
#include "app/formatters/search/CPoiSubCategorySearch.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "search/address/AddressRecordLink.h"
#include "search/resultlists/AddressPointSearch.h"

namespace {

// The code of the map's own lists.
constexpr int32_t kMapListCode = -1;

}  // namespace

ChildEntrySearch::ChildEntrySearch(GeoResultPtr parent, const wchar_t* name, int level)
    : NamedSearch(std::move(parent), name, level),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(level))) {}

ChildEntrySearch::ChildEntrySearch(const ChildEntrySearch& other)
    : NamedSearch(other),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(GetLevel()))),
      kept_(other.kept_) {}

ChildEntrySearch::~ChildEntrySearch() = default;

std::unique_ptr<SearchBase> ChildEntrySearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) ChildEntrySearch(*this));
}

unsigned ChildEntrySearch::Skip(unsigned /*count*/) {
    (void)Prepare();
    return static_cast<unsigned>(kept_.size());
}

void ChildEntrySearch::First(GeoResultPtr& out) {
    Reset();
    (void)Prepare();
    Next(out);
}

void ChildEntrySearch::Reset() {
    NamedSearch::Reset();
    cursor_ = 0;
}

bool ChildEntrySearch::Prepare() {
    if (NamedSearch::Prepare()) return true;
    kept_.clear();
    cursor_ = 0;
    AddressRecordLink* link = OpenSourceOf(*this);
    const NameListRecordPtr record = HeldNameListRecord(GetParentResult());
    if (link == nullptr || !link->HasAddressDatabase()) return false;
    if (!record) return true;
    NextLetterSet next;
    kept_ = KeepMatching(ReadSubEntries(*link, *record, NameListCode(*link, kMapListCode)), *filter_, &next,
                         [](const NameListRecordPtr& child) -> const std::wstring& { return child->name; });
    CopyWords(next, QueryStatus());
    return true;
}

void ChildEntrySearch::Next(GeoResultPtr& out) {
    out = nullptr;
    if (cursor_ >= kept_.size()) return;
    const KeptElement<NameListRecordPtr>& kept = kept_[cursor_++];
    ResultPosition() = kept.record;
    GeoResultPtr result = MakeNameSubEntryResult(kept.element, GetCoreLink());
    if (result) result->SetParent(GetParentResult());
    out = result;
}

SearchBasePtr MakeSubResultSearch(GeoResultPtr result, const wchar_t* name, int level) {
    if (result && result->GetKind() == kPoiCategoryKind) {
        return CPoiSubCategorySearch::Create(std::move(result), name, level, false);
    }
    // A chosen house number's entries are its points on the street: the target lies there.
    if (result && result->GetKind() == AddressPointSearch::kHouseNumberKind) {
        return SearchBasePtr(new (std::nothrow) AddressPointSearch(std::move(result)));
    }
    return SearchBasePtr(new (std::nothrow) ChildEntrySearch(std::move(result), name, level));
}
